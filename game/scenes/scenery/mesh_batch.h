#pragma once
// Static scenery merged into one mesh per material and stretch of street, so the whole city draws in
// a few calls per stretch and the culler can drop the stretches the camera cannot see. A piece goes
// into the stretch its centre lies in. A finished batch can be emitted again and again (its meshes
// never change), drawn with other materials each time.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace td {

class SceneryCuller;

class MeshBatch {
 public:
  // Stretches are `length` long, from `fromZ` down to `toZ` (fromZ > toZ).
  MeshBatch(float fromZ, float toZ, float length);

  // The mesh to build into for this material, in the stretch of z.
  Mesh& At(const MaterialPtr& material, float z);
  // Adds a finished piece, moved by `transform`.
  void Add(const MaterialPtr& material, const Mesh& piece, const glm::mat4& transform);

  // What a group built with one material is drawn with.
  using DrawWith = std::function<MaterialPtr(const MaterialPtr& builtWith)>;

  // Creates "Stretch N" objects under `parent`, each with one child per material (named after it),
  // and hands each stretch and its extent to the culler. The objects share the batch's meshes; add
  // nothing more to a batch once it has been emitted.
  void Emit(GameObject* parent, SceneryCuller& culler, const DrawWith& drawWith);

 private:
  int StretchOf(float z) const;
  float fromZ, length;
  int count;
  // Per stretch, per material in the order first used (so draw order is stable).
  struct Group {
    MaterialPtr material;
    MeshPtr mesh;
  };
  std::vector<std::vector<Group>> stretches;
  std::vector<Bounds> extents;  // per stretch, worked out at the first Emit
};

// An object drawing `mesh` with `material`.
GameObject* CreateSolid(const std::string& name, MeshPtr mesh, MaterialPtr material, GameObject* parent);

}  // namespace td
