#pragma once
// What makes speed felt through the chase camera, on top of where the rig puts it: above 100 mph
// the view widens with the player's speed, and a feedback that asks for it (a perfect shift, a
// nitro burst, a flip) shakes the view a little and kicks it wider for a moment. It works on the
// rendered camera after the rig's brain has placed it, and only while the chase camera is live;
// nothing of the race reads it back.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/follow_camera.h"

namespace td {

// Where the chase camera rides: high and far enough behind the player's car, looking at a point low
// on it, that both cars stand in the upper middle of the screen, above the dial and the pedals.
namespace chase_view {
constexpr float kHeight = 2.5f;      // metres above the car's origin
constexpr float kDistance = 9;       // metres behind it
constexpr float kLookHeight = 0.1f;  // the point it looks at, above the car's origin
}  // namespace chase_view

class ChaseFeel : public Component {
 public:
  Ref<FollowCamera> chase;     // the view it works on; the start and finish views stay calm
  float calmSpeed = 100;       // mph up to which the lens stays as the rig set it
  float fullSpeed = 200;       // mph at which the view is widened by `widening`
  float widening = 9;          // degrees
  float wideningEase = 0.35f;  // seconds the widening takes to follow the speed

  // The degrees the view is widened by now (speed and kicks), and the shake's offset in metres.
  float extraFieldOfView() const { return extraNow; }
  glm::vec3 shakeOffset() const { return offsetNow; }

  void Awake() override;
  // Every frame, after the camera brain and before the scenery's culler reads the lens (game time:
  // a paused race holds still).
  void LateUpdate() override;
  int executionOrder() const override { return 10001; }

 private:
  struct Shake {
    const FeedbackPlayer* from;
    CameraShake shake;
    float started;
  };
  std::vector<Shake> shakes;
  float speedWidening = 0;
  float extraNow = 0;
  glm::vec3 offsetNow{0.0f};
};

}  // namespace td
