/*
 * Maps the nitro left onto the fill amount and the marker's angle with the same fraction, so the
 * two move together.
 */
#include "game/race/hud/nitro_bar.h"

#include <algorithm>

#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

void NitroBar::Awake() {
  View::Awake();
  if (RaceManager::raceType == DefinedStrings::Tutorial) gameObject()->SetActive(false);
}

void NitroBar::UpdateNitro(float nitroValue) {
  const float t = std::clamp(nitroValue, 0.0f, 1.0f);
  // With a range of 0 to 0.8, half the nitro gives a fill of 0.4.
  if (Image* fill = barMaskFillImage.get()) fill->fillAmount = barMinFillValue + (barMaxFillValue - barMinFillValue) * t;
  if (RectTransform* glow = glowRotationHandle.get()) {
    glow->localRotation = glowMinRotation + (glowMaxRotation - glowMinRotation) * t;
    // A spent gauge has no tip to mark.
    glow->gameObject()->SetActive(t > 0);
  }
}

}  // namespace td
