#pragma once
// Switches the scenery's stretches of street on and off for the main camera: a stretch that lies
// wholly outside the camera's view, or whose nearest point is beyond the fog's end (or the far plane
// without fog), cannot be seen, so it is not drawn. Lives on the scenery's root; the scenery builder
// registers the stretches. Without a GPU nothing is drawn, and the stretches are left as they are.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"

namespace td {

class Camera;

class SceneryCuller : public Component {
 public:
  struct Stretch {
    Ref<GameObject> object;
    Bounds bounds;  // world extent of everything under the object
  };

  void Add(GameObject* object, const Bounds& bounds) { stretches.push_back({Ref<GameObject>(object), bounds}); }
  const std::vector<Stretch>& all() const { return stretches; }

  // Every frame that draws, after the camera rig placed the camera and the race widened its view.
  void LateUpdate() override;
  // Shows the stretches `camera` can see in a picture of aspect `aspect` and hides the others.
  void Cull(const Camera& camera, float aspect);
  int executionOrder() const override { return 10002; }

  // Whether anything inside `bounds` can show in `camera`'s picture (window aspect `aspect`).
  static bool CanSee(const Camera& camera, float aspect, const Bounds& bounds);

 private:
  std::vector<Stretch> stretches;
};

}  // namespace td
