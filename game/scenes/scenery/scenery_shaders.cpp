/*
 * Supplies three shaders as GLSL text assembled at run time. Make joins the renderer's prelude,
 * the shared helpers in kCommon and one stage's source, then attaches a blend mode and default
 * property values. The three public functions each build their shader on the first call and hand
 * out that same object afterwards, so materials share it. All three use one vertex stage; the
 * ground and facade fragments light themselves through Shade, while the glow fragment just adds
 * light.
 */
#include "game/scenes/scenery/scenery_shaders.h"

#include <memory>
#include <string>

#include "engine/render/shader_prelude.h"

namespace td::SceneryShaders {
namespace {

// What the scenery's shaders add to the scene prelude (the renderer's uniforms, the tone curve, the
// sky and the fog, shared with the built-in lit shader so both kinds of surface match).
const char* const kCommon = R"(
// Software GL spends most of a pixel on powers, so the colour curves are close fits of the lit
// shader's gamma 2.2 (within a level of 8 bits going out) made of multiplies and square roots.
vec3 SrgbToLinear(vec3 c) {
  c = clamp(c, 0.0, 4.0);
  return c * (c * (c * 0.3045244 + 0.7290266) - 0.0114601);
}
vec3 LinearToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 s = sqrt(c);
  return 0.9549331 * s - 0.0511087 * c + 0.0955588 * sqrt(s);
}

// A stable pseudo-random value in [0, 1) per integer cell.
float Hash(vec2 p) {
  uvec2 q = uvec2(ivec2(floor(p)) + 65536);
  uint h = (q.x * 1597334677u) ^ (q.y * 3812015801u);
  h = (h ^ (h >> 16u)) * 2246822519u;
  h ^= h >> 13u;
  return float(h & 0xffffffu) / 16777216.0;
}

// The share of a pixel (footprint fw wide, centred at d) that a band from -h to h covers: an exact box
// filter, so thin lines far away fade to their true average instead of flickering.
float Band(float d, float h, float fw) {
  fw = max(fw, 1e-4);
  return max(0.0, min(d + 0.5 * fw, h) - max(d - 0.5 * fw, -h)) / fw;
}

// Sun, sky and ground ambient, and the sheen of the sky near the horizon that grows at grazing
// angles (what the lit shader's reflection comes to on these rough, mostly flat or upright surfaces).
// No sun highlight: the sun stands behind the race's cameras.
vec3 Shade(vec3 albedo, vec3 n, vec3 v, float smoothness) {
  float nl = max(dot(n, uSunDir), 0.0);
  vec3 color = albedo * (nl * uSunColor + mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5));
  float f = 1.0 - max(dot(n, v), 0.0), f2 = f * f;
  float fresnel = 0.04 + (max(smoothness, 0.04) - 0.04) * f2 * f2 * f;
  return color + uSkyHorizon * fresnel * (0.6 + 0.4 * smoothness);
}

vec4 Finish(vec3 linearColor, float dist, float alpha) {
  vec3 color = mix(uFogColor.rgb, ToneMap(linearColor), FogVisibility(dist));
  return vec4(LinearToSrgb(color), alpha);
}
)";

// World position goes through to the fragments because fog distance, lanes and painted lines are
// measured in world space. The uv is passed on unwrapped: the ground and facade fragments do their
// own tiling, and need its true rate of change to judge how small a texel has become.
// Interpolation shortens normals, so the fragments that light a surface normalise them again.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// Tiled takes fwidth before fract, so the jump at a tile's edge does not upset the fade: with
// _DetailFade 2, one texel a pixel shows full detail, 1.5 half, 2 the plain mean. Rubber picks the
// nearest of three lanes, is full up to 14 behind the start line, and beyond it fades in two
// rates: one fade length down the strip leaves about 0.37 + 0.09 = 0.46. Painted lines mirror
// through abs(x), four a side at most: spacing 4, offset 2 and two lines give x = ±2 and ±6. Paint
// covers rubber because it is mixed in later.
const char* const kGroundFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 _BASE_COLOR;
uniform sampler2D _BASE_COLOR_MAP;
uniform vec4 _TileMean;
uniform float _Smoothness;
uniform vec4 _Lines;
uniform vec4 _LineColor;
uniform vec4 _Rubber;
uniform float _Patches;
uniform float _DetailFade;
uniform float _Floodlight;  // light of its own, as under floodlights, times the albedo

// The tile map, faded to its mean as its texels shrink below a pixel: gone at _DetailFade texels a
// pixel (noise shimmers soon; a crowd still reads at several).
vec3 Tiled(vec2 uv) {
  vec2 texels = fwidth(uv) * vec2(textureSize(_BASE_COLOR_MAP, 0));
  float detail = clamp((_DetailFade - max(texels.x, texels.y)) / max(_DetailFade - 1.0, 0.5), 0.0, 1.0);
  return mix(_TileMean.rgb, texture(_BASE_COLOR_MAP, fract(uv)).rgb, detail);
}

void main() {
  // The fine tile close up and, for noisy maps, a ten times coarser pass of it for patches further out.
  vec3 fine = Tiled(vUv);
  vec3 texel = fine;
  if (_Patches > 0.0) texel *= mix(vec3(1.0), Tiled(vUv * 0.1 + 0.37) / max(_TileMean.rgb, vec3(0.05)), _Patches);
  vec3 albedo = SrgbToLinear(_BASE_COLOR.rgb) * SrgbToLinear(texel);

  float fwx = fwidth(vWorldPos.x);
  if (_Rubber.w > 0.0) {
    // Tyre rubber in the three lanes, heaviest at the start line and in the burnout box behind it.
    float lane = clamp(floor(vWorldPos.x / _Rubber.x + 0.5), -1.0, 1.0);
    float d = abs(vWorldPos.x - lane * _Rubber.x) - _Rubber.y;
    float marks = Band(d, 0.16, fwx) + 0.45 * Band(d, 0.45, fwx);
    float z = vWorldPos.z;
    float fade = z > 0.0 ? step(z, 14.0) : exp(z / _Rubber.z) + 0.1 * exp(z / (_Rubber.z * 8.0));
    float streaks = 0.55 + 0.9 * fine.r / max(_TileMean.r, 0.05) * 0.5;
    albedo *= 1.0 - clamp(marks * fade * streaks * _Rubber.w, 0.0, 0.85);
  }
  float paint = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (float(k) >= _Lines.z) break;
    float x = _Lines.y + float(k) * _Lines.x;
    paint += Band(abs(vWorldPos.x) - x, _Lines.w * 0.5, fwx);
  }
  albedo = mix(albedo, SrgbToLinear(_LineColor.rgb), clamp(paint, 0.0, 1.0) * _LineColor.a);

  vec3 n = normalize(vNormal);
  vec3 toCamera = uCameraPos - vWorldPos;
  float dist = length(toCamera);
  vec3 color = Shade(albedo, n, toCamera / max(dist, 1e-4), _Smoothness) + albedo * _Floodlight;
  fragColor = Finish(color, dist, 1.0);
}
)";

// The uv carries the building number: with stride 512, u = 1030 is building 2, 6 m along, so a
// wall must stay shorter than the stride. Above the ground floor, v = 8.5 with 4.5 and 3.5 m
// heights falls in storey 1; shop cells are twice as wide. One hash per cell decides whether it is
// lit, its hue, brightness and blinds, so a window keeps its look from frame to frame. Detail is
// full while a pixel spans a quarter cell and gone at 0.55, where the lit share itself replaces
// the on-or-off choice. Lit rooms lose their sky reflection.
const char* const kFacadeFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 _BASE_COLOR;
uniform sampler2D _BASE_COLOR_MAP;
uniform vec4 _TileMean;
uniform vec4 _WindowGrid;
uniform vec4 _GlassColor;      // rgb tint, a: how mirror-like
uniform vec4 _WindowLitColor;
uniform float _LitFraction;
uniform float _EmissionIntensity;
uniform float _Smoothness;
uniform float _Haze;

void main() {
  float building = floor(vUv.x / _WindowGrid.w);
  float u = vUv.x - building * _WindowGrid.w;
  float tint = Hash(vec2(building, 3.0));
  vec3 wall = SrgbToLinear(_BASE_COLOR.rgb) * mix(0.78, 1.15, tint);

  bool shop = vUv.y < _WindowGrid.z;
  vec2 cellCoord = shop ? vec2(u / (_WindowGrid.x * 2.0), vUv.y / _WindowGrid.z)
                        : vec2(u / _WindowGrid.x, (vUv.y - _WindowGrid.z) / _WindowGrid.y);
  vec2 cell = floor(cellCoord);
  vec2 f = fract(cellCoord);
  vec2 texUv = vec2(f.x, shop ? 1.0 - 0.5 * f.y : 0.5 - 0.5 * f.y);
  // Cells smaller than a few pixels blend to the cell's average: no moire on far buildings.
  vec2 footprint = fwidth(cellCoord);
  float detail = clamp((0.55 - max(footprint.x, footprint.y)) / 0.3, 0.0, 1.0);
  vec4 texel = mix(_TileMean, texture(_BASE_COLOR_MAP, texUv), detail);

  float pick = Hash(cell + vec2(building * 37.0, shop ? 911.0 : 0.0));
  float litShare = min(1.0, _LitFraction * (shop ? 1.3 : 1.0));
  float lit = mix(litShare, step(pick, litShare), detail);
  // Mostly warm rooms, some cool office light; shops in their own colours.
  float hue = fract(pick * 7.3);
  vec3 litColor = SrgbToLinear(_WindowLitColor.rgb) * mix(vec3(1.0), vec3(0.72, 0.86, 1.1), step(0.7, hue));
  if (shop) litColor = mix(litColor, vec3(1.0, 0.42, 0.55), step(0.82, hue)) * 0.75;
  litColor *= mix(0.55, 1.1, fract(pick * 13.1));

  vec3 n = normalize(vNormal);
  vec3 toCamera = uCameraPos - vWorldPos;
  float dist = length(toCamera);
  vec3 v = toCamera / max(dist, 1e-4);
  float glass = texel.a;
  vec3 albedo = mix(wall * texel.rgb, SrgbToLinear(_GlassColor.rgb) * (0.6 + 0.5 * f.y), glass);
  vec3 color = Shade(albedo, n, v, mix(_Smoothness, 0.9, glass));
  float nv = max(dot(n, v), 0.0);
  float edge = 1.0 - nv;
  float mirror = _GlassColor.a * (0.35 + 0.65 * edge * edge * edge);
  color += glass * SkyGradient(reflect(-v, n)) * mirror * (1.0 - lit);
  // Rooms light up towards the ceiling; some have their blinds half down.
  float blinds = step(0.72, fract(pick * 5.7)) * step(0.45 + 0.4 * fract(pick * 3.1), f.y);
  float room = mix(mix(0.55, 1.0, f.y), 0.8, 1.0 - detail) * mix(1.0, 0.3, blinds * detail);
  // Shops: bright under the ceiling, shelves and counters darker below.
  if (shop) room *= mix(0.55, mix(0.3 + 0.7 * f.y, 0.75 + 0.25 * step(0.5, fract(f.y * 4.0)), 0.5), detail);
  color += glass * lit * litColor * room * _EmissionIntensity;

  color = ToneMap(color);
  float visibility = _Haze >= 0.0 ? 1.0 - _Haze : FogVisibility(dist);
  fragColor = vec4(LinearToSrgb(mix(uFogColor.rgb, color, visibility)), 1.0);
}
)";

// Fog scales alpha here instead of mixing in the fog colour, because this light is added to what
// is already drawn and fog colour would be added with it. The map is sampled at vUv without
// wrapping, so a quad should stay within 0 to 1. Neither tone curve nor gamma is applied.
const char* const kGlowFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 _BASE_COLOR;
uniform sampler2D _BASE_COLOR_MAP;
uniform float _EmissionIntensity;
void main() {
  vec4 texel = texture(_BASE_COLOR_MAP, vUv);
  float visibility = FogVisibility(length(uCameraPos - vWorldPos));
  fragColor = vec4(_BASE_COLOR.rgb * texel.rgb * _EmissionIntensity, _BASE_COLOR.a * texel.a * visibility);
}
)";

ShaderPtr Make(const char* name, const char* fragment, BlendMode blend, std::map<std::string, PropertyValue> defaults) {
  auto s = std::make_shared<Shader>();
  s->name = name;
  // The order matters, as GLSL needs a name declared before its use: kCommon calls ToneMap and
  // FogVisibility from the prelude, and the fragments call Shade and the others from kCommon.
  s->vertexSource = shader_prelude::Scene() + kCommon + kVertex;
  s->fragmentSource = shader_prelude::Scene() + kCommon + fragment;
  s->blend = blend;
  s->defaults = std::move(defaults);
  return s;
}

}  // namespace

// The defaults describe plain ground: zero lines per side and zero rubber strength switch those
// steps off in the fragment, and zero _Patches skips the coarse second pass. A material for a
// simple surface therefore needs little more than its map and that map's mean.
ShaderPtr Ground() {
  static const ShaderPtr shader =
      Make("SceneryGround", kGroundFragment, BlendMode::Opaque,
           {{"_BASE_COLOR", glm::vec4(1)},
            {"_BASE_COLOR_MAP", Texture()},
            {"_TileMean", glm::vec4(1)},
            {"_Smoothness", 0.3f},
            {"_Lines", glm::vec4(0)},
            {"_LineColor", glm::vec4(1)},
            {"_Rubber", glm::vec4(0)},
            {"_Patches", 0.0f},
            {"_DetailFade", 2.0f},
            {"_Floodlight", 0.0f}});
  return shader;
}

// The mean's zero alpha says "no glass" for a wall whose material sets no mean, and _Haze at -1
// selects distance fog, since any value from 0 up replaces it. Wall meshes must use the same
// stride as _WindowGrid.w, or building numbers and window columns come out wrong.
ShaderPtr Facade() {
  static const ShaderPtr shader = Make("SceneryFacade", kFacadeFragment, BlendMode::Opaque,
                                       {{"_BASE_COLOR", glm::vec4(1)},
                                        {"_BASE_COLOR_MAP", Texture()},
                                        {"_TileMean", glm::vec4(1, 1, 1, 0)},
                                        {"_WindowGrid", glm::vec4(3, 3.5f, 4.5f, 512)},
                                        {"_GlassColor", glm::vec4(0.2f, 0.25f, 0.3f, 0.5f)},
                                        {"_WindowLitColor", glm::vec4(1, 0.8f, 0.5f, 1)},
                                        {"_LitFraction", 0.0f},
                                        {"_EmissionIntensity", 1.0f},
                                        {"_Smoothness", 0.2f},
                                        {"_Haze", -1.0f}});
  return shader;
}

// Additive blending suits overlapping pools and halos: sums do not depend on the order in which
// they are drawn.
ShaderPtr Glow() {
  static const ShaderPtr shader = Make("SceneryGlow", kGlowFragment, BlendMode::Additive,
                                       {{"_BASE_COLOR", glm::vec4(1)},
                                        {"_BASE_COLOR_MAP", Texture()},
                                        {"_EmissionIntensity", 1.0f}});
  return shader;
}

}  // namespace td::SceneryShaders
