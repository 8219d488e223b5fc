#pragma once
// GLSL bodies of the renderer's own passes (not material shaders): particles and trails, the fake
// shadow blob, the 2D overlay, and the pass that puts an off-screen scene on the window (scaled).
// Used by the renderer only.
#include <string>

namespace td::builtin {
extern const char* const kParticleVertex;
extern const std::string kParticleFragment;
extern const char* const kShadowVertex;
extern const std::string kShadowFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
extern const char* const kPresentVertex;
extern const char* const kPresentFragment;
}  // namespace td::builtin
