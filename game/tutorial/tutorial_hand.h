#pragma once
// The pointing hand of the lessons: one in the scene, on its own canvas above everything, moved onto
// a control and tapping it ("Tap") or sliding beside it ("HorizontalMove"). It animates on real time,
// so it moves while the game is paused for the lesson.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace td {

class VectorIcon;

// A hand pointing up with its index finger, its tip at the top middle of the box.
std::shared_ptr<const VectorIcon> TutorialHandIcon();

class TutorialHand : public Component {
 public:
  static constexpr const char* clickAnimationTrigger = "Tap";
  static constexpr const char* horizontalMoveAnimationTrigger = "HorizontalMove";

  // The node that moves (the hand's picture is its child).
  Ref<RectTransform> hand;

  // Onto the target's place on screen, shown, playing the tap or the horizontal move. The hand
  // follows the target while it moves (a panel sliding in, a list settling).
  void SetPosition(const RectTransform* target, bool isHorizontalMove);
  void HideHand();
  const std::string& animation() const { return trigger; }
  bool shown() const;
  // Where the finger points, in window pixels: the control a player is asked to tap.
  glm::vec2 PointsAt() const;

  void Update() override;

  // A canvas with the hand, hidden, in the active scene.
  static TutorialHand* Create();

 private:
  // Where the target's middle is, in the hand's canvas.
  bool Locate(glm::vec2& at) const;
  Ref<const RectTransform> target;
  std::string trigger;
  glm::vec2 rest{0};
  float clock = 0;
};

}  // namespace td
