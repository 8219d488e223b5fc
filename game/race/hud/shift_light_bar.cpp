#include "game/race/hud/shift_light_bar.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace td {

int ShiftLightBar::LitLamps() const {
  const ShiftLight* dial = light.get();
  if (!dial) return 0;
  const int pairs = static_cast<int>(lamps.size()) / 2;
  // The first pair lights as soon as the needle is within the arc; the last one at the window.
  const float approach = dial->Approach(approachArc);
  if (approach <= 0) return 0;
  return 2 * std::min(pairs, 1 + static_cast<int>(approach * static_cast<float>(pairs - 1)));
}

void ShiftLightBar::LateUpdate() {
  const ShiftLight* dial = light.get();
  if (!dial) return;
  clock += Time::unscaledDeltaTime();
  const ShiftLight::Zone zone = dial->Current();
  const bool flashOn = std::fmod(clock * 8, 2.0f) < 1.2f;
  const int lit = LitLamps();
  const int count = static_cast<int>(lamps.size());
  for (int i = 0; i < count; ++i) {
    Shape* lamp = lamps[i].get();
    if (!lamp) continue;
    RectTransform* rt = lamp->GetComponent<RectTransform>();
    // Lamps light from both ends inwards: the i-th from the nearer end.
    const int fromEnd = std::min(i, count - 1 - i);
    const bool on = 2 * fromEnd < lit;
    glm::vec2 size = lampSize;
    glm::vec4 colour = offColor;
    switch (zone) {
      case ShiftLight::Zone::Inside:
        size = {lampSize.x * 0.7f, lampSize.y * 1.8f};
        colour = flashOn ? goColor : WithAlpha(goColor, 0.35f);
        break;
      case ShiftLight::Zone::Past:
        size = glm::vec2(lampSize.y * 0.8f);
        colour = overColor;
        break;
      case ShiftLight::Zone::Below:
        if (on) colour = nearColor;
        break;
    }
    lamp->color = colour;
    lamp->cornerRadius = std::min(size.x, size.y) * 0.5f;
    if (rt) rt->sizeDelta = size;
  }
}

}  // namespace td
