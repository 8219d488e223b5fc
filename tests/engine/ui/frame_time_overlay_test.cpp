// The GL renderer's name as the frame-time overlay shows it beside the profile.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/frame_time_overlay.h"

namespace td {
namespace {

TEST(FrameTimeOverlayName, KeepsTheNameAndDropsTheDetail) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "llvmpipe"},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "NVIDIA GeForce RTX 3060"},
      {"AMD Radeon RX 6800 XT (navi21, LLVM 15.0.7, DRM 3.49)", "AMD Radeon RX 6800 XT"},
      {"Mali-G78", "Mali-G78"},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Mesa Intel(R) UHD Graphics 620"},
      {"Virtual Accelerated Graphics Renderer 4000 Pro", ""},
      {"", ""},
  };
  for (const auto& [gl, shown] : cases) EXPECT_EQ(ShortRendererName(gl), shown) << gl;
}

}  // namespace
}  // namespace td
