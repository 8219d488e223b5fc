/*
 * Sorts scenery pieces by stretch of z and by material, joins each group into one mesh, then turns
 * the meshes into objects the culler can switch. Pieces enter through Add, or are built straight
 * into the mesh At returns. Emit measures the stretches on its first call and keeps the result, so
 * all building has to come before it; later calls make new objects around the same meshes.
 */
#include "game/scenes/scenery/mesh_batch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/scenes/scenery/scenery_culler.h"

namespace td {

// Rounds up so a partial last stretch still counts: from 10 to -95 in lengths of 50 gives 2.1,
// hence 3 stretches. A range shorter than one length still gets one.
MeshBatch::MeshBatch(float fromZ, float toZ, float length)
    : fromZ(fromZ), length(length), count(std::max(1, static_cast<int>(std::ceil((fromZ - toZ) / length)))) {
  stretches.resize(static_cast<size_t>(count));
}

int MeshBatch::StretchOf(float z) const {
  // Clamped, so pieces beyond either end join the first or last stretch instead of indexing
  // outside the vector.
  return std::clamp(static_cast<int>(std::floor((fromZ - z) / length)), 0, count - 1);
}

Mesh& MeshBatch::At(const MaterialPtr& material, float z) {
  std::vector<Group>& groups = stretches[static_cast<size_t>(StretchOf(z))];
  auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.material == material; });
  if (it == groups.end()) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = material->name;
    groups.push_back({material, mesh});
    return *mesh;
  }
  return *it->mesh;
}

void MeshBatch::Add(const MaterialPtr& material, const Mesh& piece, const glm::mat4& transform) {
  const float z = (transform * glm::vec4(piece.bounds().center(), 1.0f)).z;
  Mesh& target = At(material, z);
  target.Append(piece, transform, true);
}

void MeshBatch::Emit(GameObject* parent, SceneryCuller& culler, const DrawWith& drawWith) {
  if (extents.empty()) {
    extents.resize(stretches.size());
    for (size_t i = 0; i < stretches.size(); ++i) {
      // Starts inside out, so the first mesh's bounds replace both corners.
      Bounds extent{glm::vec3(1e9f), glm::vec3(-1e9f)};
      for (Group& g : stretches[i]) {
        if (g.mesh->indices.empty()) continue;
        const Bounds b = g.mesh->bounds();
        extent.min = glm::min(extent.min, b.min);
        extent.max = glm::max(extent.max, b.max);
        g.mesh->subMeshes.clear();  // one draw for the whole group
      }
      extents[i] = extent;
    }
  }
  for (int i = 0; i < count; ++i) {
    const std::vector<Group>& groups = stretches[static_cast<size_t>(i)];
    if (groups.empty()) continue;
    GameObject* stretch = GameObject::Create("Stretch " + std::to_string(i), parent);
    for (const Group& g : groups) {
      if (g.mesh->indices.empty()) continue;
      // Asked again on every Emit; the object takes the name of the material returned here, not of
      // the one built with.
      const MaterialPtr material = drawWith(g.material);
      CreateSolid(material->name, g.mesh, material, stretch);
    }
    culler.Add(stretch, extents[static_cast<size_t>(i)]);
  }
}

GameObject* CreateSolid(const std::string& name, MeshPtr mesh, MaterialPtr material, GameObject* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<MeshFilter>(std::move(mesh));
  g->AddComponent<MeshRenderer>(std::move(material));
  return g;
}

}  // namespace td
