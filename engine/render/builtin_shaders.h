#pragma once
// GLSL bodies of the renderer's own passes (not material shaders): particles and trails, the fake
// shadow blob, and the 2D overlay. Used by the renderer only.
namespace td::builtin {
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
}  // namespace td::builtin
