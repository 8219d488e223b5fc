/*
 * Turns the live scene components into GL draws for one camera. Draw gathers camera, sun, sky, fog
 * and lamp values into shared state, sorts the visible sub-meshes into an opaque and a transparent
 * list, then submits opaque meshes, sky, shadows, transparent meshes and effects in that order,
 * since the later ones rely on the depth or colour left by the earlier ones. A stamp raised at the
 * start of Draw lets each program receive the shared values once. The helpers set uniforms on the
 * current program, so glUseProgram must come before them. Construction, drawing and destruction
 * all need the GL context current.
 */
#include "engine/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/fake_shadow.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"

namespace td {
namespace {

// Whether a box in a mesh's space lies wholly outside the view: all its corners beyond one clip plane.
bool OutsideView(const glm::mat4& clipFromMesh, const Bounds& b) {
  // One bit per clip plane, all six set to begin with. A corner keeps just the bits of the planes
  // it lies beyond, so a bit that survives all eight corners names a plane with the whole box
  // behind it. A corner at x 3, w 2 keeps the value 2 (x > w); another at x 1, w 2 clears it. A
  // box that is out of view but straddles the planes counts as visible, which costs a draw but
  // loses nothing.
  int outside = 0x3f;
  for (int k = 0; k < 8 && outside; ++k) {
    const glm::vec3 corner((k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y, (k & 4) ? b.max.z : b.min.z);
    const glm::vec4 c = clipFromMesh * glm::vec4(corner, 1.0f);
    // Comparing with w before any divide keeps corners behind the camera right: there w is
    // negative, and dividing by it would mirror them.
    outside &= (c.x < -c.w ? 1 : 0) | (c.x > c.w ? 2 : 0) | (c.y < -c.w ? 4 : 0) | (c.y > c.w ? 8 : 0) |
               (c.z < -c.w ? 16 : 0) | (c.z > c.w ? 32 : 0);
  }
  return outside != 0;
}

glm::vec3 Linear(const glm::vec4& srgb) { return glm::pow(glm::max(glm::vec3(srgb), glm::vec3(0.0f)), glm::vec3(2.2f)); }

// Packs the fog into one vector. x is the mode, which Draw also compiles in as FOG_MODE: 0 off, 1
// linear, 2 exponential, 3 for any other mode.
glm::vec4 FogParams(const RenderSettings& s) {
  if (!s.fog) return {0, 0, 0, 0};
  const float mode = s.fogMode == FogMode::Linear ? 1.0f : s.fogMode == FogMode::Exponential ? 2.0f : 3.0f;
  return {mode, s.fogStartDistance, s.fogEndDistance, s.fogDensity};
}

}  // namespace

ScenePass::ScenePass(GpuResources& gpu) : gpu(gpu) {
  const Vertex quad[4] = {{{-0.5f, 0, -0.5f}, {0, 1, 0}, {0, 0}},
                          {{0.5f, 0, -0.5f}, {0, 1, 0}, {1, 0}},
                          {{0.5f, 0, 0.5f}, {0, 1, 0}, {1, 1}},
                          {{-0.5f, 0, 0.5f}, {0, 1, 0}, {0, 1}}};
  glGenVertexArrays(1, &quadVao);
  glGenBuffers(1, &quadVbo);
  glBindVertexArray(quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  // The shadow shader reads its uv at location 2 and takes no normal, so location 1 stays
  // disabled.
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));

  glGenVertexArrays(1, &fxVao);
  glGenBuffers(1, &fxVbo);
  glBindVertexArray(fxVao);
  // The pointer calls below record this buffer in the vertex array. DrawEffects later gives it a
  // new store under the same name, so the layout set here stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, fxVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, color)));
  glBindVertexArray(0);
}

ScenePass::~ScenePass() {
  glDeleteVertexArrays(1, &quadVao);
  glDeleteBuffers(1, &quadVbo);
  glDeleteVertexArrays(1, &fxVao);
  glDeleteBuffers(1, &fxVbo);
}

// ---- Uniforms ----

void ScenePass::SetSceneUniforms(GpuProgram& p) {
  // GL keeps uniform values in the program object, so a program that comes back later in the same
  // Draw still holds them and needs no second upload.
  if (p.sceneStamp == stamp) return;
  p.sceneStamp = stamp;
  auto v3 = [&](const char* n, const glm::vec3& v) {
    if (GLint l = p.Loc(n); l >= 0) glUniform3fv(l, 1, &v.x);
  };
  auto v4 = [&](const char* n, const glm::vec4& v) {
    if (GLint l = p.Loc(n); l >= 0) glUniform4fv(l, 1, &v.x);
  };
  if (GLint l = p.Loc("uViewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &viewProj[0][0]);
  if (GLint l = p.Loc("uInvViewProj"); l >= 0) {
    const glm::mat4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(l, 1, GL_FALSE, &inv[0][0]);
  }
  v3("uCameraPos", cameraPos);
  v3("uSunDir", scene.sunDir);
  v3("uSunColor", scene.sunColor);
  v3("uAmbientSky", scene.ambientSky);
  v3("uAmbientGround", scene.ambientGround);
  v3("uSkyTop", scene.skyTop);
  v3("uSkyHorizon", scene.skyHorizon);
  v3("uSkyGround", scene.skyGround);
  if (GLint l = p.Loc("uSunSize"); l >= 0) glUniform1f(l, scene.sunSize);
  v4("uFogParams", scene.fogParams);
  v4("uFogColor", scene.fogColor);
  v4("uLampRow", scene.lampRow);
  v4("uLampColor", scene.lampColor);
  if (GLint l = p.Loc("uLampLastZ"); l >= 0) glUniform1f(l, scene.lampLastZ);
  v3("uPaintAmbient", scene.paintAmbient);
}

// The lines are added in a fixed order, so materials with the same features give the same text. A
// base-mapped road with smoothness 0.2, no metal and no coat under linear fog gives FOG_MODE 1,
// BASE_MAP and MATTE.
std::string ScenePass::VariantOf(const Material& m) const {
  std::string d = sceneDefines;
  if (m.GetTexture("_BASE_COLOR_MAP")) d += "#define BASE_MAP\n";
  if (m.GetTexture("_NORMAL_MAP")) d += "#define NORMAL_MAP\n";
  // Clear coat and MATTE must exclude each other: the lit shader's coat and night code use
  // reflection, fresnel and diffuse values that its MATTE branch does not declare. Coated paint
  // therefore takes the full path even when it is rough.
  if (m.GetFloat("_ClearCoat") > 0) {
    d += "#define CLEARCOAT\n";
    // Paint under street lamps or a paint light (by night): a variant of its own, so by day the
    // paint pays nothing for them.
    if (scene.lampRow.w > 0 || scene.paintAmbient != glm::vec3(0.0f)) d += "#define NIGHT_PAINT\n";
  } else if (m.GetFloat("_Metallic") <= 0 && m.GetFloat("_Smoothness") < 0.4f)
    d += "#define MATTE\n";
  return d;
}

void ScenePass::BindMaterial(GpuProgram& p, const Material& m) {
  for (const GpuProgram::Uniform& u : p.properties) {
    switch (u.type) {
      case GL_FLOAT_VEC4: {
        const glm::vec4 c = m.GetColor(u.name);
        glUniform4fv(u.location, 1, &c.x);
        break;
      }
      case GL_FLOAT: glUniform1f(u.location, m.GetFloat(u.name)); break;
      case GL_SAMPLER_2D: {
        GLuint id = gpu.TextureFor(m.GetTexture(u.name));
        // White is neutral where a texel multiplies the colour, but as a normal it would decode to
        // (1, 1, 1) and tilt the surface, so normal maps have a fallback of their own.
        if (!id) id = u.name == "_NORMAL_MAP" ? gpu.flatNormal() : gpu.white();
        glActiveTexture(GL_TEXTURE0 + u.textureUnit);
        glBindTexture(GL_TEXTURE_2D, id);
        break;
      }
      default: break;
    }
  }
}

void ScenePass::ApplyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Colour is weighted by the source alpha, while the alpha channel adds up coverage: 0.5 over
      // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. One set of factors for both would multiply the source
      // alpha by itself.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

// ---- The pass ----

void ScenePass::Draw(Camera& camera, glm::ivec2 viewport, RenderStats& stats) {
  ++stamp;
  const float aspect = viewport.y > 0 ? static_cast<float>(viewport.x) / viewport.y : 1.0f;
  const glm::mat4 camToWorld = camera.CameraToWorld();
  cameraPos = glm::vec3(camToWorld[3]);
  cameraRight = glm::vec3(camToWorld[0]);
  cameraUp = glm::vec3(camToWorld[1]);
  cameraForward = glm::vec3(camToWorld[2]);  // the engine's cameras look down +z
  viewProj = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  tanHalfFovY = std::tan(glm::radians(camera.VerticalFieldOfView(aspect)) * 0.5f);
  viewAspect = aspect;

  const RenderSettings& settings = RenderSettings::Active();
  Light* sun = settings.sun.get();
  // The first live light stands in when the settings name none. A sun that is named but disabled
  // is not replaced: the scene then goes without sunlight.
  if (!sun && !LiveList<Light>::All().empty()) sun = LiveList<Light>::All().front();
  if (sun && sun->isActiveAndEnabled()) {
    scene.sunDir = -glm::normalize(sun->direction());
    scene.sunColor = Linear(sun->color) * sun->intensity;
  } else {
    scene.sunDir = glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f));
    scene.sunColor = glm::vec3(0.0f);
  }
  scene.ambientSky = Linear(settings.ambientSkyColor) * settings.ambientIntensity;
  scene.ambientGround = Linear(settings.ambientGroundColor) * settings.ambientIntensity;
  const Material* sky = settings.skybox.get();
  if (sky) {
    scene.skyTop = Linear(sky->GetColor("_SkyTopColor"));
    scene.skyHorizon = Linear(sky->GetColor("_SkyHorizonColor"));
    scene.skyGround = Linear(sky->GetColor("_GroundColor"));
    scene.sunSize = sky->GetFloat("_SunSize");
  } else {
    scene.skyTop = scene.ambientSky;
    scene.skyHorizon = glm::mix(scene.ambientSky, scene.ambientGround, 0.5f);
    scene.skyGround = scene.ambientGround;
    scene.sunSize = 0;
  }
  scene.fogColor = glm::vec4(Linear(settings.fogColor), 1.0f);
  scene.fogColorSrgb = settings.fogColor;
  scene.fogParams = FogParams(settings);
  const RenderSettings::LampRows& lamps = settings.lampRows;
  // Spacing and reach both end up in divisors in the lamp shader, so a zero in either turns the
  // lamps off. A lampRow with w = 0 is the sign for off that VariantOf and the shader test.
  const bool lampsOn = lamps.intensity > 0 && lamps.spacing > 0 && lamps.reach > 0;
  scene.lampRow = lampsOn ? glm::vec4(lamps.x, lamps.height, lamps.firstZ, lamps.spacing) : glm::vec4(0.0f);
  scene.lampColor = glm::vec4(Linear(lamps.color) * lamps.intensity, lamps.reach);
  // The shader counts lamps from firstZ towards smaller z, as far as lastZ. With firstZ 100,
  // spacing 20 and lastZ 0 there are lamps 0 to 5, and a point at z 65 gets floor(35 / 20) = 1, so
  // it is lit by lamps 1 and 2 at z 80 and 60.
  scene.lampLastZ = lamps.lastZ;
  scene.paintAmbient = Linear(settings.paintAmbient);
  // The fog's curve is compiled into the mesh shaders: software GL would work out every curve for
  // every pixel and keep one.
  sceneDefines = "#define FOG_MODE " + std::to_string(static_cast<int>(scene.fogParams.x)) + "\n";

  glViewport(0, 0, viewport.x, viewport.y);
  glEnable(GL_DEPTH_TEST);
  // The built-in sky lies at depth exactly 1, the same as a buffer cleared to the default, and
  // would fail a plain less-than test.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so depth writes must be on before the clear below.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes are wound so that (b - a) x (c - a) points out of the front; the view mirrors z into GL's
  // eye space (see Camera::ViewMatrix), which turns front faces clockwise on screen.
  glFrontFace(GL_CW);
  const bool drawSky = camera.clearFlags == CameraClearFlags::Skybox && sky && sky->shader();
  // Nothing keeps both the colour and the depth already in the framebuffer. With a sky to draw,
  // the colour is left uncleared, as the sky fills what the meshes leave open; a skybox camera
  // without a usable sky clears to its background colour.
  if (camera.clearFlags != CameraClearFlags::Nothing) {
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor ||
        (camera.clearFlags == CameraClearFlags::Skybox && !drawSky)) {
      const glm::vec4& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
  }

  opaque.clear();
  transparent.clear();
  materialOrder.clear();
  for (MeshRenderer* r : LiveList<MeshRenderer>::All()) {
    if (!r->isActiveAndEnabled() || r->sharedMaterials.empty()) continue;
    const MeshFilter* filter = r->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) continue;
    GpuMesh* mesh = gpu.MeshFor(filter->mesh);
    if (!mesh) continue;
    const glm::mat4 model = RenderMatrixOf(*r->gameObject());
    // What the camera cannot see costs the rasteriser its vertices all the same.
    if (OutsideView(viewProj * model, mesh->bounds)) continue;
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretching x by 2 halves the normal's x. Lengths change, so the lit shader normalises again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // Merged meshes (a street's facades, the crowd) sit far from their object's origin: their middle
    // says how far they are.
    const float distance = glm::distance(cameraPos, glm::vec3(model * glm::vec4(mesh->bounds.center(), 1.0f)));
    const int subs = filter->mesh->subMeshCount();
    for (int i = 0; i < subs; ++i) {
      // Sub-meshes beyond the material list reuse its last entry: with 2 materials, sub-mesh 2
      // gets material 1. Empty lists were skipped above, so size() - 1 cannot wrap round.
      const Material* m = r->sharedMaterials[std::min<size_t>(i, r->sharedMaterials.size() - 1)].get();
      if (!m || !m->shader()) continue;
      GpuProgram* p = gpu.ProgramFor(*m->shader(), VariantOf(*m));
      if (!p) continue;
      const int order = materialOrder.emplace(m, static_cast<int>(materialOrder.size())).first->second;
      const DrawItem item{mesh, filter->mesh->GetSubMesh(i), m, order, p, model, normalMatrix, distance};
      (m->blend == BlendMode::Opaque ? opaque : transparent).push_back(item);
    }
  }

  // Opaque draws go front to back, so that what they hide fails the depth test before it is shaded;
  // draws at about the same distance (within a fifth) are grouped by program and material instead,
  // which saves state changes where the order hardly changes what is hidden. The order is the same
  // every run (no addresses in it): surfaces that share a plane show the same one.
  auto band = [](float d) { return static_cast<int>(std::floor(std::log2(std::max(d, 1.0f)) * 4.0f)); };
  // band takes four steps per doubling of distance: 10 and 11 both fall in band 13, 12 falls in
  // band 14, and anything nearer than 1 in band 0. Full ties keep the order in which the items
  // were collected.
  std::stable_sort(opaque.begin(), opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
    const int ba = band(a.distance), bb = band(b.distance);
    if (ba != bb) return ba < bb;
    if (a.program != b.program) return a.program->id < b.program->id;
    if (a.materialOrder != b.materialOrder) return a.materialOrder < b.materialOrder;
    return a.distance < b.distance;
  });
  const GpuProgram* boundProgram = nullptr;
  const Material* boundMaterial = nullptr;
  for (const DrawItem& it : opaque) {
    if (it.program != boundProgram) {
      glUseProgram(it.program->id);
      SetSceneUniforms(*it.program);
      boundProgram = it.program;
      // Material values live in the program they were sent to, so a newly bound program must be
      // given its material whatever was bound before.
      boundMaterial = nullptr;
    }
    if (it.material != boundMaterial) {
      BindMaterial(*it.program, *it.material);
      boundMaterial = it.material;
    }
    DrawMesh(it, stats);
    // Testing for 0 first also guards the remainder. queued runs on across frames: with flushEvery
    // 50 and 70 opaque draws a frame, the first flushes fall after draw 50 of one frame and draw
    // 30 of the next.
    if (flushEvery > 0 && ++queued % flushEvery == 0) glFlush();
  }

  // Coming after the opaque meshes, the sky is spared every pixel they cover by the depth test.
  if (drawSky) DrawSky(*sky, stats);
  DrawShadows(stats);

  std::stable_sort(transparent.begin(), transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  glDisable(GL_CULL_FACE);
  for (const DrawItem& it : transparent) {
    ApplyBlend(it.material->blend);
    glUseProgram(it.program->id);
    SetSceneUniforms(*it.program);
    BindMaterial(*it.program, *it.material);
    DrawMesh(it, stats);
  }
  DrawEffects(stats);
  ApplyBlend(BlendMode::Opaque);
  glBindVertexArray(0);
}

void ScenePass::DrawMesh(const DrawItem& it, RenderStats& stats) {
  glUniformMatrix4fv(it.program->Loc("uModel"), 1, GL_FALSE, &it.model[0][0]);
  glUniformMatrix3fv(it.program->Loc("uNormalMatrix"), 1, GL_FALSE, &it.normalMatrix[0][0]);
  glBindVertexArray(it.mesh->vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(it.sub.indexStart * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(it.sub.indexCount / 3);
}

void ScenePass::DrawSky(const Material& sky, RenderStats& stats) {
  GpuProgram* p = gpu.ProgramFor(*sky.shader());
  if (!p) return;
  glUseProgram(p->id);
  SetSceneUniforms(*p);
  BindMaterial(*p, sky);
  if (GLint l = p->Loc("uFogColor"); l >= 0) glUniform4fv(l, 1, &scene.fogColor.x);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // The built-in sky makes its three corners from gl_VertexID alone, but a core profile still
  // needs some vertex array bound to draw.
  glBindVertexArray(gpu.emptyVao());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  ++stats.triangles;
}

void ScenePass::DrawShadows(RenderStats& stats) {
  const auto& shadows = LiveList<FakeShadow>::All();
  if (shadows.empty()) return;
  GpuProgram* p = gpu.Program("shadow", builtin::kShadowVertex, builtin::kShadowFragment.c_str());
  if (!p) return;
  glUseProgram(p->id);
  SetSceneUniforms(*p);
  ApplyBlend(BlendMode::Transparent);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // A quad in the plane of the ground would fight it for the depth test in patches; the negative
  // offset pulls the quad's depth towards the viewer.
  glPolygonOffset(-1, -4);
  glBindVertexArray(quadVao);
  for (FakeShadow* s : shadows) {
    if (!s->isActiveAndEnabled()) continue;
    const glm::mat4 model = s->GroundMatrix();
    glUniformMatrix4fv(p->Loc("uModel"), 1, GL_FALSE, &model[0][0]);
    glUniform2f(p->Loc("uSize"), s->size.x, s->size.y);
    // The shader divides by the softness, so 0 is raised to 0.01.
    glUniform1f(p->Loc("uSoftness"), std::max(0.01f, s->softness));
    glUniform1f(p->Loc("uOpacity"), s->opacity);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++stats.drawCalls;
    stats.triangles += 2;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  ApplyBlend(BlendMode::Opaque);
}

// Streams the trails and then the particle systems through the one fx list: quad adds six
// vertices, and flush uploads the list, draws it as one batch and empties it. Each emitter gets a
// batch of its own, because blend mode and texture may differ from one to the next.
void ScenePass::DrawEffects(RenderStats& stats) {
  const auto& systems = LiveList<ParticleSystem>::All();
  const auto& trails = LiveList<TrailRenderer>::All();
  if (systems.empty() && trails.empty()) return;
  GpuProgram* p = gpu.Program("particles", builtin::kParticleVertex, builtin::kParticleFragment.c_str());
  if (!p) return;
  glUseProgram(p->id);
  SetSceneUniforms(*p);
  // Must follow SetSceneUniforms, which stores the linear fog colour under the same name.
  glUniform4fv(p->Loc("uFogColor"), 1, &scene.fogColorSrgb.x);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(fxVao);
  // A vertex array does not remember the GL_ARRAY_BUFFER binding, and glBufferData in flush writes
  // to whatever is bound there.
  glBindBuffer(GL_ARRAY_BUFFER, fxVbo);
  auto flush = [&](bool additive, float shape, GLuint texture) {
    if (fx.empty()) return;
    ApplyBlend(additive ? BlendMode::Additive : BlendMode::Transparent);
    glUniform1f(p->Loc("uAdditive"), additive ? 1.0f : 0.0f);
    glUniform1f(p->Loc("uShape"), shape);
    glUniform1f(p->Loc("uHasTexture"), texture ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : gpu.white());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fx.size() * sizeof(FxVertex)), fx.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fx.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(fx.size() / 3);
    fx.clear();
  };
  auto quad = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                  const glm::vec4& ca, const glm::vec4& cb, const glm::vec4& cc, const glm::vec4& cd,
                  glm::vec2 uva, glm::vec2 uvb, glm::vec2 uvc, glm::vec2 uvd) {
    fx.push_back({a, uva, ca});
    fx.push_back({b, uvb, cb});
    fx.push_back({c, uvc, cc});
    fx.push_back({a, uva, ca});
    fx.push_back({c, uvc, cc});
    fx.push_back({d, uvd, cd});
  };

  std::vector<TrailRenderer::Point> pts;
  for (const TrailRenderer* t : trails) {
    if (!t->isActiveAndEnabled() || t->Points().empty()) continue;
    pts.assign(t->Points().begin(), t->Points().end());
    // Joins the trail up to where its head is now. A head that has hardly moved from the last
    // point is left out, as it would add a segment too short to have a direction.
    if (glm::distance(pts.back().position, t->Head().position) > 1e-4f) pts.push_back(t->Head());
    if (pts.size() < 2) continue;
    const double newest = t->Head().birth;
    // Unit vector across the ribbon at point i, square to both the trail and the line of sight, so
    // the ribbon faces the camera. The trail's direction comes from the neighbours on both sides,
    // or from one at an end. Where the two lines coincide there is no such vector, and the
    // camera's right is used.
    auto side = [&](size_t i) {
      const glm::vec3 a = pts[i > 0 ? i - 1 : i].position, b = pts[i + 1 < pts.size() ? i + 1 : i].position;
      glm::vec3 dir = b - a;
      glm::vec3 s = glm::cross(dir, pts[i].position - cameraPos);
      const float len = glm::length(s);
      return len > 1e-6f ? s / len : cameraRight;
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      // 0 at the head, 1 at the end of the trail's life.
      auto life = [&](size_t k) {
        return t->time > 0 ? std::clamp(static_cast<float>((newest - pts[k].birth) / t->time), 0.0f, 1.0f) : 0.0f;
      };
      const float la = life(i), lb = life(i + 1);
      const float wa = glm::mix(t->startWidth, t->endWidth, la) * 0.5f, wb = glm::mix(t->startWidth, t->endWidth, lb) * 0.5f;
      const glm::vec4 ca = glm::mix(t->startColor, t->endColor, la), cb = glm::mix(t->startColor, t->endColor, lb);
      // Point i + 1 gets the same offset here as when it starts the next segment, so neighbouring
      // quads share an edge without gaps.
      const glm::vec3 sa = side(i) * wa, sb = side(i + 1) * wb;
      quad(pts[i].position - sa, pts[i + 1].position - sb, pts[i + 1].position + sb, pts[i].position + sa, ca, cb, cb,
           ca, {la, 0}, {lb, 0}, {lb, 1}, {la, 1});
    }
    flush(t->additive, 1.0f, 0);
  }

  auto toWorldOf = [](const ParticleSystem& s) {
    return s.simulationSpace == ParticleSystem::Space::Local ? RenderMatrixOf(*s.gameObject()) : glm::mat4(1.0f);
  };
  // The share of the screen a blended puff covers, 0 when the near fade hides it.
  auto shareOf = [&](const glm::vec3& c, float half) {
    const float depth = glm::dot(c - cameraPos, cameraForward);
    if (ParticleNearFade(depth, half) <= 0) return 0.0f;
    // Puff height over view height, the halves cancelling. Half size 1 at depth 10 with a tangent
    // of 0.577 covers 0.173 of the height; at aspect 1.78 that is 0.097 of the width, a share of
    // about 0.017. Each side is capped at the full screen.
    const float tall = half / (depth * tanHalfFovY);
    return std::min(tall, 1.0f) * std::min(tall / viewAspect, 1.0f);
  };
  float shareLimit = std::numeric_limits<float>::infinity();
  // The limit is worked out from the puffs of all blended systems together, so they are measured
  // in a pass of their own before the first is drawn.
  if (blendedScreens > 0) {
    std::vector<float> shares;
    for (const ParticleSystem* s : systems) {
      if (s->additive || !s->isActiveAndEnabled()) continue;
      const glm::mat4 toWorld = toWorldOf(*s);
      for (const auto& pt : s->Particles())
        if (const float share = shareOf(glm::vec3(toWorld * glm::vec4(pt.position, 1.0f)), s->SizeOf(pt) * 0.5f); share > 0)
          shares.push_back(share);
    }
    shareLimit = BlendedShareLimit(std::move(shares), blendedScreens);
  }

  for (const ParticleSystem* s : systems) {
    if (!s->isActiveAndEnabled() || s->Particles().empty()) continue;
    const glm::mat4 toWorld = toWorldOf(*s);
    // Smoke drawn back to front looks right; fire and sparks are additive and need no order.
    std::vector<const ParticleSystem::Particle*> order;
    order.reserve(s->Particles().size());
    for (const auto& pt : s->Particles()) order.push_back(&pt);
    if (!s->additive)
      std::sort(order.begin(), order.end(), [&](auto* a, auto* b) {
        return glm::distance(glm::vec3(toWorld * glm::vec4(a->position, 1)), cameraPos) >
               glm::distance(glm::vec3(toWorld * glm::vec4(b->position, 1)), cameraPos);
      });
    for (const ParticleSystem::Particle* pt : order) {
      const glm::vec3 c = glm::vec3(toWorld * glm::vec4(pt->position, 1.0f));
      const float half = s->SizeOf(*pt) * 0.5f;
      glm::vec4 col = s->ColorOf(*pt);
      if (!s->additive) {
        // A puff the camera comes up to fades out before it fills the view: a flat veil over the whole
        // screen looks wrong and costs a screen of blended pixels per puff on a software rasteriser.
        const float depth = glm::dot(c - cameraPos, cameraForward);
        col.a *= ParticleNearFade(depth, half);
        if (col.a > 0 && shareLimit < std::numeric_limits<float>::infinity())
          col.a *= BlendedShareFade(shareOf(c, half), shareLimit);
        if (col.a <= 0) continue;
      }
      glm::vec3 r = cameraRight * half, u = cameraUp * half;
      if (s->stretch > 0) {
        const glm::vec3 vel = glm::mat3(toWorld) * pt->velocity;
        const glm::vec3 along = vel * s->stretch * 0.5f;
        const glm::vec3 view = glm::normalize(c - cameraPos);
        glm::vec3 across = glm::cross(vel, view);
        // A puff at rest or flying along the line of sight has no sideways axis and stays a plain
        // billboard. The test also keeps zero vectors away from the normalising below.
        if (glm::length(across) > 1e-5f) {
          r = glm::normalize(across) * half;
          // The stretch is added to the puff's own half size: speed 10, stretch 0.1 and size 0.2
          // give 0.5 + 0.1 = 0.6 each way, so a streak 1.2 long and 0.2 wide.
          u = along + glm::normalize(along) * half;
        }
      }
      quad(c - r - u, c + r - u, c + r + u, c - r + u, col, col, col, col, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
    // With no texture the shader shapes the puff with its own round falloff.
    flush(s->additive, 0.0f, gpu.TextureFor(s->texture));
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace td
