#pragma once
// Draws the eye to a menu button during a lesson: the tutorial hand tapping it and a shine sweeping
// over its picture.
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine_effect.h"

namespace td {

class TutorialHand;

class ButtonHighlight : public Component {
 public:
  bool showHand = true;
  bool showShine = true;
  Ref<RectTransform> handTarget;
  Ref<ShineEffect> shine;

  void Show();
  void Hide();
  bool active() const { return isActive; }

 private:
  Ref<TutorialHand> tutorialHand;
  bool isActive = false;
};

}  // namespace td
