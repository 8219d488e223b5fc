#pragma once
// The energy widget of the menus: "energy/cap" and, only while energy refills, the countdown to the
// next unit as minutes and seconds.

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace td {

class EnergyManager;

class EnergyCounter : public Component {
 public:
  // Authored.
  EnergyManager* energyManager = nullptr;  // an asset: lives for the whole run
  Ref<Label> energyValueLabel;
  Ref<Label> timeToNextEnergyLabel;

  // Once, before the first frame: starts listening and shows the current state.
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshValue();
  void OnRefilling(bool running);
  void RefreshCountdown();
  Subscriptions listening;
};

}  // namespace td
