#pragma once
// Draws the 3D scene as one camera sees it into the bound framebuffer: clear or sky, opaque meshes,
// fake shadows, transparent meshes back to front, particles and trails. Internal to the renderer.
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu_resources.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace td {

class Camera;
class Material;

class ScenePass {
 public:
  explicit ScenePass(GpuResources& gpu);
  ~ScenePass();
  void Draw(Camera& camera, glm::ivec2 viewport, RenderStats& stats);
  // At most this many screens of blended puffs (smoke) a frame, the nearest fading first (0: no limit).
  float blendedScreens = 0;
  // Software GL shades nothing until it is handed the queued draws: every this many opaque draws it
  // is, so its threads shade while the rest of the frame is queued (0: at the end of the frame).
  int flushEvery = 0;

 private:
  // One sub-mesh with its material, as the pass draws it.
  struct DrawItem {
    GpuMesh* mesh;
    SubMesh sub;
    const Material* material;
    int materialOrder;  // the material's first draw this frame
    GpuProgram* program;
    glm::mat4 model;
    glm::mat3 normalMatrix;
    float distance;  // from the camera to the middle of the mesh
  };
  void SetSceneUniforms(GpuProgram& p);
  void BindMaterial(GpuProgram& p, const Material& m);
  std::string VariantOf(const Material& m) const;
  void DrawMesh(const DrawItem& item, RenderStats& stats);
  void DrawSky(const Material& sky, RenderStats& stats);
  void DrawShadows(RenderStats& stats);
  void DrawEffects(RenderStats& stats);
  void ApplyBlend(BlendMode mode);

  GpuResources& gpu;
  std::string sceneDefines;  // this frame's, before each material's own
  unsigned stamp = 0;
  unsigned queued = 0;  // opaque draws since the last hand-over
  glm::mat4 viewProj{1.0f};
  glm::vec3 cameraPos{0.0f};
  glm::vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};
  float tanHalfFovY = 0.577f, viewAspect = 1;
  struct Scene {
    glm::vec3 sunDir, sunColor, ambientSky, ambientGround, skyTop, skyHorizon, skyGround;
    float sunSize;
    glm::vec4 fogColor, fogColorSrgb, fogParams;
    glm::vec4 lampRow, lampColor;
    float lampLastZ;
    glm::vec3 paintAmbient;
  } scene{};
  GLuint quadVao = 0, quadVbo = 0;   // the unit ground quad of fake shadows
  GLuint fxVao = 0, fxVbo = 0;       // streamed particle and trail vertices
  struct FxVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  std::vector<FxVertex> fx;
  std::vector<DrawItem> opaque, transparent;  // this frame's, kept to reuse their memory
  std::unordered_map<const Material*, int> materialOrder;
};

}  // namespace td
