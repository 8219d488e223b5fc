/*
 * Puts a framed board on two posts on both sides of the strip for each label. The label's place in
 * the list sets both its distance and its row in the shared texture, so the two stay in step.
 */
#include "game/scenes/scenery/distance_boards.h"

#include <string>
#include <vector>

#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/scenery_textures.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td::DistanceBoards {
namespace {

const std::vector<std::string> kLabels = {"1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1 MILE"};
// An eighth of a mile in race length units (a race of 1000 is the mile).
constexpr int kEighth = 125;

}  // namespace

Texture Faces() {
  static const Texture faces =
      SceneryTextures::Panels(kLabels, {{250, 204, 30, 255}}, {18, 18, 20, 255}, 256, 128, {18, 18, 20, 255});
  return faces;
}

void Build(const SceneryMaterials& m, MeshBatch& batch) {
  using namespace strip_layout;
  const float rows = static_cast<float>(kLabels.size());
  for (size_t i = 0; i < kLabels.size(); ++i) {
    // The second label, "1/4", stands at FinishZ(250) and the eighth at FinishZ(1000).
    const float z = FinishZ(kEighth * static_cast<int>(i + 1));
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * 7.5f;
      if (InFinishClearing(x, z)) continue;
      // The fourth of eight labels reads v from 0.375 to 0.5.
      const glm::vec4 uv{0, static_cast<float>(i) / rows, 1, static_cast<float>(i + 1) / rows};
      // The frame's face is at 0.06, so 0.07 keeps the sign from sharing its plane.
      SceneryGeometry::Sign(batch.At(m.boards, z), {x, kSurfaceY + 2.9f, z + 0.07f}, {0, 0, 1}, {2.2f, 1.1f}, uv);
      Mesh& frame = batch.At(m.darkSteel, z);
      SceneryGeometry::Box(frame, {x, kSurfaceY + 2.3f, z}, {2.35f, 1.25f, 0.12f});
      for (float post : {-0.8f, 0.8f}) SceneryGeometry::Box(frame, {x + post, kSurfaceY, z - 0.1f}, {0.1f, 2.3f, 0.1f});
    }
  }
}

}  // namespace td::DistanceBoards
