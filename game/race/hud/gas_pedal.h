#pragma once
// The gas pedal: the area bottom right that the player holds to accelerate. The race flow subscribes
// its PressGas to the class-wide notification and unsubscribes when it is destroyed.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/race/hud/hold_button.h"

namespace td {

class GasPedal : public Component, public HoldButton {
 public:
  // Pressed (true) or released (false), from every gas pedal.
  static Event<bool> IsPressed;

  void OnDisable() override { LetGo(); }

 protected:
  void Held(bool held) override { IsPressed.Invoke(held); }
};

}  // namespace td
