#pragma once
// Triangle meshes on the CPU. The renderer uploads a mesh the first time it is drawn and again after
// `version` changes; it forgets the GPU copy when the last shared_ptr to the mesh goes.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace td {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

// A range of indices drawn with one material slot of the renderer.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

class Mesh {
 public:
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles; (b - a) x (c - a) points to the front side
  // Empty: the whole index list is one sub-mesh (material slot 0).
  std::vector<SubMesh> subMeshes;
  uint32_t version = 0;  // bump after editing vertices or indices

  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh GetSubMesh(int index) const;
  Bounds bounds() const;
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // Adds `other`'s triangles (transformed) as a new sub-mesh, or into the last one when `merge` is set.
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f), bool merge = false);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace td
