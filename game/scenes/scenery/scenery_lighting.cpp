/*
 * Copies a look's fog distances, ambient light, sun and lamps into the active render settings each
 * time the component is enabled.
 */
#include "game/scenes/scenery/scenery_lighting.h"

#include "game/scenes/scenery/street_lights.h"

namespace td {

void SceneryLighting::OnEnable() { Apply(RenderSettings::Active(), look, sun.get()); }

void SceneryLighting::Apply(RenderSettings& rs, const SceneryLook& look, Light* sun) {
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = look.fogStartDistance;
  rs.fogEndDistance = look.fogEndDistance;
  rs.ambientSkyColor = look.ambientSkyColor;
  rs.ambientGroundColor = look.ambientGroundColor;
  rs.ambientIntensity = look.ambientIntensity;
  rs.sun = sun;
  // Worked out by day too, when the look's lamp intensity stays at its default of 0.
  rs.lampRows = StreetLampRows(look.lampColor, look.lampIntensity, look.lampReach);
  rs.paintAmbient = look.paintAmbientColor;
}

}  // namespace td
