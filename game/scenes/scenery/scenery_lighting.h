#pragma once
// Brings a scenery's light into the scene that is drawn. A scenery is loaded beside the race scene,
// and the renderer lights everything with the active scene's settings, so when it is enabled this
// turns the fog on with the scenery's distances, sets the ambient light and makes the scenery's sun
// (or moon) the one that shines. The fog colour and the sky are the scenery loader's to set.
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/scenes/scenery/scenery_look.h"

namespace td {

class SceneryLighting : public Component {
 public:
  SceneryLook look;
  Ref<Light> sun;

  // When the scenery's objects come alive (after the whole scenery was built), and when re-enabled:
  // into the active scene's settings.
  void OnEnable() override;

  // Fog distances, ambient light, sun, street lamps and paint light of `look` into `settings`.
  static void Apply(RenderSettings& settings, const SceneryLook& look, Light* sun);
};

}  // namespace td
