#pragma once
// The tachometer: needle from the RPM, the gear and the speed in mph, and the green zone that marks
// where releasing the gas gives a perfect shift. The driving model pushes the values every physics
// step; the race flow sets gear 0 and speed 0 at set-up and gear 1 at the launch.
#include <memory>

#include "engine/core/observable.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape.h"
#include "game/shell/view.h"
#include "engine/feedback/feedback_player.h"

namespace td {

class Tachometer : public View {
 public:
  // The band on the dial; shown in gears below 6 (there is no shift from the top gear).
  Ref<GameObject> greenZone;
  // The needle's pivot; turned about the screen axis.
  Ref<RectTransform> arrowRotationHandle;
  // Needle angles in degrees (counter-clockwise on screen) at 0 RPM and at maxRPM.
  float arrowMinRotation = 0;
  float arrowMaxRotation = 0;
  int maxRPM = 8000;
  Ref<Label> gear;
  // Played on every gear change once the view has been shown.
  Ref<FeedbackPlayer> changeGearFeedbacks;
  Ref<Label> speed;
  // Set up with the view; nothing plays it.
  Ref<FeedbackPlayer> changeSpeedFeedbacks;
  // Every RPM value, for listeners elsewhere (the RPM lesson of the tutorial).
  std::shared_ptr<IntVariable> RPMvariable = std::make_shared<IntVariable>();
  // The view has been shown once.
  bool isInitialized = false;

  void UpdateRPM(int rpm);
  void UpdateGear(int gearValue);
  void UpdateSpeed(int speedValue);

  void OnShowStarted() override;

  // The dial's RPM range of a perfect shift in a gear (the needle window of the driving model,
  // seen through the RPM the car reports in that gear): where the green zone is drawn.
  static void PerfectShiftRpm(int gearValue, float& fromRpm, float& toRpm);
  // The needle angle on this dial at an RPM.
  float NeedleAngle(float rpm) const;

 private:
  // The needle is drawn pointing up at rotation 0, so its direction on the dial (0 = right,
  // counter-clockwise, as arcs are measured) is its rotation + 90.
  void PlaceGreenZone(int gearValue);
};

}  // namespace td
