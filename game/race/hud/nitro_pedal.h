#pragma once
// The nitro button beside the gas pedal: held, the nitro burns. A view, so the driving model can
// hide it when the nitro is spent; in the tutorial race it takes itself away when created.
#include "engine/core/event.h"
#include "game/race/hud/hold_button.h"
#include "game/shell/view.h"

namespace td {

class NitroPedal : public View, public HoldButton {
 public:
  // Pressed (true) or released (false), from every nitro pedal. The race flow's EnableNitro(bool)
  // listens.
  static Event<bool> IsPressed;

  // When created: deactivates itself in a "TUTORIAL" race.
  void Awake() override;
  void OnDisable() override { LetGo(); }

 protected:
  void Held(bool held) override { IsPressed.Invoke(held); }
};

}  // namespace td
