#pragma once
// The shared timeline of a value tween and of a sequence: delay, loops, speed, callbacks, target
// and the move from one position to another. Game code holds a Tween or Sequence handle
// (tween.h, sequence.h); TweenSystem drives the nodes that are not inside a sequence.
//
// A node's position is its own time in seconds, delay included: 0 .. delay + loops x duration.
// A yoyo loop plays the loop backwards, so a yoyo tween with 4 loops ends where it started.
#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"

namespace td {

enum class LoopType { Restart, Yoyo };

class SequenceNode;

class TweenNode {
 public:
  virtual ~TweenNode() = default;

  // ---- Settings ----
  float delay = 0;            // seconds before the first loop; not repeated by loops
  int loops = 1;              // -1: forever
  LoopType loopType = LoopType::Restart;
  float timeScale = 1;        // speed factor; inside a sequence only the sequence's counts
  bool unscaled = false;      // runs on unscaled time (goes on while Time::timeScale is 0)
  Ease ease = kDefaultEase;   // value tweens only
  TweenTarget target;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // ---- State ----
  double position = 0;
  bool started = false;       // passed its delay at least once (start values are captured then)
  bool completeFired = false; // sitting at its end with OnComplete called
  bool killed = false;
  bool paused = false;
  bool fresh = true;          // not yet seen by the system; its first update moves no time
  SequenceNode* parent = nullptr;  // the sequence that owns it, if any

  // One loop, in seconds.
  virtual double LoopDuration() const = 0;
  // Loops that will really run: a zero-length loop cannot repeat forever.
  double LoopCount() const;
  double FullDuration() const { return delay + LoopDuration() * LoopCount(); }
  bool Infinite() const { return LoopCount() == std::numeric_limits<double>::infinity(); }

  // Moves to `p` (clamped), renders there and, when `callbacks`, fires what the move crossed.
  void Goto(double p, bool callbacks);
  // Jumps to the end (the end of the current loop when looping forever), fires OnComplete, kills.
  void CompleteNow();
  // Kills this node (and everything inside it); OnKill only when `notify`.
  virtual void KillNow(bool notify);

 protected:
  // Called once, when the node first passes its delay.
  virtual void Begin() {}
  // Renders the move from g0 to g1, both measured after the delay. `callbacks` as in Goto;
  // `serial` lets implementations notice that a callback moved or killed this node.
  virtual void Advance(double g0, double g1, bool callbacks, unsigned serial) = 0;
  // The loop that time g (after the delay) falls in: a loop owns its end, so g = k x duration
  // is the end of loop k - 1 and the very end renders the last loop's end.
  long long LoopIndex(double g) const;
  // Where in its loop time g falls, 0..1, read backwards in the odd loops of a yoyo.
  double LoopFraction(double g) const;
  // Whether the move that holds `serial` is still the current one.
  bool Current(unsigned serial) const { return serial == moveSerial && !killed; }

  unsigned moveSerial = 0;
};

}  // namespace td
