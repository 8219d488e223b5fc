// The built-in shaders. Material shaders begin with the scene prelude (uniforms, tone curve, sky,
// fog) and the engine's colour curves, so the lit surfaces reflect the same sky the camera shows.
#include <string>

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader.h"
#include "engine/render/shader_prelude.h"

namespace td {
namespace {

// What the engine's material shaders add to the scene prelude.
const char* const kSceneCommon = R"(
// A gamma of 2 (square and square root) rather than 2.2: nearly the same look, far cheaper per pixel
// on software GL, and an exact round trip for unlit colours.
vec3 SrgbToLinear(vec3 c) { return c * c; }
vec3 LinearToSrgb(vec3 c) { return sqrt(clamp(c, 0.0, 1.0)); }
float Pow5(float x) { float x2 = x * x; return x2 * x2 * x; }

// The sky as a surface reflects it: the horizon band widens with roughness, so reflections on
// curved panels stay smooth instead of showing the interpolation of the mesh.
vec3 ReflectedSky(vec3 dir, float roughness) {
  float soft = 0.05 + 0.4 * roughness;
  vec3 up = mix(uSkyHorizon, uSkyTop, sqrt(clamp(dir.y, 0.0, 1.0)));
  vec3 down = mix(uSkyHorizon, uSkyGround, sqrt(clamp(-dir.y, 0.0, 1.0)));
  return mix(down, up, smoothstep(-soft, soft, dir.y));
}
)";

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 _BASE_COLOR;
uniform vec4 _EMISSION_COLOR;
uniform float _EmissionIntensity;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
// What depends on the material only, worked out per vertex instead of per pixel.
flat out vec4 vBase;      // linear colour, alpha
flat out vec3 vEmission;  // linear, times intensity
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vBase = vec4(SrgbToLinear(_BASE_COLOR.rgb), _BASE_COLOR.a);
  vEmission = SrgbToLinear(_EMISSION_COLOR.rgb) * _EmissionIntensity;
  gl_Position = uViewProj * world;
}
)";

// Works in linear light: sun and ambient, sky reflection, lacquer, night light and emission, then
// tone curve, fog and gamma. Fog follows the tone curve, so a fully fogged pixel shows the fog
// colour itself. CLEARCOAT needs r and fresnel, and NIGHT_PAINT needs diffuse and f0; the MATTE
// branch declares none of these, so neither can be combined with it. Roughness stops at 0.05, so
// smoothness 1 still leaves a highlight of some width, and nv stops at 0.001 because a normal map
// can tilt the normal away from the camera.
const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vBase;
flat in vec3 vEmission;
out vec4 fragColor;
uniform sampler2D _BASE_COLOR_MAP;
uniform sampler2D _NORMAL_MAP;
uniform float _Metallic;
uniform float _Smoothness;
uniform float _ClearCoat;

#ifdef NORMAL_MAP
// Tangent frame from screen derivatives, so meshes need no tangents.
vec3 PerturbNormal(vec3 n, vec3 p, vec2 uv) {
  vec3 m = texture(_NORMAL_MAP, uv).xyz * 2.0 - 1.0;
  vec3 dp1 = dFdx(p), dp2 = dFdy(p);
  vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
  vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
  float s = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
  return normalize(mat3(t * s, b * s, n) * m);
}
#endif

float SpecularGgx(float nh, float nl, float nv, float roughness) {
  float a = roughness * roughness;
  float a2 = a * a;
  float d = nh * nh * (a2 - 1.0) + 1.0;
  float k = a * 0.5;
  float vis = 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k));
  return a2 / (PI * d * d) * vis;
}

#ifdef NIGHT_PAINT
// The street lamps nearest this point: the two around its z in each row. The rows are regular, so
// every pixel finds its own lamps without a list, and a car far up the strip is lit by its own.
// Diffuse light and a glint on the lacquer.
vec3 LampLight(vec3 p, vec3 n, vec3 v, float nv, vec3 diffuse, vec3 f0, float roughness) {
  vec3 sum = vec3(0.0);
  float reach2 = uLampColor.a * uLampColor.a;
  float first = floor((uLampRow.z - p.z) / uLampRow.w);
  float last = floor((uLampRow.z - uLampLastZ) / uLampRow.w);
  float glintRoughness = max(roughness, 0.3);
  for (int j = 0; j < 2; ++j) {
    float i = first + float(j);
    float z = uLampRow.z - i * uLampRow.w;
    float exists = step(0.0, i) * step(i, last);
    for (int s = 0; s < 2; ++s) {
      vec3 d = vec3(s == 0 ? uLampRow.x : -uLampRow.x, uLampRow.y, z) - p;
      float d2 = dot(d, d);
      float window = max(1.0 - d2 / reach2, 0.0);
      vec3 l = d * inversesqrt(d2);
      float nl = max(dot(n, l), 0.0);
      float nh = max(dot(n, normalize(l + v)), 0.0);
      float glint = SpecularGgx(nh, nl, nv, glintRoughness) * PI;
      sum += (diffuse + f0 * glint) * (nl * window * window * exists / (d2 + 1.0));
    }
  }
  return sum * uLampColor.rgb;
}
#endif

void main() {
  vec3 albedo = vBase.rgb;
  float alpha = vBase.a;
#ifdef BASE_MAP
  vec4 texel = texture(_BASE_COLOR_MAP, vUv);
  albedo *= SrgbToLinear(texel.rgb);
  alpha *= texel.a;
#endif
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#ifdef NORMAL_MAP
  n = PerturbNormal(n, vWorldPos, vUv);
#endif
  vec3 toCamera = uCameraPos - vWorldPos;
  float dist = length(toCamera);
  vec3 v = toCamera / max(dist, 1e-4);
  vec3 l = uSunDir;
  vec3 h = normalize(l + v);
  float nl = max(dot(n, l), 0.0);
  float nv = max(dot(n, v), 1e-3);
  float nh = max(dot(n, h), 0.0);
  float vh = max(dot(v, h), 0.0);
  float roughness = clamp(1.0 - _Smoothness, 0.05, 1.0);

#ifdef MATTE
  // Rough, non-metal surfaces (road, walls, rubber): their highlights and reflections are too faint
  // to see, so they get diffuse light only.
  vec3 color = albedo * (nl * uSunColor + mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5));
#else
  vec3 f0 = mix(vec3(0.04), albedo, _Metallic);
  vec3 fSun = f0 + (1.0 - f0) * Pow5(1.0 - vh);
  vec3 diffuse = albedo * (1.0 - _Metallic);
  vec3 color = (diffuse * (1.0 - fSun) + fSun * SpecularGgx(nh, nl, nv, roughness) * PI) * nl * uSunColor;
  color += diffuse * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);

  // Reflection of the sky gradient, blurred towards the average sky as the surface gets rougher.
  vec3 r = reflect(-v, n);
  float fresnel = Pow5(1.0 - nv);
  vec3 env = mix(ReflectedSky(r, roughness), 0.5 * (uSkyHorizon + mix(uSkyTop, uSkyGround, 0.5 - 0.5 * r.y)),
                 roughness * roughness);
  vec3 fEnv = f0 + (max(vec3(1.0 - roughness), f0) - f0) * fresnel;
  color += env * fEnv * mix(1.0, 0.6, roughness);
#endif

#ifdef CLEARCOAT
  // A clear lacquer over the paint: a sharp sky reflection and sun glint at grazing angles.
  float fc = 0.04 + 0.96 * fresnel;
  vec3 coat = ReflectedSky(r, 0.1) * fc + vec3(SpecularGgx(nh, nl, nv, 0.08) * PI * 0.04) * nl * uSunColor;
  color = color * (1.0 - _ClearCoat * fc) + coat * _ClearCoat;
#endif
#ifdef NIGHT_PAINT
  // At night: a little light of the paint's own, and the street lamps.
  color += diffuse * uPaintAmbient;
  if (uLampRow.w > 0.0) color += LampLight(vWorldPos, n, v, nv, diffuse, f0, roughness);
#endif
  color += vEmission;

  color = ToneMap(color);
  color = mix(uFogColor.rgb, color, FogVisibility(dist));
  fragColor = vec4(LinearToSrgb(color), alpha);
}
)";

// Takes no light and skips the tone curve, so without emission or fog a base colour of 0.5 is
// squared to 0.25 and comes out as 0.5 again. Of the defines a material can add, this body answers
// to BASE_MAP alone.
const char* const kUnlitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vBase;
flat in vec3 vEmission;
out vec4 fragColor;
uniform sampler2D _BASE_COLOR_MAP;
void main() {
  vec3 color = vBase.rgb;
  float alpha = vBase.a;
#ifdef BASE_MAP
  vec4 texel = texture(_BASE_COLOR_MAP, vUv);
  color *= SrgbToLinear(texel.rgb);
  alpha *= texel.a;
#endif
  color += vEmission;
  color = mix(uFogColor.rgb, color, FogVisibility(length(uCameraPos - vWorldPos)));
  fragColor = vec4(LinearToSrgb(color), alpha);
}
)";

// One triangle that covers the whole view, made without vertex data. Ids 0, 1 and 2 give (0, 0),
// (2, 0) and (0, 2), which become the corners (-1, -1), (3, -1) and (-1, 3). With z equal to w
// every pixel lands on the far plane, so the depth test must accept equal values for the sky to
// show.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes each pixel back to a point on the far plane; the line from the camera to it is the view
// direction. With uSunSize 1 the disc starts at a cosine of 0.98 (about 11.5 degrees from the sun)
// and is full from 0.985 (about 10 degrees). The halo is squared once more where it is added, so
// it falls off as sun^32. With _HorizonFog 0.12 the fog colour is solid at and below a height of
// -0.02 and gone at 0.12.
const char* const kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform float _HorizonFog;  // how far above the horizon the fog colour reaches (0: none)
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  vec3 color = SkyGradient(dir);
  float sun = max(dot(dir, uSunDir), 0.0);
  float glow = sun * sun;
  glow *= glow;
  glow *= glow;
  glow *= glow;  // sun^16: a soft halo without pow()
  color += uSunColor * (smoothstep(1.0 - uSunSize * 0.02, 1.0 - uSunSize * 0.015, sun) * 4.0 + glow * glow * 0.25);
  if (uFogParams.x > 0.5 && _HorizonFog > 0.0)
    color = mix(uFogColor.rgb, color, smoothstep(-0.02, _HorizonFog, dir.y));
  fragColor = vec4(LinearToSrgb(color), 1.0);
}
)";

// Returns a shader that can still be changed, so that Find can fill in the defaults before handing
// it out as const.
std::shared_ptr<Shader> Make(const char* name, const char* vs, const char* fs, BlendMode blend) {
  auto s = std::make_shared<Shader>();
  s->name = name;
  // The scene prelude goes first because kSceneCommon uses its sky uniforms, and GLSL wants names
  // declared before use. The shader's own body follows and may use both.
  s->vertexSource = shader_prelude::Scene() + kSceneCommon + vs;
  s->fragmentSource = shader_prelude::Scene() + kSceneCommon + fs;
  s->blend = blend;
  return s;
}

}  // namespace

// GLSL wants #version ahead of everything but comments and blank space, so this must precede the
// variant's #define lines as well as the body. GLES fragment shaders have no default precision for
// float, hence the extra lines there; desktop GL needs none.
std::string ShaderPreamble(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

// Matches the exact name, case included. The shaders are built on the first call, whichever name
// is asked for, and later calls share the same objects, so a shader can be told apart by its
// pointer.
std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
  static const std::shared_ptr<const Shader> lit = [] {
    auto s = Make("Lit", kMeshVertex, kLitFragment, BlendMode::Opaque);
    // Smoothness 0.5 lies above the 0.4 below which ScenePass picks the MATTE variant, so an
    // untouched Lit material has highlights. The null textures leave BASE_MAP and NORMAL_MAP
    // undefined. Emission is black, so the intensity of 1 adds nothing until a colour is set.
    s->defaults = {{"_BASE_COLOR", glm::vec4(1)},      {"_Metallic", 0.0f},  {"_Smoothness", 0.5f},
                   {"_ClearCoat", 0.0f},               {"_EMISSION_COLOR", glm::vec4(0, 0, 0, 1)},
                   {"_EmissionIntensity", 1.0f},       {"_BASE_COLOR_MAP", Texture()},
                   {"_NORMAL_MAP", Texture()}};
    return s;
  }();
  static const std::shared_ptr<const Shader> unlit = [] {
    auto s = Make("Unlit", kMeshVertex, kUnlitFragment, BlendMode::Opaque);
    s->defaults = {{"_BASE_COLOR", glm::vec4(1)},
                   {"_EMISSION_COLOR", glm::vec4(0, 0, 0, 1)},
                   {"_EmissionIntensity", 1.0f},
                   {"_BASE_COLOR_MAP", Texture()}};
    return s;
  }();
  static const std::shared_ptr<const Shader> sky = [] {
    auto s = Make("Sky", kSkyVertex, kSkyFragment, BlendMode::Opaque);
    // The three colours and the sun size are not uniforms of the sky shader. ScenePass reads them
    // by name, turns the colours linear and sends them as scene uniforms, so lit surfaces get them
    // too. _HorizonFog alone goes straight from the material to the shader.
    s->defaults = {{"_SkyTopColor", glm::vec4(0.32f, 0.52f, 0.82f, 1)},
                   {"_SkyHorizonColor", glm::vec4(0.78f, 0.84f, 0.9f, 1)},
                   {"_GroundColor", glm::vec4(0.36f, 0.34f, 0.32f, 1)},
                   {"_SunSize", 1.0f},
                   {"_HorizonFog", 0.12f}};
    return s;
  }();
  if (name == "Lit") return lit;
  if (name == "Unlit") return unlit;
  if (name == "Sky") return sky;
  return nullptr;
}

// ---- The renderer's own passes ----
namespace builtin {

// Has no model matrix: DrawEffects has already placed every corner in the world. The colour sits
// at location 2, where meshes have their uv, so these locations fit the effects' vertex array and
// not a mesh's.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec4 vColor;
out float vDist;
void main() {
  vUv = aUv;
  vColor = aColor;
  vDist = length(aPosition - uCameraPos);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The fog colour is sRGB here: particles blend in the picture's own colours.
const std::string kParticleFragment = std::string(shader_prelude::kFog) + R"(
in vec2 vUv;
in vec4 vColor;
in float vDist;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uHasTexture;
uniform float uShape;     // 0: a soft round puff, 1: a ribbon soft across its width
uniform float uAdditive;
void main() {
  float shape;
  if (uShape < 0.5) {
    float d = length(vUv * 2.0 - 1.0);
    shape = clamp(1.0 - d, 0.0, 1.0);
    shape *= shape;
  } else {
    float d = abs(vUv.y * 2.0 - 1.0);
    shape = 1.0 - d * d;
  }
  vec4 c = vColor;
  if (uHasTexture > 0.5) c *= texture(uTexture, vUv); else c.a *= shape;
  float vis = FogVisibility(vDist);
  if (uAdditive > 0.5) c.a *= vis; else c.rgb = mix(uFogColor.rgb, c.rgb, vis);
  fragColor = c;
}
)";

// Reads locations 0 and 2, the two that the shadow quad's vertex array enables. The distance to
// the camera is taken at the corners and interpolated for the fog.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out float vDist;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vDist = length(world.xyz - uCameraPos);
  gl_Position = uViewProj * world;
}
)";

// Distance to a rounded rectangle, set in from the quad's edge by the softness. For size 4 by 2
// and softness 0.2 the inner half size is 1.8 by 0.8 and the corner radius 0.48. At the centre d
// is -0.8, so t clamps to 1 and the shadow is full; at the edge x = 2, y = 0, d is 0.2 and t is 0.
// The fade thus ends just at the quad's rim and no hard edge shows. Softness must be above 0, as
// it is a divisor.
const std::string kShadowFragment = std::string(shader_prelude::kFog) + R"(
in vec2 vUv;
in float vDist;
out vec4 fragColor;
uniform vec2 uSize;       // metres
uniform float uSoftness;  // metres of fade at the rim
uniform float uOpacity;
void main() {
  vec2 p = (vUv - 0.5) * uSize;
  vec2 inner = uSize * 0.5 - vec2(uSoftness);
  float r = min(inner.x, inner.y) * 0.6;
  vec2 q = abs(p) - inner + r;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  float t = clamp(0.5 - d / (2.0 * uSoftness), 0.0, 1.0);
  fragColor = vec4(0.0, 0.0, 0.0, uOpacity * t * t * (3.0 - 2.0 * t) * FogVisibility(vDist));
}
)";

// Places a shape given in window pixels with y running down, hence the minus on y: in a 1280 by
// 720 viewport, pixel (320, 180) lands at (-0.5, 0.5). Only vLocal is interpolated; the rest is
// flat, so all corners of a shape must carry the same values. As these are attributes and not
// uniforms, shapes that differ in size, colour or border can share a draw.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec4 aPosLocal;   // window pixels, local units
layout(location = 1) in vec4 aSizeRadius; // size, corner radius, softness
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aColorBottom;
layout(location = 4) in vec4 aBorderColor;
layout(location = 5) in vec4 aShape;      // type, thickness, border width, fill method
layout(location = 6) in vec4 aArc;        // start angle, end angle, fill amount, gradient
layout(location = 7) in vec4 aUvRect;
uniform vec2 uViewport;
out vec2 vLocal;
flat out vec4 vSizeRadius;
flat out vec4 vColor;
flat out vec4 vColorBottom;
flat out vec4 vBorderColor;
flat out vec4 vShape;
flat out vec4 vArc;
flat out vec4 vUvRect;
void main() {
  vLocal = aPosLocal.zw;
  vSizeRadius = aSizeRadius;
  vColor = aColor;
  vColorBottom = aColorBottom;
  vBorderColor = aBorderColor;
  vShape = aShape;
  vArc = aArc;
  vUvRect = aUvRect;
  vec2 ndc = aPosLocal.xy / uViewport * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// One variant per shape (RECT, ELLIPSE, ARC, IMAGE, IMAGE with RADIAL_FILL, GLYPHS): software GL pays for
// every branch of a shader, so each shape only carries its own distance function.
const char* const kOverlayFragment = R"(
in vec2 vLocal;
flat in vec4 vSizeRadius;
flat in vec4 vColor;
flat in vec4 vColorBottom;
flat in vec4 vBorderColor;
flat in vec4 vShape;
flat in vec4 vArc;
flat in vec4 vUvRect;
out vec4 fragColor;
uniform sampler2D uTexture;

const float PI = 3.14159265;

float RoundedRect(vec2 p, vec2 halfSize, float r) {
  r = min(r, min(halfSize.x, halfSize.y));
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
#ifdef GLYPHS
  vec2 g = clamp(vLocal / max(vSizeRadius.xy, vec2(1e-3)), 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, mix(vUvRect.xy, vUvRect.zw, g)).a);
#else
  vec2 size = vSizeRadius.xy;
  float softness = max(vSizeRadius.w, 1e-3);
  float thickness = vShape.y;
  float borderWidth = vShape.z;
  vec2 halfSize = size * 0.5;
  vec2 p = vLocal - halfSize;

#if defined(ELLIPSE) || defined(ARC)
  float m = min(halfSize.x, halfSize.y);
  float d = (length(p / max(halfSize, vec2(1e-3))) - 1.0) * m;
  if (thickness > 0.0) d = abs(d + thickness * 0.5) - thickness * 0.5;
#else
  float d = RoundedRect(p, halfSize, vSizeRadius.z);
  if (thickness > 0.0) d = abs(d + thickness * 0.5) - thickness * 0.5;
#endif
#ifdef ARC
  // Keep the part of the ring between the two angles (counter-clockwise on screen, 0 = right).
  float span = radians(clamp(vArc.y - vArc.x, 0.0, 360.0));
  float mid = radians(vArc.x) + span * 0.5;
  vec2 q = vec2(p.x, -p.y);
  vec2 rq = vec2(q.x * cos(mid) + q.y * sin(mid), -q.x * sin(mid) + q.y * cos(mid));
  float theta = atan(abs(rq.y), rq.x);
  float sector = length(rq) * sin(clamp(theta - span * 0.5, -PI * 0.5, PI * 0.5));
  if (span < 2.0 * PI - 1e-4) d = max(d, sector);
#endif

  float edge = max(softness, fwidth(d));
  float coverage = clamp(0.5 - d / edge, 0.0, 1.0);
  vec4 color = vArc.w > 0.5 ? mix(vColor, vColorBottom, clamp(vLocal.y / max(size.y, 1e-3), 0.0, 1.0)) : vColor;

#ifdef IMAGE
  vec2 t = clamp(vLocal / max(size, vec2(1e-3)), 0.0, 1.0);
  color *= texture(uTexture, mix(vUvRect.xy, vUvRect.zw, t));
  float amount = vArc.z;
#ifdef RADIAL_FILL
  float a = atan(p.x, -p.y);  // clockwise from the top
  if (a < 0.0) a += 2.0 * PI;
  coverage *= step(a / (2.0 * PI), amount);
#else
  int fill = int(vShape.w + 0.5);
  coverage *= fill == 1 ? step(t.x, amount) : fill == 2 ? step(1.0 - t.y, amount) : 1.0;
#endif
#endif
  if (borderWidth > 0.0) {
    float inner = clamp(0.5 - (d + borderWidth) / edge, 0.0, 1.0);
    color = mix(vBorderColor, color, inner);
  }
  fragColor = vec4(color.rgb, color.a * coverage);
#endif
}
)";

// Puts the off-screen scene on the window, scaled with bilinear filtering.
const char* const kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so what blending left in the scene's alpha channel does not reach the
// window.
const char* const kPresentFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace builtin
}  // namespace td
