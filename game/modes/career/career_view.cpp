/*
 * Ties the career ladder to its map buttons: showing the view subscribes to the manager's race
 * unlocks, refreshes the buttons and scrolls to the open race's page, and hiding it drops the
 * subscription.
 */
#include "game/modes/career/career_view.h"

#include <algorithm>

#include "game/modes/career/career_manager.h"
#include "game/services/analytics_manager.h"

namespace td {

void CareerView::SetView() {
  if (!careerManager) return;
  const size_t races = careerManager->raceList.size();
  for (size_t i = 0; i < careerRaceButtons.size() && i < races; ++i)
    if (DriverMapButton* button = careerRaceButtons[i].get()) button->SetButton(*careerManager, static_cast<int>(i));
}

void CareerView::OnShowStarted() {
  AnalyticsManager::LogNavigation("career");
  if (!careerManager) return;
  raceUnlocks = careerManager->onRaceUnlock.Subscribe([this] { SetView(); });
  SetView();
  if (PageSwiper* swiper = pageSwiper.get()) {
    swiper->SetupSwiper();
    // The map opens where the player's next rival is (the last page once all are beaten).
    const int open = std::min(careerManager->Data().unlockedRaceIndex, static_cast<int>(careerManager->raceList.size()) - 1);
    // With 10 races a page and 20 in all, an unlocked index of 20 is clamped to 19 and opens page
    // 1, counting from 0.
    swiper->ScrollToPage(open / careerManager->racesPerMap);
    swiper->SetMapName();
  }
}

void CareerView::OnHideFinished() { raceUnlocks = {}; }

}  // namespace td
