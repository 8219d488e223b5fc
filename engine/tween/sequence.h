#pragma once
// A handle to a sequence: tweens, nested sequences, pauses and callbacks on one timeline, played,
// looped, sped up and killed as one. Build it in the frame you create it (it refuses additions
// once it has started); items added to it stop being driven on their own.
//
//   Sequence s = Tweens::NewSequence();
//   s.AppendInterval(0.3f)              // 0.0 .. 0.3  wait
//    .Append(countUp)                   // 0.3 .. 0.5  after the wait
//    .Join(otherCountUp)                // 0.3 .. ...  together with countUp
//    .AppendCallback([] { ... })        // when everything before has ended
//    .SetTimeScale(3);                  // later SetTimeScale(6) speeds up what is left
#include <functional>

#include "engine/tween/sequence_node.h"
#include "engine/tween/tween.h"

namespace td {

class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceNode> n) : TweenHandle(std::move(n)) {}

  // After everything added so far.
  Sequence& Append(const Tween& item) { return Build([&](SequenceNode& s) { s.Append(item.Node()); }); }
  // At the start of the item added last (append, join, insert, interval or callback).
  Sequence& Join(const Tween& item) { return Build([&](SequenceNode& s) { s.Join(item.Node()); }); }
  // At `seconds` from the sequence's start, whatever else is there.
  Sequence& Insert(float seconds, const Tween& item) {
    return Build([&](SequenceNode& s) { s.Insert(seconds, item.Node()); });
  }
  Sequence& AppendInterval(float seconds) { return Build([&](SequenceNode& s) { s.AppendInterval(seconds); }); }
  // Pushes everything added so far later by `seconds`.
  Sequence& PrependInterval(float seconds) { return Build([&](SequenceNode& s) { s.PrependInterval(seconds); }); }
  Sequence& AppendCallback(std::function<void()> call) {
    return Build([&](SequenceNode& s) { s.AppendCallback(std::move(call)); });
  }
  Sequence& InsertCallback(float seconds, std::function<void()> call) {
    return Build([&](SequenceNode& s) { s.InsertCallback(seconds, std::move(call)); });
  }

 private:
  template <class F>
  Sequence& Build(F&& add) {
    if (node) add(static_cast<SequenceNode&>(*node));
    return *this;
  }
};

}  // namespace td
