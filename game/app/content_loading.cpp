/*
 * Reads the game's content and installs it in two stages: the shared catalogues become the current
 * ones for the whole process, then the mode managers join the caller's list. Both stages report a
 * ContentError as a log line and a false return.
 */
#include "game/app/content_loading.h"

#include "engine/core/log.h"
#include "game/data/car_catalogue.h"
#include "game/data/content_reader.h"
#include "game/data/manager_assets.h"
#include "game/garage/car_market.h"
#include "game/garage/store_content.h"
#include "game/menus/menu_content.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/opponent_catalogue.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

bool LoadContent(const std::string& contentDir) {
  static std::string loadedFrom;
  // The folder's name alone does not skip the load: a car catalogue must also still be installed.
  if (loadedFrom == contentDir && CarCatalogue::HasCurrent()) return true;
  try {
    // Everything is read before anything is installed, so a failure leaves the previous content.
    auto cars = CarCatalogue::Load(contentDir);
    // Opponents are read against the catalogue just loaded, not the installed one, so the cars
    // come first and are moved away only afterwards.
    auto opponents = OpponentCatalogue::Load(contentDir, *cars);
    auto menus = MenuContent::Load(contentDir);
    auto store = StoreContent::Load(contentDir);
    CarCatalogue::SetCurrent(std::move(cars));
    OpponentCatalogue::SetCurrent(std::move(opponents));
    MenuContent::SetCurrent(std::move(menus));
    StoreContent::SetCurrent(std::move(store));
  } catch (const ContentError& e) {
    Log::Error(std::string("Content error: ") + e.what());
    return false;
  }
  // Set only after success, so a failed load is tried again on the next call.
  loadedFrom = contentDir;
  return true;
}

bool AddModeManagers(ManagerAssets& managers, const std::string& contentDir, bool tutorial) {
  try {
    // All are read before any is added, so a broken file adds nothing.
    auto quickRace = QuickRaceManager::Load(contentDir);
    auto career = CareerManager::Load(contentDir);
    auto bets = BettingManager::Load(contentDir);
    auto tournament = TournamentManager::Load(contentDir);
    // The market is handed the list before the managers read here are added, so it can find only
    // those already in it.
    auto market = CarMarket::Load(contentDir, managers);
    auto tutorialManager = tutorial ? TutorialManager::Load(contentDir) : nullptr;
    managers.soManagers.push_back(std::move(quickRace));
    managers.soManagers.push_back(std::move(career));
    managers.soManagers.push_back(std::move(bets));
    managers.soManagers.push_back(std::move(market));
    managers.soManagers.push_back(std::move(tournament));
    if (tutorialManager) managers.soManagers.push_back(std::move(tutorialManager));
  } catch (const ContentError& e) {
    Log::Error(std::string("Content error: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace td
