#pragma once
// Marks an object moved in FixedUpdate (every 0.02 s physics step) to be drawn between its last two
// physics poses, so it moves smoothly at any frame rate. Children follow. The pose drawn lags the
// simulated one by up to one step. Moving the object outside the physics step (a teleport) is drawn
// as it is, without a slide.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"

namespace td {

class InterpolatedTransform : public Component {
 public:
  // Called by the renderer after every physics step: the current pose becomes the previous one.
  void RecordStep();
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
  Pose previous, current;
  bool hasSteps = false;
};

// The world matrix an object is drawn with: its own, corrected by the nearest interpolated ancestor.
glm::mat4 RenderMatrixOf(const GameObject& object);

}  // namespace td
