#pragma once
// GLSL that scene shaders begin with, the engine's own and the game's alike, so they agree on what
// the renderer feeds them, on the tone curve, the sky and the fog. Colour curves are each shader's
// own: the game's scenery trades a little speed for a closer fit of gamma 2.2.
#include <string>

namespace td::shader_prelude {

// The fog uniforms (uFogColor, uFogParams: mode 0 off, 1 linear, 2 exp, 3 exp2; start, end,
// density) and FogVisibility(dist), the share of a surface at that distance that shows through.
extern const char* const kFog;

// The scene uniforms every material shader is fed (camera, sun, ambient, sky; the fog's colour is
// linear there), PI, ToneMap, SkyGradient and the fog above.
const std::string& Scene();

}  // namespace td::shader_prelude
