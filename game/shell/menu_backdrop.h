#pragma once
// The dark layer between the hangar and the menus. Over most menus it dims the hangar so that
// panels and text read well; the screens that are about the car (the garage, the paint shop) clear
// it while they show. Lives on the menu canvas' backdrop; at most one is live.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace td {

class MenuBackdrop : public Component {
 public:
  Ref<CanvasGroup> group;
  float dimmedAlpha = 1;
  float fadeDuration = 0.3f;

  // Clears the live backdrop (fades it out) or brings it back; nothing when there is none.
  static void Clear(bool clear);
  bool isCleared() const { return cleared; }
  static MenuBackdrop* Live();

  void Awake() override;

 private:
  bool cleared = false;
};

}  // namespace td
