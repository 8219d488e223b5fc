#pragma once
// The renderer: an engine system that draws every enabled camera each frame (3D scene with sky, fog,
// meshes, shadows, particles and trails), then the 2D overlay the UI submitted, and reads pixels back
// from render textures and the window.
//
// How it spends its pixels is its profile. The full profile draws window cameras at full resolution
// with multisampling. The software profile, chosen by itself on software GL (Mesa's llvmpipe and the
// like, which shade every pixel and every sample on the CPU), draws the 3D scene at a reduced
// resolution scaled up under the sharp overlay, with no multisampling and no smoothing pass.
//
// Without a GL context (headless) it draws nothing and reads back transparent pixels of the asked
// size; everything else (components, particles, cameras) runs the same.
//
// Frame order: the UI fills its DrawList during LateFrame and calls SubmitOverlay; Render draws.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace td {

class Camera;
class GpuResources;
class ScenePass;
class OverlayPass;
struct GpuTarget;

enum class RenderProfile { Automatic, Full, Software };
// "full", "software" or "auto"; nullopt for anything else.
std::optional<RenderProfile> RenderProfileNamed(const std::string& name);
const char* NameOf(RenderProfile profile);
// The most pixels of 3D the software profile draws with this many raster threads.
int SoftwareScenePixels(int rasterThreads);

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int cameras = 0;
  int overlayCommands = 0;
  int overlayDrawCalls = 0;   // of drawCalls, the overlay's
  int64_t overlayPixels = 0;  // window pixels the overlay's quads cover (each layer counted), after skips and clips
  int textureUploads = 0;  // bitmaps sent to the GPU (new, or a new version)
  // Filled only while the renderer measures its passes (desktop GL; -1 where unknown): the wall time
  // from the start of the 3D pass to the end of its present, then the overlay's, each finished on the
  // GPU; the CPU time the process spent in each (all threads: a software rasteriser's too, so it
  // holds on a loaded machine); and the fragments that passed the depth test in the window's 3D
  // scene and in the overlay.
  double sceneMs = -1, overlayMs = -1, sceneCpuMs = -1, overlayCpuMs = -1;
  long sceneFragments = -1, overlayFragments = -1;
};

class Renderer : public EngineSystem {
 public:
  // `gpu`: a GL 3.3 core or GLES 3.0 context is current on this thread for the renderer's life.
  // `profile` Automatic: the software profile on software GL, else the full one.
  explicit Renderer(bool gpu, RenderProfile profile = RenderProfile::Automatic);
  ~Renderer() override;

  // The current engine's renderer, or nullptr when none was added.
  static Renderer* Get();

  bool hasGpu() const { return gpu != nullptr; }
  // The profile in use (Full when there is no GPU) and the GL renderer's name.
  RenderProfile profile() const { return activeProfile; }
  const std::string& glRenderer() const { return glName; }
  // The window's drawable size in pixels (the platform layer sets it every frame).
  void SetScreenSize(glm::ivec2 size) { screen = size; }
  glm::ivec2 screenSize() const { return screen; }

  // The overlay to draw over this frame's 3D scene (copied; a later call in the same frame
  // replaces it). Drawn once, then forgotten.
  void SubmitOverlay(const DrawList& list);

  // Renders one camera now into its target texture (or the window), outside the frame's pass.
  void RenderCamera(Camera& camera);
  // The pixels of a render texture, top row first (as a Bitmap holds them).
  std::shared_ptr<Bitmap> ReadPixels(const RenderTexturePtr& texture);
  // The window's back buffer as drawn so far this frame (screenshots), top row first.
  std::shared_ptr<Bitmap> ReadScreen();

  // Window cameras draw the 3D scene at this fraction of the window's resolution (0.25..1), scaled
  // up under the overlay, which stays sharp. The software profile starts lower, as its cost is per pixel.
  float resolutionScale = 1;
  // At most this many pixels of 3D for window cameras, whatever the window's size (0: no limit). The
  // software profile sets it by its raster threads (SoftwareScenePixels), so a bigger window costs no more in 3D.
  int maxScenePixels = 0;
  // The size window cameras were last drawn at.
  glm::ivec2 sceneResolution() const { return sceneSize; }

  // What the last frame drew.
  const RenderStats& stats() const { return lastStats; }
  // Benchmarks: split each frame's time and fragments between the 3D scene and the overlay. Waits for
  // the GPU between the two, so frames take a little longer than they would.
  bool measurePasses = false;
  // Bitmaps currently held on the GPU.
  int gpuTextureCount() const;

  void BeginFrame() override;
  void FixedStep(float dt) override;
  void Render() override;
  void EndFrame() override;
  int order() const override { return 100; }

 private:
  void DrawCamera(Camera& camera);
  // Puts an off-screen picture of the window cameras on the window, scaled.
  void Present(const GpuTarget& scene);
  std::unique_ptr<GpuResources> gpu;
  std::unique_ptr<ScenePass> scenePass;
  std::unique_ptr<OverlayPass> overlayPass;
  glm::ivec2 screen{1280, 720};
  glm::ivec2 sceneSize{0, 0};
  DrawList overlay;
  bool overlayPending = false;
  RenderProfile activeProfile = RenderProfile::Full;
  std::string glName;
  RenderStats frameStats, lastStats;
  unsigned fragmentQueries[2] = {0, 0};  // scene, overlay
};

}  // namespace td
