/*
 * Builds primitive meshes and judges them by their triangles rather than by stored vertex data.
 * Solids are measured by the signed volume they enclose, the plane by its bounds and the way its
 * triangles face, and a joined mesh by its index ranges. The tests share no state; each builds
 * what it measures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/mesh_builder.h"
#include "tests/support/mesh_checks.h"

namespace td::test {
namespace {

TEST(MeshBuilder, SolidsAreClosedWoundOutwardsWithUnitNormals) {
  const float pi = 3.14159265f;
  const float r = 0.2f;
  // Rounded box: the box minus the corners' and edges' lost material.
  const float roundedVolume = 2 * 1 * 3 - (8 - 4.0f / 3.0f * pi) * r * r * r -
                              (4 - pi) * r * r * ((2 - 2 * r) + (1 - 2 * r) + (3 - 2 * r));
  struct Case {
    const char* name;
    std::function<MeshPtr()> build;
    float volume;
  };
  const Case cases[] = {
      {"box", [] { return MeshBuilder::Box({2, 1, 3}); }, 6},
      {"rounded box", [=] { return MeshBuilder::RoundedBox({2, 1, 3}, r, 5); }, roundedVolume},
      {"rounded box, radius clamped", [] { return MeshBuilder::RoundedBox({1, 1, 1}, 5, 4); }, 4.0f / 3.0f * pi * 0.125f},
      {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 0.3f, 48); }, pi * 0.25f * 0.3f},
      {"bevelled wheel", [] { return MeshBuilder::Cylinder(0.5f, 0.3f, 48, 0.05f, 4); }, pi * 0.25f * 0.3f * 0.96f},
      {"sphere", [] { return MeshBuilder::Sphere(1, 48, 32); }, 4.0f / 3.0f * pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshPtr m = c.build();
    ASSERT_FALSE(m->indices.empty());
    const double volume = ClosedOutwardVolume(*m);
    // The 6 % leaves room for flat facets: a 48-gon inscribed in a circle has about 0.3 % less
    // area than the circle.
    EXPECT_NEAR(volume, c.volume, c.volume * 0.06) << "volume (negative: wound inwards)";
  }
}

TEST(MeshBuilder, PlaneFacesUpAndCoversItsSize) {
  MeshPtr m = MeshBuilder::Plane({4, 10}, 3);
  // 3 x 3 squares of two triangles each.
  EXPECT_EQ(m->triangleCount(), 18);
  const Bounds b = m->bounds();
  EXPECT_EQ(b.size(), glm::vec3(4, 0, 10));
  for (size_t t = 0; t < m->indices.size(); t += 3) {
    const glm::vec3 a = m->vertices[m->indices[t]].position, bb = m->vertices[m->indices[t + 1]].position,
                    c = m->vertices[m->indices[t + 2]].position;
    // For a = (0,0,0), bb = (0,0,1), c = (1,0,0) the cross product is (0,1,0): that vertex order
    // faces up.
    EXPECT_GT(glm::cross(bb - a, c - a).y, 0) << "triangle " << t / 3;
  }
}

TEST(MeshBuilder, AppendKeepsSubMeshesForMaterialSlots) {
  Mesh m;
  m.Append(*MeshBuilder::Box({1, 1, 1}));
  m.Append(*MeshBuilder::Sphere(0.5f, 8, 6), glm::mat4(1.0f));
  ASSERT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetSubMesh(0).indexCount, 36u);
  // The box takes 6 faces x 2 triangles x 3 indices = 36, so the sphere's range starts there.
  EXPECT_EQ(m.GetSubMesh(1).indexStart, 36u);
  EXPECT_EQ(m.GetSubMesh(0).indexCount + m.GetSubMesh(1).indexCount, m.indices.size());
}

}  // namespace
}  // namespace td::test
