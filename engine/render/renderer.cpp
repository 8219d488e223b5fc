#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/scene_pass.h"

namespace td {
namespace {

constexpr int kScreenSamples = 4;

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
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = b->pixels.data() + y * row;
    uint8_t* c = b->pixels.data() + (h - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, c, row);
    std::memcpy(c, tmp.data(), row);
  }
  return b;
}

}  // namespace

Renderer::Renderer(bool hasGl) {
  if (!hasGl) return;
  gpu = std::make_unique<GpuResources>();
  scenePass = std::make_unique<ScenePass>(*gpu);
  overlayPass = std::make_unique<OverlayPass>(*gpu);
}

Renderer::~Renderer() {
  overlayPass.reset();
  scenePass.reset();
  gpu.reset();
}

Renderer* Renderer::Get() { return Engine::Exists() ? Engine::Current().GetSystem<Renderer>() : nullptr; }

void Renderer::SubmitOverlay(const DrawList& list) {
  overlay = list;
  overlayPending = true;
}

void Renderer::FixedStep(float) {
  for (InterpolatedTransform* t : LiveList<InterpolatedTransform>::All()) t->RecordStep();
}

void Renderer::DrawCamera(Camera& camera) {
  ++frameStats.cameras;
  const RenderTexturePtr& target = camera.targetTexture;
  if (target) {
    const int samples = camera.allowMSAA ? std::max(1, target->antiAliasing) : 1;
    GpuTarget* t = gpu->TargetFor(target, target->width, target->height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, t->DrawFbo());
    scenePass->Draw(camera, {t->width, t->height}, frameStats);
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

void Renderer::RenderCamera(Camera& camera) {
  if (!gpu) return;
  DrawCamera(camera);
}

void Renderer::Render() {
  frameStats = {};
  if (gpu) {
    std::vector<Camera*> cameras;
    for (Camera* c : LiveList<Camera>::All())
      if (c->isActiveAndEnabled()) cameras.push_back(c);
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
    GpuTarget* screenBuffer = msaa ? gpu->TargetFor(nullptr, screen.x, screen.y, kScreenSamples) : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer ? screenBuffer->msaaFbo : 0);
    if (!any) {
      glViewport(0, 0, screen.x, screen.y);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : cameras) {
      if (c->targetTexture) continue;
      ++frameStats.cameras;
      scenePass->Draw(*c, screen, frameStats);
    }
    if (screenBuffer) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screenBuffer->msaaFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (overlayPending) overlayPass->Draw(overlay, screen, frameStats);
  } else if (overlayPending) {
    frameStats.overlayCommands = static_cast<int>(overlay.commands.size());
  }
  overlayPending = false;
  lastStats = frameStats;
}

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
