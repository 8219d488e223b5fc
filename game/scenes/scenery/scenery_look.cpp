/*
 * Holds the numbers behind the day and night moods and builds the matching sky material. Each mood
 * starts from the defaults of SceneryLook and overwrites what it needs, so a field left out keeps
 * its default.
 */
#include "game/scenes/scenery/scenery_look.h"

namespace td {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with alpha 1: 0xB0A99B is 176, 169, 155, or about
// 0.69, 0.66, 0.61.
glm::vec4 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

}  // namespace

// Leaves the lamp and paint fields alone, so lamp intensity stays 0 and the paint light black.
SceneryLook SceneryLook::Day() {
  SceneryLook l;
  l.night = false;
  l.fogColor = Hex(0xB0A99B);
  l.fogStartDistance = 70;
  // Also a culling distance: once applied to the settings, SceneryCuller hides stretches whose
  // nearest point lies beyond it, or beyond the far plane if that is closer.
  l.fogEndDistance = 640;
  l.ambientSkyColor = {0.6f, 0.62f, 0.66f, 1};
  l.ambientGroundColor = {0.44f, 0.4f, 0.35f, 1};
  l.ambientIntensity = 1.0f;
  l.sunColor = {1.0f, 0.9f, 0.76f, 1};
  l.sunIntensity = 1.55f;
  // A low afternoon sun from behind the start and over the right-hand roofs (seen driving): the
  // left-hand fronts and the stands are in light, the right-hand ones in shade.
  l.sunEulerAngles = {34, 152, 0};
  l.skyTopColor = {0.47f, 0.6f, 0.77f, 1};
  l.skyHorizonColor = {0.84f, 0.79f, 0.7f, 1};
  l.skyGroundColor = {0.55f, 0.51f, 0.45f, 1};
  l.sunSize = 1.3f;
  l.horizonFog = 0.16f;
  return l;
}

SceneryLook SceneryLook::Night() {
  SceneryLook l;
  l.night = true;
  l.fogColor = Hex(0x3C393F);
  l.fogStartDistance = 35;
  l.fogEndDistance = 520;
  l.ambientSkyColor = {0.15f, 0.15f, 0.21f, 1};
  l.ambientGroundColor = {0.1f, 0.09f, 0.1f, 1};
  l.ambientIntensity = 1.0f;
  l.sunColor = {0.62f, 0.68f, 0.9f, 1};  // the moon
  l.sunIntensity = 0.26f;
  l.sunEulerAngles = {48, 210, 0};
  l.skyTopColor = {0.035f, 0.035f, 0.075f, 1};
  l.skyHorizonColor = {0.22f, 0.2f, 0.25f, 1};
  l.skyGroundColor = {0.12f, 0.11f, 0.13f, 1};
  l.sunSize = 0.7f;
  l.horizonFog = 0.22f;
  l.lampColor = {1.0f, 0.86f, 0.62f, 1};  // the lamp heads' glow
  l.lampIntensity = 40;
  l.lampReach = 30;
  l.paintAmbientColor = {0.38f, 0.36f, 0.34f, 1};
  return l;
}

MaterialPtr ScenerySky(bool night) {
  const SceneryLook look = SceneryLook::For(night);
  auto sky = Material::Create("Sky", night ? "NightSky" : "DaySky");
  sky->SetColor("_SkyTopColor", look.skyTopColor);
  sky->SetColor("_SkyHorizonColor", look.skyHorizonColor);
  sky->SetColor("_GroundColor", look.skyGroundColor);
  sky->SetFloat("_SunSize", look.sunSize);
  sky->SetFloat("_HorizonFog", look.horizonFog);
  return sky;
}

}  // namespace td
