/*
 * Forwards the HUD's pause, exit and camera requests to the GameManager instance, which is looked
 * up afresh on each call so that no pointer to it is kept here.
 */
#include "game/race/hud/race_links.h"

#include "engine/render/camera.h"
#include "game/race/game_manager.h"
#include "game/race/race_flow_links.h"

namespace td::race_links {

void PauseGame() {
  if (GameManager* race = GameManager::Instance()) race->Pause();
}
void PauseExit() {
  if (GameManager* race = GameManager::Instance()) race->PauseExit();
}
Camera* MainCamera() {
  GameManager* race = GameManager::Instance();
  return race ? race->mainCamera.get() : nullptr;
}
bool IsGameplayTutorialFinished() { return RaceFlowLinks::Get().TutorialPartFinished("1_BasicSteeringPart"); }

}  // namespace td::race_links
