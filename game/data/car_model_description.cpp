/*
 * Measures a car's side outline by intersecting its edges with a vertical or horizontal line.
 * ArchClearance builds on ProfileTopAt to compare the wheel arch with the body above it.
 */
#include "game/data/car_model_description.h"

#include <algorithm>
#include <cmath>

namespace td {

float ProfileTopAt(const std::vector<glm::vec2>& outline, float x) {
  float top = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Skips edges wholly to one side, and vertical ones, which would divide by zero. For (0, 1) to
    // (2, 2) at x = 1, t is 0.5 and the height 1.5.
    if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
    const float t = (x - a.x) / (b.x - a.x);
    top = std::max(top, a.y + (b.y - a.y) * t);
  }
  return top;
}

float ProfileFaceAt(const std::vector<glm::vec2>& outline, float y, bool back) {
  // This start value is returned unchanged when no edge crosses the height.
  float z = back ? 1e9f : -1e9f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
    const float cz = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    z = back ? std::min(z, cz) : std::max(z, cz);
  }
  return z;
}

float ArchClearance(const CarModelDescription& d, float axle) {
  const float r = d.wheelRadius + kArchGap;
  float clearance = 1e9f;
  // Samples 21 points across the arch. With a radius of 0.33, r is 0.38 and the arch peaks at 0.71
  // over the axle.
  for (int k = -10; k <= 10; ++k) {
    const float dx = r * static_cast<float>(k) / 10.0f;
    const float archTop = d.wheelRadius + std::sqrt(std::max(0.0f, r * r - dx * dx));
    clearance = std::min(clearance, ProfileTopAt(d.profile, axle + dx) - archTop);
  }
  return clearance;
}

}  // namespace td
