/*
 * Answers sub-mesh and bounds queries on a mesh and joins another mesh onto it, keeping vertices,
 * indices and sub-mesh ranges in step.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace td {

SubMesh Mesh::GetSubMesh(int index) const {
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  return subMeshes.at(static_cast<size_t>(index));
}

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices[0].position, vertices[0].position};
  for (const Vertex& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, bool merge) {
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling; the
  // transform must therefore be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  // Writes out the implicit whole-list range first: 36 old indices become {0, 36}, so 36 appended
  // ones become {36, 36} and the old triangles stay drawn.
  if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
  const uint32_t start = static_cast<uint32_t>(indices.size());
  for (uint32_t i : other.indices) indices.push_back(base + i);
  const uint32_t added = static_cast<uint32_t>(indices.size()) - start;
  if (merge && !subMeshes.empty())
    subMeshes.back().indexCount += added;
  else
    subMeshes.push_back({start, added});
  ++version;
}

}  // namespace td
