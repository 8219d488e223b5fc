#pragma once
// A ribbon left behind a moving object (tyre streaks, light trails). Points are recorded every frame
// the object has moved at least minVertexDistance and fade out after `time` seconds of game time.
// Enabling the component starts a fresh trail at the current position.
#include <deque>
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

class TrailRenderer : public Component {
 public:
  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.2f, endWidth = 0.0f;       // metres, at the head and the tail
  glm::vec4 startColor{1.0f}, endColor{1, 1, 1, 0};  // sRGB, straight alpha
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool additive = false;

  struct Point {
    glm::vec3 position;
    double birth;  // game time
  };
  // Oldest first; the last point is the head and follows the object.
  const std::deque<Point>& Points() const { return points; }
  void Clear() { points.clear(); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::deque<Point> points;
};

}  // namespace td
