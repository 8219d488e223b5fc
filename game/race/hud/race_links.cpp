#include "game/race/hud/race_links.h"

#include "engine/render/camera.h"
#include "game/race/game_manager.h"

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
// No tutorial yet: nobody is in a lesson, so the pause button shows.
bool IsGameplayTutorialFinished() { return true; }

}  // namespace td::race_links
