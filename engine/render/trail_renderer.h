#pragma once
// A ribbon left behind a moving object (tyre streaks, light trails). A point is laid each time the
// object has moved minVertexDistance from the last one, and fades out after `time` seconds of game
// time; the ribbon runs from the oldest point to the object itself (the head). Enabling the
// component starts a fresh trail at the current position.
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
  // The laid points, oldest first.
  const std::deque<Point>& Points() const { return points; }
  // Where the object is now: the ribbon's newest end.
  const Point& Head() const { return head; }
  void Clear();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::deque<Point> points;
  Point head{};
  glm::vec3 lastLaid{0.0f};
  bool hasLaid = false;
};

}  // namespace td
