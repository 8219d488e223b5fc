#include "game/race/hud/launch_prompt.h"

#include <cmath>

#include "engine/core/time.h"

namespace td {

void LaunchPrompt::Show(bool show) {
  shown = show;
  clock = 0;
  if (bubble) bubble->gameObject()->SetActive(show);
  if (glow) glow->borderColor.a = 0;
  if (bubble) bubble->localScale = glm::vec2(1.0f);
}

void LaunchPrompt::Update() {
  if (!shown) return;
  clock += Time::unscaledDeltaTime();
  // 0..1..0 once a pulse, starting bright so the prompt is seen at once.
  const float wave = 0.5f + 0.5f * std::cos(clock * pulsesPerSecond * 6.2831853f);
  if (glow) glow->borderColor.a = 0.25f + 0.65f * wave;
  if (bubble) bubble->localScale = glm::vec2(1.0f + 0.06f * wave);
}

}  // namespace td
