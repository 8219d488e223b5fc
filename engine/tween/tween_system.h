#pragma once
// Runs every tween and sequence that is not inside a sequence, once per frame in the engine's
// LateFrame hook (after LateUpdate and before the UI layout, so a layout sees this frame's sizes).
//
// A tween created during a frame starts where that frame's update finds it: its first update
// captures the start value and moves no time, later ones move the frame's scaled or unscaled time
// times its speed factor. A tween whose target is destroyed is dropped without any callback.
//
// GameApp adds it at boot; a bare engine (tests, tools) gets one on first use. Game code reaches
// it through Tweens (tweens.h).
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_node.h"

namespace td {

class TweenSystem final : public EngineSystem {
 public:
  // The current engine's tween system, added to the engine the first time it is asked for.
  static TweenSystem& Get();
  // The current engine's tween system if it has one (nothing to kill otherwise).
  static TweenSystem* Find();

  void Add(std::shared_ptr<TweenNode> node);
  void LateFrame() override;
  // Before the UI system (order -50), whose LateFrame lays out what the tweens just moved.
  int order() const override { return -100; }

  // Kills the tweens (and the items of running sequences) whose target has this id, leaving
  // them where they are, or at their end when `complete`. Returns how many were killed.
  int KillTweensOf(const void* id, bool complete);
  bool IsTweening(const void* id) const;
  // Live tweens and sequences outside sequences.
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenNode>> running;
};

}  // namespace td
