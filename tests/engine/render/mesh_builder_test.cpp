#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/body_mesh.h"
#include "engine/render/mesh_builder.h"

namespace td::test {
namespace {

// Welds vertices by position, then checks that every edge is shared by exactly two triangles that
// run it in opposite directions (closed and consistently wound), that the enclosed volume is
// positive (wound outwards), and that normals are unit length and agree with their faces.
double ClosedOutwardVolume(const Mesh& m) {
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> weld(m.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    const glm::vec3 p = m.vertices[i].position * 1e4f;
    auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    weld[i] = ids.emplace(key, static_cast<int>(ids.size())).first->second;
  }
  std::map<std::pair<int, int>, int> directed;
  double volume = 0;
  int badNormals = 0;
  EXPECT_EQ(m.indices.size() % 3, 0u);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
    const int a = weld[i0], b = weld[i1], c = weld[i2];
    if (a == b || b == c || a == c) continue;  // degenerate (poles): no edges, no area
    ++directed[{a, b}];
    ++directed[{b, c}];
    ++directed[{c, a}];
    const glm::vec3 p0 = m.vertices[i0].position, p1 = m.vertices[i1].position, p2 = m.vertices[i2].position;
    volume += glm::dot(p0, glm::cross(p1, p2)) / 6.0;
    const glm::vec3 face = glm::cross(p1 - p0, p2 - p0);
    if (glm::length(face) < 1e-10f) continue;
    for (uint32_t i : {i0, i1, i2})
      if (glm::dot(m.vertices[i].normal, face) <= 0) ++badNormals;
  }
  int unpaired = 0;
  for (const auto& [edge, count] : directed) {
    auto reverse = directed.find({edge.second, edge.first});
    if (count != 1 || reverse == directed.end() || reverse->second != 1) ++unpaired;
  }
  EXPECT_EQ(unpaired, 0) << "edges not shared by exactly two opposite triangles";
  EXPECT_EQ(badNormals, 0) << "vertex normals pointing away from their face";
  int notUnit = 0;
  for (const Vertex& v : m.vertices)
    if (std::abs(glm::length(v.normal) - 1.0f) > 1e-4f) ++notUnit;
  EXPECT_EQ(notUnit, 0) << "normals not of unit length";
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedWoundOutwardsWithUnitNormals) {
  const float pi = 3.14159265f;
  const float r = 0.2f;
  // Rounded box: the box minus the corners' and edges' lost material.
  const float roundedVolume = 2 * 1 * 3 - (8 - 4.0f / 3.0f * pi) * r * r * r -
                              (4 - pi) * r * r * ((2 - 2 * r) + (1 - 2 * r) + (3 - 2 * r));
  struct Case {
    const char* name;
    std::function<MeshPtr()> build;
    float volume;  // 0: a car body, judged against its bounding box
  };
  const Case cases[] = {
      {"box", [] { return MeshBuilder::Box({2, 1, 3}); }, 6},
      {"rounded box", [=] { return MeshBuilder::RoundedBox({2, 1, 3}, r, 5); }, roundedVolume},
      {"rounded box, radius clamped", [] { return MeshBuilder::RoundedBox({1, 1, 1}, 5, 4); }, 4.0f / 3.0f * pi * 0.125f},
      {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 0.3f, 48); }, pi * 0.25f * 0.3f},
      {"bevelled wheel", [] { return MeshBuilder::Cylinder(0.5f, 0.3f, 48, 0.05f, 4); }, pi * 0.25f * 0.3f * 0.96f},
      {"sphere", [] { return MeshBuilder::Sphere(1, 48, 32); }, 4.0f / 3.0f * pi},
      {"car body", [] { return BuildBodyMesh(BodyProfile::Coupe()); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshPtr m = c.build();
    ASSERT_FALSE(m->indices.empty());
    const double volume = ClosedOutwardVolume(*m);
    if (c.volume > 0) {
      EXPECT_NEAR(volume, c.volume, c.volume * 0.06) << "volume (negative: wound inwards)";
    } else {
      // A car body fills a good part of its bounding box, less than all of it.
      const glm::vec3 s = m->bounds().size();
      EXPECT_GT(volume, 0.45 * s.x * s.y * s.z);
      EXPECT_LT(volume, 0.9 * s.x * s.y * s.z);
    }
  }
}

TEST(BodyProfile, WheelArchCutsTheBottomAndGlassStaysOnItsSegment) {
  BodyProfile p;
  p.outline = {{-2, 0.2f}, {2, 0.2f}, {2, 0.8f}, {0.5f, 0.9f}, {-0.5f, 1.3f}, {-2, 0.9f}};
  p.glassSegments = {3};  // the windscreen, from (0.5, 0.9) to (-0.5, 1.3)
  ASSERT_TRUE(p.AddWheelArch(1.0f, 0.4f, 6));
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
  EXPECT_FALSE(p.AddWheelArch(1.8f, 0.4f)) << "sticks out past the end of the bottom";
  EXPECT_EQ(p.outline, before);
}

TEST(MeshBuilder, PlaneFacesUpAndCoversItsSize) {
  MeshPtr m = MeshBuilder::Plane({4, 10}, 3);
  EXPECT_EQ(m->triangleCount(), 18);
  const Bounds b = m->bounds();
  EXPECT_EQ(b.size(), glm::vec3(4, 0, 10));
  for (size_t t = 0; t < m->indices.size(); t += 3) {
    const glm::vec3 a = m->vertices[m->indices[t]].position, bb = m->vertices[m->indices[t + 1]].position,
                    c = m->vertices[m->indices[t + 2]].position;
    EXPECT_GT(glm::cross(bb - a, c - a).y, 0) << "triangle " << t / 3;
  }
}

TEST(MeshBuilder, AppendKeepsSubMeshesForMaterialSlots) {
  Mesh m;
  m.Append(*MeshBuilder::Box({1, 1, 1}));
  m.Append(*MeshBuilder::Sphere(0.5f, 8, 6), glm::mat4(1.0f));
  ASSERT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetSubMesh(0).indexCount, 36u);
  EXPECT_EQ(m.GetSubMesh(1).indexStart, 36u);
  EXPECT_EQ(m.GetSubMesh(0).indexCount + m.GetSubMesh(1).indexCount, m.indices.size());
}

}  // namespace
}  // namespace td::test
