/*
 * Keeps two labels in step with the energy manager's events. Start subscribes first and then runs
 * two of the handlers by hand, so the labels are right before any event arrives.
 */
#include "game/garage/energy_counter.h"

#include <string>

#include "game/shell/utils.h"
#include "game/data/energy_manager.h"

namespace td {

void EnergyCounter::Start() {
  listening += energyManager->EnergyChanged.Subscribe([this](int) { RefreshValue(); });
  listening += energyManager->IsRefilling.Subscribe([this](bool running) { OnRefilling(running); });
  listening += energyManager->RefillTimeUpdated.Subscribe([this] { RefreshCountdown(); });
  RefreshValue();
  OnRefilling(energyManager->IsRefiling());
}

// The handlers capture this component and the manager outlives it, so the subscriptions must end
// here.
void EnergyCounter::OnDestroy() { listening.Clear(); }

void EnergyCounter::RefreshValue() {
  if (Label* label = energyValueLabel.get())
    label->SetText(std::to_string(energyManager->Data().energy) + "/" + std::to_string(energyManager->MAXEnergy()));
}

void EnergyCounter::OnRefilling(bool running) {
  // The text is set before the label is switched on, so a new refill doesn't open with the last
  // one's time.
  if (running) RefreshCountdown();
  if (Label* label = timeToNextEnergyLabel.get()) label->gameObject()->SetActive(running);
}

void EnergyCounter::RefreshCountdown() {
  if (Label* label = timeToNextEnergyLabel.get())
    label->SetText(Utils::GetTimeString_MM_SS(energyManager->SecondsToNextEnergy()));
}

}  // namespace td
