#pragma once
// The menus' look review (`tarmacdash --menu-preview MOMENT --screenshot F.png`): once the menus
// stand, shows one of the popups that a player meets only deep in the game, through the component
// that shows it in play. Moments: "announcement" (a new mode after a career race), "end-career",
// "circle" (Parker's speech bubble), "no-gems", "no-cash".
#include <string>

#include "engine/core/game_object.h"

namespace td {

class ShowPopupWhenNewModeUnlocked;

inline constexpr const char* kMenuPreviewMoments = "announcement, end-career, circle, no-gems, no-cash";

class MenuPreview : public Component {
 public:
  std::string moment;
  Ref<ShowPopupWhenNewModeUnlocked> announcement;

  // Every frame until the menus stand still, then once.
  void Update() override;

 private:
  float waited = 0;
  bool shown = false;
};

}  // namespace td
