/*
 * Sets up a race against a logged run. The static Race finds the registered mode, loads the run
 * and its driver into it, selects the owned car and starts the race; the mode's overrides then
 * hand out that stored state. The mode holds one ghost at a time, so each call replaces the last.
 */
#include "game/modes/runs/ghost_mode.h"

#include <memory>

#include "engine/core/log.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/modes/runs/race_log.h"
#include "game/race/race_manager.h"
#include "game/shell/loading_view.h"

namespace td {

void GhostMode::ShowLoading(LoadingView& view, const std::string&) const {
  view.SetView("QUICK RACE");
  if (Label* label = view.modeLabel.get()) label->SetText(std::string("GHOST RACE: ") + kTerms);
}

// The named opponent is ignored: the rival is always the driver that Race prepared.
const Opponent* GhostMode::ChooseOpponent(const Opponent*) const { return &ghostDriver; }

GhostMode* GhostMode::Registered() { return dynamic_cast<GhostMode*>(&RaceModes::Of(kRaceType)); }

bool GhostMode::Race(const LoggedRun& best) {
  GhostMode* mode = Registered();
  auto* inventory = Managers::FindManager<PlayerInventory>();
  // These checks and the car search come before any write, so a refused run leaves the mode and
  // the selected car untouched.
  if (!mode || !inventory || !best.Clean()) return false;
  std::shared_ptr<CarData> car;
  for (const std::shared_ptr<CarData>& owned : inventory->Data().cars)
    if (owned && owned->carAssetKey == best.car && owned->CarAsset) car = owned;
  if (!car) {
    Log::Warning("GhostMode: the car of that run, " + best.car + ", is not in the garage");
    return false;
  }
  mode->run = best.ghost;
  mode->ghostTime = *best.elapsedTime;
  // Starts from a blank driver because the upgrades are appended below; otherwise those of the
  // previous ghost would remain.
  mode->ghostDriver = Opponent{};
  mode->ghostDriver.opponentName = "YOUR GHOST";
  mode->ghostDriver.carAsset = car->CarAsset;
  // The ghost's card shows the car as it is now, which is the car the player races.
  for (const CarUpgradablePart* part : CarData::UpgradableParts())
    for (const UpgradeData& upgrade : car->upgrades)
      if (part && upgrade.upgradeKey == part->name) mode->ghostDriver.upgrades.push_back({part, upgrade.upgradeLevel});
  CarVariables::Instance().selectedCarForRace.SetValue(car);
  auto race = std::make_shared<RaceData>();
  // The race data points into the mode instead of owning the driver, so ghostDriver must stay
  // unchanged while the race uses it.
  race->opponent = &mode->ghostDriver;
  race->raceLength = best.raceLength;
  // Only "night" selects the night city; any other scenery text races by day.
  race->enviroType = best.scenery == "night" ? RaceData::EnviroType::CityNight : RaceData::EnviroType::CityDay;
  RaceManager::StartRace(race, kRaceType);
  return true;
}

}  // namespace td
