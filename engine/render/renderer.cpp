/*
 * Drives a frame's drawing on the window and into render textures. Render draws off-screen cameras
 * first, then window cameras into the window or an intermediate buffer, which is scaled or
 * resolved onto the window before the overlay goes on top. The constructor picks the profile that
 * decides the buffer's size and sampling. Without GL the gpu pointer stays null, and the methods
 * that draw or read back test it before touching GL. Statistics gather in frameStats and are
 * published as lastStats when Render ends.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/scene_pass.h"

namespace td {
namespace {

// Samples per pixel of the window's intermediate buffer, used when a window camera allows
// multisampling and the scene is at full size.
constexpr int kScreenSamples = 2;

// Negative sizes become zero; the pixels start as transparent black.
std::shared_ptr<Bitmap> BlankBitmap(int w, int h) {
  auto b = std::make_shared<Bitmap>();
  b->width = std::max(0, w);
  b->height = std::max(0, h);
  b->pixels.assign(static_cast<size_t>(b->width) * b->height * 4, 0);
  return b;
}

// GL rows run bottom-up; a Bitmap holds the top row first.
std::shared_ptr<Bitmap> ReadBound(int w, int h) {
  auto b = BlankBitmap(w, h);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, b->pixels.data());
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in, so an odd height leaves its middle row alone: with 5 rows, 0
  // swaps with 4 and 1 with 3.
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = b->pixels.data() + y * row;
    uint8_t* c = b->pixels.data() + (h - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, c, row);
    std::memcpy(c, tmp.data(), row);
  }
  return b;
}

// The threads a software rasteriser shades with: Mesa's llvmpipe takes LP_NUM_THREADS, else one a core.
int SoftwareRasterThreads() {
  if (const char* set = std::getenv("LP_NUM_THREADS")) {
    // Text that is not a number gives 0 here and falls through to the core count, which may itself
    // be reported as 0, hence the floor of one thread.
    const int n = std::atoi(set);
    if (n > 0) return n;
  }
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

int SoftwareScenePixels(int rasterThreads) {
  // 3/4 of 1280x720 each way with four threads or more; fewer threads get fewer pixels, so that two
  // cores still hold the frame rate (the overlay and its text stay sharp at the window's size).
  if (rasterThreads >= 4) return 960 * 540;
  if (rasterThreads >= 2) return 720 * 405;
  return 640 * 360;
}

std::optional<RenderProfile> RenderProfileNamed(const std::string& name) {
  if (name == "auto") return RenderProfile::Automatic;
  if (name == "full") return RenderProfile::Full;
  if (name == "software") return RenderProfile::Software;
  return std::nullopt;
}

// The inverse of RenderProfileNamed; these strings must match the ones it accepts.
const char* NameOf(RenderProfile profile) {
  switch (profile) {
    case RenderProfile::Automatic: return "auto";
    case RenderProfile::Full: return "full";
    case RenderProfile::Software: return "software";
  }
  return "?";
}

Renderer::Renderer(bool hasGl, RenderProfile requested) {
  if (!hasGl) return;
  gpu = std::make_unique<GpuResources>();
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  glName = name ? name : "";
  const bool softwareGl = glName.find("llvmpipe") != std::string::npos || glName.find("softpipe") != std::string::npos ||
                          glName.find("SwiftShader") != std::string::npos;
  // An explicit request wins over detection, so the software profile can also be tried on a
  // hardware GPU and the full one on software GL.
  activeProfile = requested != RenderProfile::Automatic ? requested
                  : softwareGl                         ? RenderProfile::Software
                                                       : RenderProfile::Full;
  // A quarter fewer pixels in each direction nearly halves the cost of software GL; the overlay and
  // its text stay at full resolution.
  if (activeProfile == RenderProfile::Software) {
    resolutionScale = 0.75f;
    const int threads = SoftwareRasterThreads();
    maxScenePixels = SoftwareScenePixels(threads);
    // Logged only when the driver really is software, not when the profile was merely asked for.
    if (softwareGl)
      Log::Notice("Drawing with a software rasteriser (" + glName + ", " + std::to_string(threads) +
                  " threads): the 3D scene renders at 3/4 resolution, at most " + std::to_string(maxScenePixels) +
                  " pixels");
  }
  scenePass = std::make_unique<ScenePass>(*gpu);
  // Software GL: a camera driving through launch smoke would shade dozens of screens of it a frame,
  // and the rasteriser's threads would wait idle until the whole frame was queued.
  if (activeProfile == RenderProfile::Software) {
    scenePass->blendedScreens = 1.0f;
    scenePass->flushEvery = 16;
  }
  overlayPass = std::make_unique<OverlayPass>(*gpu);
}

// The passes were built on a reference to the GPU resources, so they go before it. The queries
// exist only if a frame was measured, so a headless renderer makes no GL call here; otherwise the
// context must still be current.
Renderer::~Renderer() {
  if (fragmentQueries[0]) glDeleteQueries(2, fragmentQueries);
  overlayPass.reset();
  scenePass.reset();
  gpu.reset();
}

Renderer* Renderer::Get() { return Engine::Exists() ? Engine::Current().GetSystem<Renderer>() : nullptr; }

// Takes a copy, so the caller may reuse its list at once.
void Renderer::SubmitOverlay(const DrawList& list) {
  overlay = list;
  overlayPending = true;
}

void Renderer::BeginFrame() {
  for (InterpolatedTransform* t : LiveList<InterpolatedTransform>::All()) t->SyncIfMoved();
}

void Renderer::FixedStep(float) {
  for (InterpolatedTransform* t : LiveList<InterpolatedTransform>::All()) t->RecordStep();
}

void Renderer::DrawCamera(Camera& camera) {
  ++frameStats.cameras;
  const RenderTexturePtr& target = camera.targetTexture;
  if (target) {
    // A camera that disallows multisampling overrides the texture's own setting, and values below
    // 1 count as off.
    const int samples = camera.allowMSAA ? std::max(1, target->antiAliasing) : 1;
    GpuTarget* t = gpu->TargetFor(target, target->width, target->height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, t->DrawFbo());
    scenePass->Draw(camera, {t->width, t->height}, frameStats);
    // A multisampled target is resolved into its plain framebuffer, the one ReadPixels reads.
    // Skipping this would leave the read-back without the new picture.
    if (t->msaaFbo) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, t->msaaFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->fbo);
      glBlitFramebuffer(0, 0, t->width, t->height, 0, 0, t->width, t->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    scenePass->Draw(camera, screen, frameStats);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Present(const GpuTarget& scene) {
  GpuProgram* p = gpu->Program("present", builtin::kPresentVertex, builtin::kPresentFragment);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  // Without the program nothing is drawn, but the window is already bound with its full viewport.
  if (!p) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(p->id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene.color);
  // Core GL needs a vertex array bound even though this draw sets up no attributes; the three
  // vertices make a single triangle.
  glBindVertexArray(gpu->emptyVao());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Depth testing is switched back on, while blending and culling stay off for whatever draws
  // next.
  glEnable(GL_DEPTH_TEST);
  ++frameStats.drawCalls;
  ++frameStats.triangles;
}

// Draws counted here are not published: only Render copies frameStats to lastStats, and it clears
// the counters first.
void Renderer::RenderCamera(Camera& camera) {
  if (!gpu) return;
  DrawCamera(camera);
}

int Renderer::gpuTextureCount() const { return gpu ? gpu->textureCount() : 0; }

// Runs once per frame and consumes the submitted overlay, even when there is no GPU.
void Renderer::Render() {
  frameStats = {};
  // The upload counter runs on across frames, so the frame's share is the difference taken at the
  // end.
  const long uploadsBefore = gpu ? gpu->textureUploads() : 0;
  if (gpu) {
    // Occlusion counts of every sample are desktop GL only (ES counts "any samples").
    const bool measure = measurePasses && !gpu->gles();
    if (measure && !fragmentQueries[0]) glGenQueries(2, fragmentQueries);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    std::vector<Camera*> cameras;
    for (Camera* c : LiveList<Camera>::All())
      if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Lower depth draws first and so ends up underneath; the stable sort keeps list order among
    // equal depths, which stops them swapping from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Off-screen cameras first, then every window camera into one (possibly multisampled) buffer.
    for (Camera* c : cameras)
      if (c->targetTexture) DrawCamera(*c);
    bool msaa = false, any = false;
    for (Camera* c : cameras)
      if (!c->targetTexture) {
        any = true;
        msaa = msaa || c->allowMSAA;
      }
    // Software GL shades every sample of a multisampled buffer: its profile draws single-sampled.
    // A reduced-resolution scene is scaled up to the window by the present pass.
    if (activeProfile == RenderProfile::Software) msaa = false;
    float scale = std::clamp(resolutionScale, 0.25f, 1.0f);
    const float screenPixels = static_cast<float>(screen.x) * static_cast<float>(screen.y);
    // The square root turns a pixel ratio into a ratio per side. For 1920x1080 and a limit of
    // 518400 it is 0.5, which beats a scale of 0.75 and gives 960x540. The 0.25 floor wins over
    // the limit, so a huge window may exceed it.
    if (maxScenePixels > 0 && screenPixels > 0)
      scale = std::max(0.25f, std::min(scale, std::sqrt(static_cast<float>(maxScenePixels) / screenPixels)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(screen) * scale + 0.5f), glm::ivec2(1));
    sceneSize = size;
    // A scaled scene goes through a single-sampled texture for Present, so multisampling applies
    // only at the window's own size. With neither, cameras draw straight into the window.
    const bool filtered = any && size != screen;
    GpuTarget* screenBuffer =
        filtered ? gpu->TargetFor(nullptr, size.x, size.y, 1)
                 : any && msaa ? gpu->TargetFor(nullptr, screen.x, screen.y, kScreenSamples) : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer ? screenBuffer->DrawFbo() : 0);
    // With no window camera to clear the window, last frame's picture would show behind the
    // overlay.
    if (!any) {
      glViewport(0, 0, screen.x, screen.y);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Counts only the window cameras: the off-screen ones are already drawn, though their time is
    // in sceneMs, and the present pass comes after the query ends.
    if (measure) glBeginQuery(GL_SAMPLES_PASSED, fragmentQueries[0]);
    for (Camera* c : cameras) {
      if (c->targetTexture) continue;
      ++frameStats.cameras;
      scenePass->Draw(*c, size, frameStats);
    }
    if (measure) glEndQuery(GL_SAMPLES_PASSED);
    // The scene is done: the rasteriser shades it while the overlay is queued.
    if (activeProfile == RenderProfile::Software) glFlush();
    if (filtered) {
      // Scaling needs the present shader, while a same-size multisampled buffer can be resolved by
      // a plain blit.
      Present(*screenBuffer);
    } else if (screenBuffer) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screenBuffer->msaaFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Waits for the GPU so that scene work still queued is not charged to the overlay's time.
    if (measure) glFinish();
    const Clock::time_point sceneDone = Clock::now();
    const std::clock_t cpuSceneDone = std::clock();
    // Only one samples-passed query may be active at a time, so the scene's has to end before this
    // one begins.
    if (measure) glBeginQuery(GL_SAMPLES_PASSED, fragmentQueries[1]);
    if (overlayPending) overlayPass->Draw(overlay, screen, frameStats);
    if (measure) {
      glEndQuery(GL_SAMPLES_PASSED);
      glFinish();
      const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
      const auto cpuMs = [](std::clock_t c) { return 1000.0 * static_cast<double>(c) / CLOCKS_PER_SEC; };
      frameStats.sceneMs = ms(sceneDone - start);
      frameStats.overlayMs = ms(Clock::now() - sceneDone);
      frameStats.sceneCpuMs = cpuMs(cpuSceneDone - cpuStart);
      frameStats.overlayCpuMs = cpuMs(std::clock() - cpuSceneDone);
      GLuint64 counts[2] = {0, 0};
      for (int i = 0; i < 2; ++i) glGetQueryObjectui64v(fragmentQueries[i], GL_QUERY_RESULT, &counts[i]);
      frameStats.sceneFragments = static_cast<long>(counts[0]);
      frameStats.overlayFragments = static_cast<long>(counts[1]);
    }
  } else if (overlayPending) {
    // Headless, the size of the submitted list is still reported though nothing is drawn.
    frameStats.overlayCommands = static_cast<int>(overlay.commands.size());
  }
  overlayPending = false;
  overlay.Clear();  // let go of its bitmaps: they are freed with their last reference
  if (gpu) frameStats.textureUploads = static_cast<int>(gpu->textureUploads() - uploadsBefore);
  lastStats = frameStats;
}

// No texture gives an empty bitmap; a texture without a GPU target gives transparent pixels of its
// size, so callers always get a valid pointer.
std::shared_ptr<Bitmap> Renderer::ReadPixels(const RenderTexturePtr& texture) {
  if (!texture) return BlankBitmap(0, 0);
  if (!gpu) return BlankBitmap(texture->width, texture->height);
  GpuTarget* t = gpu->FindTarget(*texture);
  if (!t) return BlankBitmap(texture->width, texture->height);
  glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  auto b = ReadBound(t->width, t->height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return b;
}

std::shared_ptr<Bitmap> Renderer::ReadScreen() {
  if (!gpu) return BlankBitmap(screen.x, screen.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (epoxy_is_desktop_gl()) glReadBuffer(GL_BACK);
  return ReadBound(screen.x, screen.y);
}

void Renderer::EndFrame() {
  if (gpu) gpu->Sweep();
}

}  // namespace td
