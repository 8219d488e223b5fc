#pragma once
// Marks an object moved in FixedUpdate (every 0.02 s physics step) to be drawn between its last two
// physics poses, so it moves smoothly at any frame rate. Children follow. The pose drawn lags the
// simulated one by up to one step. Moving the object outside the physics step (placing it, a
// teleport between frames) is drawn as it is, without a slide; code that jumps it inside FixedUpdate
// calls Teleport().
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"

namespace td {

class InterpolatedTransform : public Component {
 public:
  // Called by the renderer after every physics step: the current pose becomes the previous one.
  void RecordStep();
  // Called by the renderer at the start of every frame: a pose changed since the last step was set
  // from outside the physics step and is taken as it is.
  void SyncIfMoved();
  // Forget the previous pose: the next frames draw the object where it is now (after a jump).
  void Teleport();
  // The world matrix to draw this object with in the current frame.
  glm::mat4 RenderMatrix() const;
  // Maps this object's (or a descendant's) current world matrix to its drawn one.
  glm::mat4 Correction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
  };
  Pose Current() const;
  bool Moved() const;
  Pose previous, current;
};

// The world matrix an object is drawn with: its own, corrected by the nearest interpolated ancestor.
glm::mat4 RenderMatrixOf(const GameObject& object);

}  // namespace td
