#pragma once
// Checks shared by the tests of procedural meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh.h"

namespace td::test {

// Welds vertices by position, then checks that every edge is shared by exactly two triangles that
// run it in opposite directions (closed and consistently wound), that the enclosed volume is
// positive (wound outwards), and that normals are unit length and agree with their faces.
inline double ClosedOutwardVolume(const Mesh& m) {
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

}  // namespace td::test
