#pragma once
// What a car's procedural model is built from: a side profile and a few dimensions, authored per car
// in its content file. Lengths in metres; x runs along the car (+x towards the nose), y up from the
// ground, z across (+z to the car's left). The model faces +z in the scene, so the builder maps
// profile x to scene z.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace td {

struct CarModelDescription {
  // Outline of the body seen from the side as (x, y) points, counter-clockwise, starting with the
  // sill line from the rear to the front (points 0 and 1); the builder cuts the wheel arches into it.
  std::vector<glm::vec2> profile;
  // Segments of the profile that are glass (i: from point i to point i + 1): windscreen, rear window.
  std::vector<int> glassSegments;
  // The side glass, a polygon inside the profile.
  std::vector<glm::vec2> windows;
  float width = 1.8f;          // body width at the sills
  float roofWidth = 1.3f;      // width at the top of the profile (the greenhouse tapers in)
  float bevel = 0.06f;         // rounding of the body edges
  float wheelRadius = 0.33f;
  float wheelWidth = 0.24f;
  float frontAxle = 1.3f;      // x of the front wheel centres
  float rearAxle = -1.3f;      // x of the rear wheel centres
  float track = 1.56f;         // distance between the left and right wheel centres
  struct Spoiler {
    float x = 0;       // where the wing sits along the car
    float height = 0;  // top of the wing above the ground
    float chord = 0;   // front-to-back depth of the wing
  };
  std::optional<Spoiler> spoiler;
  // A darker band along the sides, between two heights above the ground; it stays whatever the paint.
  struct Stripe {
    float bottom = 0, top = 0;
    glm::vec4 color{0, 0, 0, 1};
  };
  std::optional<Stripe> stripe;
  // Exhaust tips, in the model's local space (scene axes: x across, y up, z forward).
  std::vector<glm::vec3> nitroPositions;
};

// The height of the outline's top edge above a point along the car (0 outside it).
float ProfileTopAt(const std::vector<glm::vec2>& outline, float x);
// How far forward (or, with `back`, backward) the outline reaches at a height.
float ProfileFaceAt(const std::vector<glm::vec2>& outline, float y, bool back);
// The wheel arch cut around an axle clears the top of the body by at least this much, anywhere
// along the arch; negative when the arch would break through the hood or the deck.
float ArchClearance(const CarModelDescription& d, float axle);
// How far the arch reaches beyond the tyre.
constexpr float kArchGap = 0.05f;

}  // namespace td
