#include "game/menus/main_menu_view.h"

#include "game/data/managers.h"
#include "engine/ui/ui_popup.h"
#include "game/data/progress_manager.h"
<<<<<<< HEAD
#include "game/tutorial/how_to_drive.h"
=======
#include "game/services/analytics_manager.h"
>>>>>>> main

namespace td {

void MainMenuView::Awake() {
  View::Awake();
  if (!progressManager) progressManager = Managers::FindManager<ProgressManager>();
}

void MainMenuView::OnShowStarted() {
  const bool unlocked = progressManager && progressManager->Data().upgradesUnlocked;
  if (Button* garage = garageButton.get()) garage->interactable = unlocked;
  if (GameObject* lock = garageLock.get()) lock->SetActive(!unlocked);
  AnalyticsManager::LogNavigation("main-menu");
}

void MainMenuView::ShowTutorialPopup() {
  UIPopup* popup = UIPopup::GetPopup("Tutorial_HowToDrive");
  if (!popup) return;
  if (auto* film = popup->gameObject()->GetComponentInChildren<TutorialComponentSteeringIntroduction>(true))
    film->SetMainMenuMode();
  popup->Show();
}

}  // namespace td
