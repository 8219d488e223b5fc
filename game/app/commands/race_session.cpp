#include "game/app/commands/race_session.h"

#include <sstream>

#include "engine/core/engine.h"
#include "engine/ui/ui_popup.h"
#include "game/app/game_app.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/rewards_manager.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/bracket/dial_in.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/modes/runs/race_log.h"
#include "game/race/opponent.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_manager.h"
#include "game/race/race_trace.h"

namespace td {

bool ParseLevels(const std::string& text, std::vector<std::pair<std::string, int>>& levels, std::string& error) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const size_t eq = item.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == item.size()) {
      error = "expected PART=LEVEL, got \"" + item + "\"";
      return false;
    }
    const std::string number = item.substr(eq + 1);
    size_t used = 0;
    int level = -1;
    try {
      level = std::stoi(number, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != number.size() || level < 0) {
      error = "the level of " + item.substr(0, eq) + " must be a whole number of 0 or more";
      return false;
    }
    levels.emplace_back(item.substr(0, eq), level);
  }
  return true;
}

namespace {
// A quick race pays what the quick race pool's entry for the rival pays, as raced from the menus; a
// rival the pool never offers earns the generic race bonus, as in any other race.
std::shared_ptr<QuickRaceData> QuickRaceAgainst(const Opponent& rival) {
  auto race = std::make_shared<QuickRaceData>();
  if (const QuickRaceManager* pool = Managers::FindManager<QuickRaceManager>())
    for (const auto& entry : pool->opponentsList)
      if (entry->opponent == &rival) {
        race->cashReward = entry->cashReward;
        return race;
      }
  if (const RewardsManager* rewards = Managers::FindManager<RewardsManager>()) race->cashReward = rewards->raceBonus;
  return race;
}
}  // namespace

bool RaceSession::Prepare(const RaceSetup& wanted, std::string& error) {
  setup = wanted;
  const CarCatalogue& cars = CarCatalogue::Current();
  if (setup.car.empty() && !cars.availableCars.empty()) setup.car = cars.availableCars.front()->carName;
  if (!cars.FindCar(setup.car)) {
    error = "no car named \"" + setup.car + "\" (see --list-cars)";
    return false;
  }
  for (const auto& [part, level] : setup.levels) {
    const CarUpgradablePart* found = cars.FindPart(part);
    if (!found) {
      error = "no upgradable part named \"" + part + "\"";
      return false;
    }
    if (level > found->maxUpgradeLevel) {
      error = part + " goes up to level " + std::to_string(found->maxUpgradeLevel);
      return false;
    }
  }
  if (setup.contentRace) {
    race = setup.contentRace;
    return true;
  }
  const OpponentCatalogue& rivals = OpponentCatalogue::Current();
  if (setup.opponent.empty() && !rivals.opponents.empty()) setup.opponent = rivals.opponents.front()->opponentName;
  const Opponent* opponent = setup.rival ? setup.rival : rivals.Find(setup.opponent);
  if (!opponent) {
    error = "no opponent named \"" + setup.opponent + "\" (see --list-opponents)";
    return false;
  }
  if (setup.length != 250 && setup.length != 500 && setup.length != 1000) {
    error = "the length is 250, 500 or 1000";
    return false;
  }
  if (setup.type == GhostMode::kRaceType && !RaceLog::Current().Best(setup.car, setup.length)) {
    error = "no run of " + setup.car + " at " + RaceLengthLabel(setup.length) + " in the race log to race as a ghost";
    return false;
  }
  race = setup.type == DefinedStrings::QuickRace ? QuickRaceAgainst(*opponent) : std::make_shared<RaceData>();
  race->opponent = opponent;
  race->raceLength = setup.length;
  race->enviroType = setup.night ? RaceData::EnviroType::CityNight : RaceData::EnviroType::CityDay;
  race->enviroSide = setup.side;
  return true;
}

void RaceSession::GiveCar() {
  const CarCatalogue& cars = CarCatalogue::Current();
  PlayerInventory* inventory = Managers::FindManager<PlayerInventory>();
  std::shared_ptr<CarData> car;
  if (inventory)
    for (const std::shared_ptr<CarData>& owned : inventory->Data().cars)
      if (owned->carAssetKey == setup.car) car = owned;
  if (!car) {
    car = std::make_shared<CarData>(*cars.FindCar(setup.car));
    if (inventory) inventory->AddCar(car);
  } else if (!setup.levels.empty()) {
    // Trying levels must not upgrade a car the player owns: race a copy of it.
    car = std::make_shared<CarData>(*car);
  }
  for (const auto& [part, level] : setup.levels) car->GetUpgradeData(*cars.FindPart(part)).upgradeLevel = level;
  // The race drives the selected car; a profile without an inventory still races it.
  CarVariables::Instance().selectedCarForRace.SetValue(car);
}

void RaceSession::DialIn() {
  const std::shared_ptr<CarData> car = CarVariables::Instance().selectedCarForRace.Value();
  if (setup.type != BracketMode::kRaceType || !car || !race->opponent) return;
  auto bracket = std::make_shared<BracketRaceData>();
  bracket->opponent = race->opponent;
  bracket->raceLength = race->raceLength;
  bracket->enviroType = race->enviroType;
  bracket->enviroSide = race->enviroSide;
  bracket->rivalDialIn = RivalDialIn(*race->opponent, race->raceLength);
  int runs = 0;
  bracket->playerDialIn = PlayerDialIn(*car, race->raceLength, DialInRules::kDefaultMargin, runs);
  race = bracket;
}

void RaceSession::StartFirstRace() {
  GiveCar();
  DialIn();
  SceneManager& scenes = game.engine().scenes;
  scenes.LoadSceneImmediate(scenes.NameOf(1));
  // One frame so that the menu's navigation takes up the race flow's scene changes.
  game.RunFrame();
  // A ghost race races the best run of the car at the length, as "My runs" does.
  if (setup.type == GhostMode::kRaceType)
    if (const LoggedRun* best = RaceLog::Current().Best(setup.car, setup.length); best && GhostMode::Race(*best)) return;
  RaceManager::StartRace(race, setup.type);
}

void RaceSession::StartNextRace() {
  // The menus put the last race's result screen up a moment after they open (once the top bar has
  // shown). The player leaves it before racing again: left up, it would cover the next race's pedals
  // from the bot's fingers.
  for (int frame = 0; frame < 60 * 5 && !UIPopup::AnyPopupVisible(); ++frame)
    if (!game.RunFrame()) return;
  while (UIPopup* shown = UIPopup::LastShown()) shown->Hide(true);
  if (setup.type == BracketMode::kRaceType) {
    DialIn();
    RaceManager::StartRace(race, setup.type);
    return;
  }
  RaceManager::RestartRace(true);
}

RaceOutcome RaceSession::RunToResult(int maxFrames) {
  SceneManager& scenes = game.engine().scenes;
  bool inRace = false;
  RaceOutcome outcome;
  outcome.opponentName = race->opponent->opponentName;
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (!game.RunFrame()) break;  // the game is quitting (a quit signal)
    Scene* active = scenes.GetActiveScene();
    if (!active) continue;
    if (active->name == "Gameplay") inRace = true;
    if (inRace && active->buildIndex == 1) {
      outcome.stats = RaceManager::raceStats;
      outcome.isLocalPlayerWinner = RaceManager::isLocalPlayerWinner;
      outcome.finished = outcome.stats.isRaceFinished;
      outcome.slip = MakeTimeSlip(RaceTrace::Last(), outcome.stats);
      return outcome;
    }
  }
  outcome.stats = RaceManager::raceStats;
  outcome.finished = false;
  return outcome;
}

}  // namespace td
