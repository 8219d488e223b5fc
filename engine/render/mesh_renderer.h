#pragma once
// MeshFilter holds the mesh of an object; MeshRenderer draws it with one material per sub-mesh.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace td {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(MeshPtr mesh) : mesh(std::move(mesh)) {}
  MeshPtr mesh;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::vector<MaterialPtr> materials) : sharedMaterials(std::move(materials)) {}
  explicit MeshRenderer(MaterialPtr material) : sharedMaterials{std::move(material)} {}

  // Slot i draws sub-mesh i; a mesh with more sub-meshes than slots reuses the last slot.
  std::vector<MaterialPtr> sharedMaterials;

  MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  // This renderer's own copy of its first material, made on first use so that changing it does not
  // change other objects sharing the original.
  MaterialPtr material();

  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialPtr ownCopy;
};

}  // namespace td
