/*
 * Passes the click to race_links and deactivates the button on showing while the gameplay tutorial
 * is unfinished.
 */
#include "game/race/hud/pause_button.h"

#include "game/race/hud/race_links.h"

namespace td {

void PauseButton::PauseTheGame() { race_links::PauseGame(); }

void PauseButton::OnShowStarted() {
  if (!race_links::IsGameplayTutorialFinished()) gameObject()->SetActive(false);
}

}  // namespace td
