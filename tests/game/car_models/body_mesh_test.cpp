/*
 * Checks the body mesh and the side profile, the mesh by its enclosed volume against its bounding
 * box and the profile by the points left after a wheel arch is cut.
 */
#include <gtest/gtest.h>

#include "game/car_models/body_mesh.h"
#include "tests/support/mesh_checks.h"

namespace td::test {
namespace {

TEST(BodyMesh, CoupeIsClosedWoundOutwardsAndFillsMostOfItsBox) {
  MeshPtr m = BuildBodyMesh(BodyProfile::Coupe());
  ASSERT_FALSE(m->indices.empty());
  const double volume = ClosedOutwardVolume(*m);
  // A car body fills a good part of its bounding box, less than all of it.
  const glm::vec3 s = m->bounds().size();
  EXPECT_GT(volume, 0.45 * s.x * s.y * s.z);
  EXPECT_LT(volume, 0.9 * s.x * s.y * s.z);
}

TEST(BodyProfile, WheelArchCutsTheBottomAndGlassStaysOnItsSegment) {
  BodyProfile p;
  p.outline = {{-2, 0.2f}, {2, 0.2f}, {2, 0.8f}, {0.5f, 0.9f}, {-0.5f, 1.3f}, {-2, 0.9f}};
  p.glassSegments = {3};  // the windscreen, from (0.5, 0.9) to (-0.5, 1.3)
  ASSERT_TRUE(p.AddWheelArch(1.0f, 0.4f, 6));
  // Six arch segments bring seven points, 6 + 7 = 13. They go into the bottom edge, ahead of the
  // glass, so glass index 3 has to move to 10.
  EXPECT_EQ(p.outline.size(), 13u);
  float top = 0;
  for (const glm::vec2& q : p.outline)
    if (q.x > 0.55f && q.x < 1.45f) top = std::max(top, q.y);
  EXPECT_NEAR(top, 0.6f, 1e-4f) << "the arch rises to its radius above the bottom";
  const glm::vec2 a = p.outline[static_cast<size_t>(p.glassSegments[0])];
  const glm::vec2 b = p.outline[static_cast<size_t>(p.glassSegments[0]) + 1];
  EXPECT_EQ(a, glm::vec2(0.5f, 0.9f));
  EXPECT_EQ(b, glm::vec2(-0.5f, 1.3f));

  const auto before = p.outline;
  // The arch would reach 1.8 + 0.4 = 2.2, past the bottom's end at 2. A refused arch must leave
  // the outline as it was.
  EXPECT_FALSE(p.AddWheelArch(1.8f, 0.4f)) << "sticks out past the end of the bottom";
  EXPECT_EQ(p.outline, before);
}

}  // namespace
}  // namespace td::test
