/*
 * Looks the restart price up on each call, so a changed cost on the manager takes effect at once.
 */
#include "game/modes/quick_race_mode.h"

#include "game/data/managers.h"
#include "game/modes/quick_race/quick_race_manager.h"

namespace td {

std::optional<int> QuickRaceMode::RestartCost() const {
  const QuickRaceManager* manager = Managers::FindManager<QuickRaceManager>();
  return manager ? manager->raceEnergyCost : 1;
}

}  // namespace td
