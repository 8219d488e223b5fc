#pragma once
// An off-screen colour target a camera renders into (car thumbnails). The description lives here;
// the renderer creates the GPU target on first use and frees it on Release() or when the last
// shared_ptr goes. Read the pixels back with Renderer::ReadPixels.
#include <memory>

namespace td {

class RenderTexture {
 public:
  RenderTexture(int width, int height, int antiAliasing = 1) : width(width), height(height), antiAliasing(antiAliasing) {}
  const int width;
  const int height;
  const int antiAliasing;  // samples per pixel: 1 (off), 2, 4 or 8
  bool depth = true;

  // Frees the GPU memory; the next render creates it again.
  void Release() { ++releaseCount; }
  // Whether the GPU target currently exists (kept by the renderer).
  bool IsCreated() const { return created; }

 private:
  friend class GpuResources;
  unsigned releaseCount = 0;
  bool created = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace td
