/*
 * GLSL text that goes in front of a shader's own code. The fog block stands alone, so a shader can
 * take just that, and Scene() joins it to the camera, light and sky block. Neither holds a
 * #version line, which GLSL wants ahead of them.
 */
#include "engine/render/shader_prelude.h"

namespace td::shader_prelude {

// FOG_MODE must be defined above this text to take effect; otherwise uFogParams.x is rounded to a
// mode at run time. Linear fog from 10 to 50 gives (50 - 20) / 40 = 0.75 at distance 20.
const char* const kFog = R"(
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
float FogVisibility(float dist) {
#ifdef FOG_MODE
  const int mode = FOG_MODE;  // the scene's, compiled into a mesh shader's variant
#else
  int mode = int(uFogParams.x + 0.5);
#endif
  if (mode == 1) return clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  if (mode == 2) return exp(-uFogParams.w * dist);
  if (mode == 3) { float d = uFogParams.w * dist; return exp(-d * d); }
  return 1.0;
}
)";

namespace {
const char* const kScene = R"(
uniform vec3 uCameraPos;
uniform vec3 uSunDir;        // towards the sun
uniform vec3 uSunColor;      // linear, times intensity
uniform vec3 uAmbientSky;    // linear
uniform vec3 uAmbientGround;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform float uSunSize;
uniform vec4 uLampRow;       // x, height, first z, spacing (0: no lamps)
uniform vec4 uLampColor;     // linear, times intensity; a: reach
uniform float uLampLastZ;
uniform vec3 uPaintAmbient;  // linear

const float PI = 3.14159265;

// A filmic curve that keeps mid tones close to the authored colours and rolls highlights off.
vec3 ToneMap(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

vec3 SkyGradient(vec3 dir) {
  float y = clamp(dir.y, -1.0, 1.0);
  if (y >= 0.0) return mix(uSkyHorizon, uSkyTop, sqrt(y));
  return mix(uSkyHorizon, uSkyGround, sqrt(sqrt(-y)));
}
)";
}  // namespace

const std::string& Scene() {
  // Joined once, on the first call; later calls return the same string.
  static const std::string scene = std::string(kScene) + kFog;
  return scene;
}

}  // namespace td::shader_prelude
