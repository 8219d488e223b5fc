#pragma once
// Procedural meshes. Every solid is closed and wound outwards ((b - a) x (c - a) points out of the
// solid); curved surfaces get smooth normals and sharp edges get split vertices. Sizes are full
// extents in metres, centred on the origin unless said otherwise.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace td::MeshBuilder {

MeshPtr Box(const glm::vec3& size);
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
// `segments` steps per quarter circle.
MeshPtr RoundedBox(const glm::vec3& size, float radius, int segments = 4);
// A cylinder around the x axis (a wheel's axle), `width` long. `bevel` rounds the two rim edges
// (a tyre's shoulder) with `bevelSegments` steps.
MeshPtr Cylinder(float radius, float width, int segments = 24, float bevel = 0, int bevelSegments = 3);
// A flat rectangle in the xz plane facing +y, `subdivisions` quads per side (more for fog-lit ground).
MeshPtr Plane(const glm::vec2& size, int subdivisions = 1);
MeshPtr Sphere(float radius, int segments = 24, int rings = 16);

// A surface of revolution around the x axis. `profile` holds (x, radius) points from one end to the
// other; the ends are closed with flat caps where the radius is not zero. Points whose neighbouring
// segments meet at more than `creaseDegrees` get a sharp edge.
MeshPtr Lathe(const std::vector<glm::vec2>& profile, int segments, float creaseDegrees = 40);

}  // namespace td::MeshBuilder
