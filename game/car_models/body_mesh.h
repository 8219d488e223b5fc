#pragma once
// A car body built from its side silhouette: the outline (seen from the right) is swept across the
// car's width, its top edges rounded with a bevel, and closed by the two flat-ish sides. The width
// follows a profile along the length and leans in above the belt line (the glasshouse). Curves get
// smooth normals; outline corners sharper than creaseDegrees stay crisp.
//
// Sub-mesh 0 is paint; sub-mesh 1 is glass (the outline segments listed in glassSegments, plus the
// side windows when a window outline is given).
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
