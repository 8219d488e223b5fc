/*
 * Matches the garage button and its padlock to the player's progress whenever the main menu starts
 * to show, and opens the how-to-drive popup on request. Awake finds the progress manager that
 * OnShowStarted reads.
 */
#include "game/menus/main_menu_view.h"

#include "engine/ui/ui_popup.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/services/analytics_manager.h"
#include "game/tutorial/how_to_drive.h"

namespace td {

void MainMenuView::Awake() {
  View::Awake();
  if (!progressManager) progressManager = Managers::FindManager<ProgressManager>();
}

void MainMenuView::OnShowStarted() {
  // Without a progress manager the garage counts as locked.
  const bool unlocked = progressManager && progressManager->Data().upgradesUnlocked;
  if (Button* garage = garageButton.get()) garage->interactable = unlocked;
  if (GameObject* lock = garageLock.get()) lock->SetActive(!unlocked);
  AnalyticsManager::LogNavigation("main-menu");
}

void MainMenuView::ShowTutorialPopup() {
  UIPopup* popup = UIPopup::GetPopup("Tutorial_HowToDrive");
  if (!popup) return;
  // The mode is set before Show, so the film has it when the popup appears. A popup without the
  // film still opens.
  if (auto* film = popup->gameObject()->GetComponentInChildren<TutorialComponentSteeringIntroduction>(true))
    film->SetMainMenuMode();
  popup->Show();
}

}  // namespace td
