#pragma once
// A car body built from its side silhouette: the outline (seen from the right) is swept across the
// car's width, its top edges rounded with a bevel, and closed by the two sides. The width follows a
// profile along the length, leans in above the belt line (the glasshouse), swells out over the
// wheels (the fenders) and tucks in below the shoulder, so the sides catch the light as curves.
// Curves get smooth normals; outline corners sharper than creaseDegrees stay crisp.
//
// Sub-mesh 0 is paint; sub-mesh 1 is glass (the outline segments listed in glassSegments, plus the
// side windows when a window outline is given). With a glass frame, those segments stay paint and
// carry a rounded pane inside a painted frame (the pillars round a rear window).
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace td {

struct BodyProfile {
  // The side silhouette as (z, y) points in metres (z forward, y up), a closed polygon.
  std::vector<glm::vec2> outline;
  // Half width along the length as (z, half width) points, sorted by z; held flat past the ends.
  std::vector<glm::vec2> halfWidth;
  float beltLine = 0.85f;   // height where the sides start leaning in
  float roofInset = 0.2f;   // how much narrower (each side) the top of the outline is than the belt
  float sillLine = 0.5f;    // height below which the sides tuck under
  float sillInset = 0.06f;  // how much narrower (each side) the bottom of the outline is
  float bevel = 0.05f;      // radius of the rounded top edges
  int bevelSegments = 3;
  float creaseDegrees = 28;
  // A fender standing out past the side over a wheel: strongest at `z`, fading over about `radius`
  // along the car, and above the shoulder (or above `top`, the arch's crown, when that is higher:
  // a low car's arch rises past its belt line) blending into the body.
  struct Flare {
    float z = 0, radius = 0.4f, amount = 0, top = 0;
  };
  std::vector<Flare> flares;
  float shoulderLine = 0;  // the sides' widest height; 0 puts it just under the belt line
  float sideTuck = 0;      // how much narrower (each side) the sides are at the bottom than at the shoulder
  float glassFrame = 0;    // width of the paint round each glass segment's pane; 0: glass edge to edge
  // Outline segments (i: from point i to point i + 1) that are glass: the windscreen, the rear window.
  std::vector<int> glassSegments;
  // The side windows' shape as (z, y) points inside the outline above the belt line; empty for none.
  std::vector<glm::vec2> windowOutline;

  // Half width at a point of the outline's plane.
  float HalfWidthAt(float z, float y) const;
  // Cuts a half-round wheel arch of `radius` centred at `centreZ` into the bottom edge of the outline.
  // False (and the outline unchanged) when no single bottom segment spans the arch.
  bool AddWheelArch(float centreZ, float radius, int segments = 8);

  // A sporty two-door shape, 4.5 m long, about 1.3 m high, with wheel arches at z = ±1.35.
  static BodyProfile Coupe();
};

MeshPtr BuildBodyMesh(const BodyProfile& profile);

}  // namespace td
