#pragma once
// Handles to running tweens. A handle is a cheap value (copy it, keep it in a field); an empty or
// finished one is safe to use: Kill, Complete and the rest then do nothing and IsActive is false.
//
// Settings return the handle, so they chain:
//   Tweens::To(get, set, 1.3f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
// Change settings before the first update (the frame the tween is created in) or before putting
// the tween into a sequence; a tween inside a sequence is played by the sequence alone, and its
// own delay and loops count as part of its length there.
#include <functional>
#include <memory>

#include "engine/tween/tween_node.h"

namespace td {

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenNode> n) : node(std::move(n)) {}

  // ---- Settings ----
  Self& SetDelay(float seconds) { return Set([&](TweenNode& n) { n.delay = seconds > 0 ? seconds : 0; }); }
  // `count` loops in all (-1: forever). A yoyo loop plays backwards, so 2 is there and back.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Set([&](TweenNode& n) {
      n.loops = count;
      n.loopType = type;
    });
  }
  // Speed factor: 3 plays three times as fast. May change while playing.
  Self& SetTimeScale(float factor) { return Set([&](TweenNode& n) { n.timeScale = factor > 0 ? factor : 0; }); }
  // Unscaled time keeps it running while the game is paused (Time::timeScale 0).
  Self& SetUnscaled(bool value = true) { return Set([&](TweenNode& n) { n.unscaled = value; }); }
  // Ties the tween to what it animates (see TweenTarget): KillTweensOf finds it by this, and it
  // dies with it. Shortcuts set it for you.
  Self& SetTarget(const TweenTarget& target) { return Set([&](TweenNode& n) { n.target = target; }); }

  // ---- Callbacks ----
  // When it first starts (after its delay).
  Self& OnStart(std::function<void()> call) { return Set([&](TweenNode& n) { n.onStart = std::move(call); }); }
  // After every update that moved it.
  Self& OnUpdate(std::function<void()> call) { return Set([&](TweenNode& n) { n.onUpdate = std::move(call); }); }
  // When it reaches its end (never for one that loops forever, unless Complete is called).
  Self& OnComplete(std::function<void()> call) { return Set([&](TweenNode& n) { n.onComplete = std::move(call); }); }
  // When it is killed or completes; not when it dies with its target.
  Self& OnKill(std::function<void()> call) { return Set([&](TweenNode& n) { n.onKill = std::move(call); }); }

  // ---- Control (ignored for a tween inside a sequence; control the sequence) ----
  // Stops it where it is, or first jumps to its end (OnComplete included) when `complete`.
  void Kill(bool complete = false) {
    if (!Controllable()) return;
    if (complete) node->CompleteNow();
    else node->KillNow(true);
  }
  void Complete() { Kill(true); }
  void Pause() { if (Controllable()) node->paused = true; }
  void Play() { if (Controllable()) node->paused = false; }

  // ---- Queries ----
  bool IsActive() const { return node && !node->killed && node->target.Alive(); }
  bool IsPlaying() const { return IsActive() && !node->paused; }
  // Delay plus every loop (infinity when looping forever); one loop only when !includeLoops.
  double Duration(bool includeLoops = true) const {
    if (!node) return 0;
    return includeLoops ? node->FullDuration() : node->LoopDuration();
  }
  float timeScale() const { return node ? node->timeScale : 0; }

  const std::shared_ptr<TweenNode>& Node() const { return node; }

 protected:
  template <class F>
  Self& Set(F&& apply) {
    if (node) apply(*node);
    return static_cast<Self&>(*this);
  }
  bool Controllable() const { return node && !node->killed && !node->parent; }

  std::shared_ptr<TweenNode> node;
};

// A value tween, or any tween or sequence when only its common handle matters (a delayed call, a
// field that holds "the running tween").
class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
  template <class Other>
  Tween(const TweenHandle<Other>& other) : TweenHandle(other.Node()) {}

  // How progress follows time (value tweens; a sequence ignores it).
  Tween& SetEase(Ease e) { return Set([&](TweenNode& n) { n.ease = e; }); }
};

}  // namespace td
