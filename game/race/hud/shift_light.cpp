/*
 * Compares the tachometer's needle with its green band and turns the result into light. Current
 * sorts the needle into a zone, Approach measures the distance left before the band, and
 * LateUpdate colours band and halo by zone. Needle and band are read afresh on each call; only the
 * pulse phase carries over between frames.
 */
#include "game/race/hud/shift_light.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace td {

namespace {
// fmod keeps the sign of its input, so a negative remainder is raised by a full turn: -30 becomes
// 330.
float Wrap(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}
}  // namespace

ShiftLight::Zone ShiftLight::Current() const {
  const Tachometer* tach = tachometer.get();
  GameObject* zoneObject = tach ? tach->greenZone.get() : nullptr;
  const Shape* band = zoneObject ? zoneObject->GetComponent<Shape>() : nullptr;
  const RectTransform* needle = tach ? tach->arrowRotationHandle.get() : nullptr;
  if (!band || !needle || !zoneObject->activeInHierarchy()) return Zone::Below;
  // Directions as arcs measure them (the needle points up at rotation 0); the needle travels
  // clockwise as the revs rise, so distances run clockwise from the zone's high end.
  const float direction = needle->localRotation + 90;
  const float dialEnd = tach->arrowMaxRotation + 90;
  const float span = band->endAngle - band->startAngle;
  // For a band from 30 to 60 and a dial end at 0, the span is 30. Direction 50 has travelled 10:
  // Inside. Direction 20 has travelled 40, within 30 + 30: Past. Direction 90 wraps to 330: Below.
  const float travelled = Wrap(band->endAngle - direction);
  if (travelled <= span) return Zone::Inside;
  return travelled <= span + Wrap(band->startAngle - dialEnd) ? Zone::Past : Zone::Below;
}

float ShiftLight::Approach(float arc) const {
  const Zone zone = Current();
  if (zone != Zone::Below) return 1;
  const Tachometer* tach = tachometer.get();
  GameObject* zoneObject = tach ? tach->greenZone.get() : nullptr;
  const Shape* band = zoneObject ? zoneObject->GetComponent<Shape>() : nullptr;
  const RectTransform* needle = tach ? tach->arrowRotationHandle.get() : nullptr;
  // Current also answers Below for a missing or hidden zone, so those cases are sorted out again
  // here; the arc test keeps the division below from dividing by zero.
  if (!band || !needle || !zoneObject->activeInHierarchy() || arc <= 0) return 0;
  // The needle comes down towards the zone's high end as the revs rise.
  const float before = Wrap(needle->localRotation + 90 - band->endAngle);
  // With an arc of 60, a needle 15 degrees before the band gives 1 - 15 / 60 = 0.75.
  return before >= arc ? 0 : 1 - before / arc;
}

void ShiftLight::LateUpdate() {
  Shape* ring = halo.get();
  Tachometer* tach = tachometer.get();
  GameObject* zoneObject = tach ? tach->greenZone.get() : nullptr;
  Shape* band = zoneObject ? zoneObject->GetComponent<Shape>() : nullptr;
  if (!ring || !band) return;
  pulse += Time::unscaledDeltaTime() * 14;
  const float beat = 0.5f + 0.5f * std::sin(pulse);
  // Set before the switch so that the band drops back to its plain colour once the needle leaves
  // the zone.
  band->color = goColor;
  switch (Current()) {
    case Zone::Inside:
      band->color = glm::mix(goColor, glm::vec4(1.0f), 0.45f * beat);
      ring->color = WithAlpha(goColor, 0.35f + 0.35f * beat);
      break;
    case Zone::Past:
      ring->color = WithAlpha(overColor, 0.3f + 0.5f * beat);
      break;
    case Zone::Below:
      ring->color.a = 0;
      break;
  }
}

}  // namespace td
