/*
 * Moves a node along its timeline and maps a position to a loop and a fraction of it. Goto stores
 * the position, runs Begin once the delay is passed, renders through the subclass's Advance and
 * then fires callbacks. Each real move takes a new serial, so a callback that moves or kills the
 * node makes the outer Goto stop.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>

namespace td {

double TweenNode::LoopCount() const {
  if (loops < 0) return LoopDuration() > 0 ? std::numeric_limits<double>::infinity() : 1.0;
  return std::max(1, loops);
}

long long TweenNode::LoopIndex(double g) const {
  const double loop = LoopDuration();
  if (loop <= 0) return static_cast<long long>(LoopCount()) - 1;  // all loops happen at once
  if (g <= 0) return 0;
  // With 2 s loops, g = 4 gives ceil(2) - 1 = 1, the second loop's end, while g = 4.5 gives 2.
  const double k = std::ceil(g / loop) - 1;
  return static_cast<long long>(std::min(k, LoopCount() - 1));
}

double TweenNode::LoopFraction(double g) const {
  const double loop = LoopDuration();
  const long long k = LoopIndex(g);
  double f = 1;
  if (loop > 0) f = std::clamp((g - static_cast<double>(k) * loop) / loop, 0.0, 1.0);
  const bool backwards = loopType == LoopType::Yoyo && (k % 2 == 1);
  return backwards ? 1 - f : f;
}

void TweenNode::Goto(double p, bool callbacks) {
  const double full = FullDuration();
  // Frame times are floats: three frames of 0.1 s must finish a 0.3 s tween.
  if (full - p < 1e-6) p = full;
  p = std::clamp(p, 0.0, full);
  // The started test lets a node without delay begin at position 0, which is also its initial
  // position.
  if (started && p == position) return;
  const double previous = position;
  position = p;
  const unsigned serial = ++moveSerial;
  if (!started) {
    if (p < delay) return;
    started = true;
    Begin();
    if (callbacks && onStart) {
      onStart();
      if (!Current(serial)) return;
    }
  }
  Advance(std::max(0.0, previous - delay), std::max(0.0, p - delay), callbacks, serial);
  if (!Current(serial)) return;
  if (callbacks && onUpdate) {
    onUpdate();
    if (!Current(serial)) return;
  }
  if (p < full) {
    // Leaving the end re-arms OnComplete for the next arrival.
    completeFired = false;
  } else if (!completeFired) {
    completeFired = true;
    if (callbacks && onComplete) onComplete();
  }
}

void TweenNode::CompleteNow() {
  if (killed) return;
  double end = FullDuration();
  if (Infinite()) {
    const double loop = LoopDuration();
    const double g = std::max(0.0, position - delay);
    end = delay + (std::floor(g / loop) + 1) * loop;
  }
  Goto(end, true);
  if (killed) return;
  // An endless node never reaches its full length in Goto, so its OnComplete is still owed here.
  if (!completeFired) {
    completeFired = true;
    if (onComplete) onComplete();
    if (killed) return;
  }
  KillNow(true);
}

void TweenNode::KillNow(bool notify) {
  if (killed) return;
  killed = true;
  if (notify && onKill) onKill();
}

}  // namespace td
