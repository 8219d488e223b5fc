#pragma once
// The prompt at "GO!": until the player launches, a glow around the gas pedal pulses and a bubble
// above it says how to hold the gas (the key or a touch). The race flow shows it at "GO!" and takes
// it away at the launch or when the race ends.
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape.h"

namespace td {

class LaunchPrompt : public Component {
 public:
  Ref<Shape> glow;              // around the pedal
  Ref<RectTransform> bubble;    // the words above it
  float pulsesPerSecond = 1.6f;

  void Show(bool show);
  bool showing() const { return shown; }

  // On real time: the prompt pulses while a paused race waits too.
  void Update() override;

 private:
  bool shown = false;
  float clock = 0;
};

}  // namespace td
