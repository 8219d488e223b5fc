#pragma once
// Fog, sky and ambient light of a scene. Each loaded scene has its own; the renderer uses the active
// scene's. Colours are sRGB.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace td {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;  // exponential modes

  // A material of the "Sky" shader; also what shiny surfaces reflect. None: cameras that clear to
  // the sky show their background colour, and reflections use the ambient colours.
  MaterialPtr skybox;

  // Hemisphere ambient: the colour from above and from below.
  glm::vec4 ambientSkyColor{0.55f, 0.6f, 0.7f, 1.0f};
  glm::vec4 ambientGroundColor{0.3f, 0.28f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;

  // The sun; when empty the first enabled light is used.
  Ref<Light> sun;

  // Street lamps standing in two rows mirrored about x = 0, one every `spacing` metres along z from
  // `firstZ` down to `lastZ`, their heads at (+-x, height). Clear-coated surfaces (car paint, glass)
  // take light and a highlight from the lamps nearest each pixel. Off while intensity is 0.
  struct LampRows {
    float intensity = 0;
    glm::vec4 color{1.0f};  // sRGB
    float x = 0, height = 0;
    float firstZ = 0, lastZ = 0, spacing = 1;
    float reach = 20;  // metres: no light at all beyond
  } lampRows;

  // Light of its own that clear-coated paint gets on top of the ambient (sRGB), so a car keeps its
  // colour in the dark. Black: none.
  glm::vec4 paintAmbient{0.0f, 0.0f, 0.0f, 1.0f};

  static RenderSettings& Of(const Scene& scene);
  // The settings of the active scene (a shared default when no scene is loaded).
  static RenderSettings& Active();
};

}  // namespace td
