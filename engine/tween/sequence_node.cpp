/*
 * Builds a timeline of items sorted by start time, then plays it by cutting each move into loops
 * and each loop into item positions. The building methods check that the sequence is still open,
 * take ownership of the item and place it, keeping the total length and the last start up to date.
 * Advance turns a move on the whole timeline into one Pass per loop, and Pass positions the tweens
 * and fires the callbacks. A nested sequence is an item like any other and is driven through the
 * same Goto call.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace td {
namespace {
// Whether a callback at time s is crossed by a move from la to lb.
bool Crossed(double s, double la, double lb, bool fromIncluded) {
  // The starting point is left out and the end point counts, so moves that meet at a callback fire
  // it once: for s = 0.3, 0.2 -> 0.3 fires and 0.3 -> 0.4 does not.
  if (lb >= la) return (s > la || (fromIncluded && s == la)) && s <= lb;
  return (s < la || (fromIncluded && s == la)) && s >= lb;
}
}  // namespace

// ---- Building ----

bool SequenceNode::Open(const char* what) const {
  if (!started && !killed) return true;
  Log::Error(std::string("Tween sequence: ") + what + " refused, the sequence has already started");
  return false;
}

bool SequenceNode::Adopt(const std::shared_ptr<TweenNode>& item) {
  const char* problem = nullptr;
  if (!item) problem = "an empty tween";
  else if (item->parent) problem = "a tween that is already inside a sequence";
  else if (item->killed) problem = "a tween that was killed";
  else if (item->started) problem = "a tween that has already started";
  // Looks for the item among this sequence and its ancestors; adding one of those would close a
  // ring of parents.
  for (const TweenNode* up = this; !problem && up; up = up->parent)
    if (up == item.get()) problem = "a sequence into itself";
  if (problem) {
    Log::Error(std::string("Tween sequence: cannot add ") + problem);
    return false;
  }
  // This must come before the caller reads FullDuration() for the item's span, since an endless
  // span would leave no place for later items.
  if (item->Infinite()) {
    Log::Warning("Tween sequence: an item that loops forever plays its loop once inside a sequence");
    item->loops = 1;
  }
  item->parent = this;
  return true;
}

void SequenceNode::Place(Item item) {
  // upper_bound puts an item behind those with the same start, which keeps ties in the order they
  // were added.
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](double s, const Item& i) { return s < i.start; });
  lastStart = item.start;
  duration = std::max(duration, item.start + item.span);
  items.insert(at, std::move(item));
}

void SequenceNode::Append(const std::shared_ptr<TweenNode>& item) {
  if (Open("Append") && Adopt(item)) Place({item, {}, duration, item->FullDuration()});
}

void SequenceNode::Join(const std::shared_ptr<TweenNode>& item) {
  if (Open("Join") && Adopt(item)) Place({item, {}, lastStart, item->FullDuration()});
}

void SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& item) {
  if (Open("Insert") && Adopt(item)) Place({item, {}, std::max(0.0, at), item->FullDuration()});
}

void SequenceNode::AppendInterval(double seconds) {
  if (!Open("AppendInterval")) return;
  // An interval creates no item, only length; recording its start lets a following Join begin
  // together with the pause.
  lastStart = duration;
  duration += std::max(0.0, seconds);
}

void SequenceNode::PrependInterval(double seconds) {
  if (!Open("PrependInterval")) return;
  seconds = std::max(0.0, seconds);
  // Every start moves by the same amount, so the sorted order holds without sorting again.
  for (Item& i : items) i.start += seconds;
  lastStart += seconds;
  duration += seconds;
}

void SequenceNode::AppendCallback(std::function<void()> call) {
  if (Open("AppendCallback")) Place({nullptr, std::move(call), duration, 0});
}

void SequenceNode::InsertCallback(double at, std::function<void()> call) {
  if (Open("InsertCallback")) Place({nullptr, std::move(call), std::max(0.0, at), 0});
}

// ---- Killing ----

void SequenceNode::KillNow(bool notify) {
  if (killed) return;
  // The caller's notify choice applies to the sequence alone; its items are killed with notify
  // off.
  TweenNode::KillNow(notify);
  for (Item& i : items)
    if (i.node) i.node->KillNow(false);
}

// A matching item counts as one, even when it is a sequence with items inside. Killed items stay
// in the list and the duration is unchanged, so the rest keeps its timing.
int SequenceNode::KillItemsOf(const void* id) {
  int count = 0;
  for (Item& i : items) {
    if (!i.node || i.node->killed) continue;
    if (i.node->target.id == id) {
      i.node->KillNow(true);
      ++count;
    } else if (auto* inner = dynamic_cast<SequenceNode*>(i.node.get())) {
      count += inner->KillItemsOf(id);
    }
  }
  return count;
}

bool SequenceNode::HasItemOf(const void* id) const {
  for (const Item& i : items) {
    if (!i.node || i.node->killed) continue;
    if (i.node->target.id == id && i.node->target.Alive()) return true;
    if (auto* inner = dynamic_cast<const SequenceNode*>(i.node.get()); inner && inner->HasItemOf(id))
      return true;
  }
  return false;
}

// ---- Playing ----

double SequenceNode::Local(long long loop, double withinLoop) const {
  // Odd yoyo loops are mirrored: with duration 2, a point 0.5 into loop 1 lies at local time 1.5.
  return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - withinLoop : withinLoop;
}

void SequenceNode::Advance(double g0, double g1, bool callbacks, unsigned serial) {
  // Handled apart because the loop arithmetic below divides by the duration.
  if (duration <= 0) {
    // Only callbacks (or nothing): they all sit at time 0 and fire once.
    if (originPending) {
      originPending = false;
      Pass(0, 0, true, callbacks, serial);
    }
    return;
  }
  const bool restart = loopType == LoopType::Restart;
  if (g1 >= g0) {
    const long long k0 = LoopIndex(g0), k1 = LoopIndex(g1);
    for (long long k = k0; k <= k1; ++k) {
      const double base = static_cast<double>(k) * duration;
      const double a = k == k0 ? g0 - base : 0;
      const double b = k == k1 ? g1 - base : duration;
      // A restarted loop jumps to 0, so callbacks there are due again. A yoyo loop continues from
      // the turning point, where the previous pass has already fired them.
      const bool include = k == k0 ? originPending : restart;
      if (k > k0 && restart) RewindItems();
      originPending = false;
      if (!Pass(Local(k, a), Local(k, b), include, callbacks, serial)) return;
    }
    return;
  }
  // Backwards (this sequence sits inside a yoyo or is being rewound): a loop owns its start.
  const auto index = [this](double g) {
    // The cap puts the very end into the last loop: with duration 2 and 3 loops, g = 6 gives loop
    // 2 at its end, not a fourth loop.
    return static_cast<long long>(std::min(std::floor(g / duration), LoopCount() - 1));
  };
  const long long k0 = index(g0), k1 = index(g1);
  for (long long k = k0; k >= k1; --k) {
    const double base = static_cast<double>(k) * duration;
    const double a = k == k0 ? g0 - base : duration;
    const double b = k == k1 ? g1 - base : 0;
    // Entering an earlier loop from behind needs the items at their ends before they are played
    // backwards.
    if (k < k0 && restart) FastForwardItems();
    if (!Pass(Local(k, a), Local(k, b), k != k0 && restart, callbacks, serial)) return;
  }
  // A silent rewind to the very start: the callbacks at 0 are due again on the next forward pass.
  if (g1 <= 0 && !callbacks) originPending = true;
}

bool SequenceNode::Pass(double la, double lb, bool fromIncluded, bool callbacks, unsigned serial) {
  const bool forward = lb >= la;
  const double lo = std::min(la, lb), hi = std::max(la, lb);
  const size_t n = items.size();
  for (size_t step = 0; step < n; ++step) {
    Item& item = items[forward ? step : n - 1 - step];
    if (!item.node) {
      if (callbacks && item.call && Crossed(item.start, la, lb, fromIncluded)) {
        item.call();
        // The callback may have killed or moved this sequence, so the rest of the pass runs only
        // if this move is still the current one.
        if (!Current(serial)) return false;
      }
      continue;
    }
    TweenNode& node = *item.node;
    // Both bounds are inclusive, so an item that the move only touches is still set to its edge.
    if (node.killed || hi < item.start || lo > item.start + item.span) continue;
    if (!node.target.Alive()) {
      node.KillNow(false);
      continue;
    }
    // Clamping finishes items that the move jumps over: with start 0.3 and span 0.2, a move from
    // 0.2 to 1.0 asks for 0.7 and gets 0.2.
    node.Goto(std::clamp(lb - item.start, 0.0, item.span), callbacks);
    if (!Current(serial)) return false;
  }
  return true;
}

// Runs from last to first, so when several items animate one value, the earliest item's start is
// written last and stays.
void SequenceNode::RewindItems() {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->node && it->node->started && !it->node->killed && it->node->target.Alive())
      it->node->Goto(0, false);
}

// Runs in start order, so the latest item's end value stays.
void SequenceNode::FastForwardItems() {
  for (Item& i : items)
    if (i.node && i.node->started && !i.node->killed && i.node->target.Alive())
      i.node->Goto(i.span, false);
}

}  // namespace td
