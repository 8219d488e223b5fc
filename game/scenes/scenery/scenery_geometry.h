#pragma once
// Geometry helpers for the scenery: quads and boxes with uvs in metres (for the tiling shaders),
// building blocks with their facade and roof split apart, and glowing cards.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace td::SceneryGeometry {

// A quad p0 p1 p2 p3 (counter-clockwise seen from the side it faces) with uvs uv0 .. uv3.
void Quad(Mesh& m, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 uv2,
          glm::vec2 uv3);
// A flat rectangle facing up from x0..x1, z0..z1 at height y; uv = world x and z over `tile`.
void Ground(Mesh& m, float x0, float x1, float z0, float z1, float y, float tile);
// An axis-aligned box from its bottom centre; uvs in metres over `tile` on every face. Faces
// listed in `skip` (bit 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z) are left out.
void Box(Mesh& m, glm::vec3 bottomCentre, glm::vec3 size, float tile = 1, unsigned skip = 0);

constexpr unsigned kSkipBottom = 1u << 3;

// A building block standing on `groundY`: the four walls go to `walls` with facade uvs (u running
// round the block in metres, offset by `building` times `stride`; v metres above the ground), the
// roof to `roof`, `parapet` below the top of the walls (the walls' inner faces are left out: nobody
// looks down on the roofs).
void Block(Mesh& walls, Mesh& roof, glm::vec3 bottomCentre, glm::vec3 size, float groundY, int building, float stride,
           float parapet = 0);
// Sets the uvs of the vertices from `first` on to (world z / period, 0.5): stripes along the strip.
void StripeAlongZ(Mesh& m, size_t first, float period);

// A vertical sign facing `facing` (horizontal), readable from that side, showing the part `uvRect`
// (u0, v0, u1, v1; v0 at the top) of its texture.
void Sign(Mesh& m, glm::vec3 centre, glm::vec3 facing, glm::vec2 size, glm::vec4 uvRect = {0, 0, 1, 1});
// A vertical card facing +z (and -z: glowing cards are drawn from both sides) with uvs 0..1.
void Card(Mesh& m, glm::vec3 centre, glm::vec2 size);
// A card lying on the ground, uvs 0..1.
void FloorCard(Mesh& m, glm::vec3 centre, glm::vec2 size);

}  // namespace td::SceneryGeometry
