#include "game/race/hud/race_links.h"

#include "game/race/game_manager.h"
#include "game/race/race_manager.h"

namespace td::race_links {

// The tutorial is wired in here once it arrives; until then the gameplay lessons read as done.
std::string RaceType() { return RaceManager::raceType; }
int EnviroType() {
  return RaceManager::currentRaceData ? static_cast<int>(RaceManager::currentRaceData->enviroType) : 0;
}
void PauseGame() {
  if (GameManager* race = GameManager::Instance()) race->Pause();
}
void PauseExit() {
  if (GameManager* race = GameManager::Instance()) race->PauseExit();
}
void RestartRace() { RaceManager::RestartRace(false); }
bool IsGameplayTutorialFinished() { return true; }

}  // namespace td::race_links
