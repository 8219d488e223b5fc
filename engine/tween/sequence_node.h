#pragma once
// The timeline of a sequence: tweens, nested sequences and callbacks placed at start times.
//
// Items are kept in start order (ties keep the order they were added). A forward move renders
// them in that order, a backward move (the odd loops of a yoyo) in reverse, so when two items
// animate the same value the later one wins. A callback fires when the play head crosses its
// time, in either direction. At each restart of a loop every item goes back to its start first.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace td {

class SequenceNode final : public TweenNode {
 public:
  double LoopDuration() const override { return duration; }

  // ---- Building (refused with an error line once the sequence has started) ----
  void Append(const std::shared_ptr<TweenNode>& item);
  // Starts together with the item added last (an append, join, insert, interval or callback).
  void Join(const std::shared_ptr<TweenNode>& item);
  void Insert(double at, const std::shared_ptr<TweenNode>& item);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> call);
  void InsertCallback(double at, std::function<void()> call);

  void KillNow(bool notify) override;
  // Kills the items (at any depth) whose target has this id; returns how many.
  int KillItemsOf(const void* id);
  // Whether any live item (at any depth) has a target with this id.
  bool HasItemOf(const void* id) const;

 protected:
  void Advance(double g0, double g1, bool callbacks, unsigned serial) override;

 private:
  struct Item {
    std::shared_ptr<TweenNode> node;  // empty for a callback
    std::function<void()> call;
    double start = 0;
    double span = 0;
  };
  bool Open(const char* what) const;
  bool Adopt(const std::shared_ptr<TweenNode>& item);
  void Place(Item item);
  // Plays the items from local time la to lb inside one loop; false when a callback
  // interrupted the move. `fromIncluded`: a callback sitting exactly at la fires too.
  bool Pass(double la, double lb, bool fromIncluded, bool callbacks, unsigned serial);
  // Puts every started item back at its start (end), without callbacks.
  void RewindItems();
  void FastForwardItems();
  double Local(long long loop, double withinLoop) const;

  std::vector<Item> items;
  double duration = 0;
  double lastStart = 0;
  bool originPending = true;  // callbacks at local time 0 have not fired in the current pass
};

}  // namespace td
