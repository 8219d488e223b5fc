#include "game/race/hud/tachometer.h"

#include <algorithm>
#include <string>

#include "game/data/strip_rules.h"

namespace td {

namespace {
// The driving model's needle runs from 135 degrees at standstill to -70 at the gear's top speed, and
// a release in the perfect-shift window is a perfect shift. It reports 8000 x t RPM once the race runs in
// gears above the first, and 800 + 7200 x t otherwise (t: the share of the gear's top speed).
constexpr float kNeedleStart = 135;
constexpr float kNeedleSweep = 205;

float ShareAtNeedle(float needle) { return (kNeedleStart - needle) / kNeedleSweep; }
float RpmAt(int gearValue, float share) { return gearValue > 1 ? 8000 * share : 800 + 7200 * share; }
}  // namespace

void Tachometer::UpdateRPM(int rpm) {
  RPMvariable->SetValue(rpm);
  if (RectTransform* needle = arrowRotationHandle.get()) needle->localRotation = NeedleAngle(static_cast<float>(rpm));
}

void Tachometer::UpdateGear(int gearValue) {
  if (Label* label = gear.get()) label->SetText(std::to_string(gearValue));
  if (!isInitialized) return;
  if (FeedbackPlayer* f = changeGearFeedbacks.get()) f->Play();
  if (GameObject* zone = greenZone.get()) {
    zone->SetActive(gearValue < 6);
    PlaceGreenZone(gearValue);
  }
}

void Tachometer::UpdateSpeed(int speedValue) {
  if (Label* label = speed.get()) label->SetText(std::to_string(speedValue));
}

void Tachometer::OnShowStarted() {
  if (FeedbackPlayer* f = changeGearFeedbacks.get()) f->Initialization();
  if (FeedbackPlayer* f = changeSpeedFeedbacks.get()) f->Initialization();
  isInitialized = true;
}

void Tachometer::PerfectShiftRpm(int gearValue, float& fromRpm, float& toRpm) {
  fromRpm = RpmAt(gearValue, ShareAtNeedle(strip::kPerfectShiftEarly));
  toRpm = RpmAt(gearValue, ShareAtNeedle(strip::kPerfectShiftLate));
}

float Tachometer::NeedleAngle(float rpm) const {
  const float t = maxRPM > 0 ? std::clamp(rpm / static_cast<float>(maxRPM), 0.0f, 1.0f) : 0.0f;
  return arrowMinRotation + (arrowMaxRotation - arrowMinRotation) * t;
}

void Tachometer::PlaceGreenZone(int gearValue) {
  GameObject* zone = greenZone.get();
  Shape* arc = zone ? zone->GetComponent<Shape>() : nullptr;
  if (!arc || arc->kind != Shape::Kind::Arc) return;
  float fromRpm = 0, toRpm = 0;
  PerfectShiftRpm(gearValue, fromRpm, toRpm);
  const float a = NeedleAngle(fromRpm) + 90;
  const float b = NeedleAngle(toRpm) + 90;
  arc->startAngle = std::min(a, b);
  arc->endAngle = std::max(a, b);
}

}  // namespace td
