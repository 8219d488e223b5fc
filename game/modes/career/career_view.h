#pragma once
// The career's city map: the ladder's drivers as map buttons in ladder order, laid out over the
// map's pages, which the player swipes through. Opens on the page of the open race and refreshes
// when a race opens while it is up. Built by BuildCareerView into the menu scene, shown as the view
// "Career".
#include <vector>

#include "game/modes/career/driver_map_button.h"
#include "game/shell/page_swiper.h"
#include "game/shell/view.h"

namespace td {

class CareerManager;

class CareerView : public View {
 public:
  CareerManager* careerManager = nullptr;
  std::vector<Ref<DriverMapButton>> careerRaceButtons;  // button i shows race i
  Ref<PageSwiper> pageSwiper;

  // Refreshes every map button.
  void SetView();

  void OnShowStarted() override;
  void OnHideFinished() override;

 private:
  Subscription raceUnlocks;
};

}  // namespace td
