/*
 * Appends simple shapes to meshes the caller owns, so many shapes can share one mesh. Every shape
 * ends in Quad, which works out the normal from the corner order; the order in which each helper
 * lists its corners therefore decides which way its faces look. StripeAlongZ is the exception: it
 * adds nothing and rewrites uvs of vertices already there, so it has to run after the shapes it
 * stripes.
 */
#include "game/scenes/scenery/scenery_geometry.h"

namespace td::SceneryGeometry {

void Quad(Mesh& m, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 uv2,
          glm::vec2 uv3) {
  // One flat normal for all four corners, taken from the two edges at p0. Those edges must not be
  // zero or parallel, or there is nothing to normalise.
  const glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p3 - p0));
  // Read before the corners are pushed, as indices count from the start of the mesh: with 8
  // vertices present the triangles are 8 9 10 and 8 10 11.
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({p0, n, uv0});
  m.vertices.push_back({p1, n, uv1});
  m.vertices.push_back({p2, n, uv2});
  m.vertices.push_back({p3, n, uv3});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  ++m.version;
}

void Ground(Mesh& m, float x0, float x1, float z0, float z1, float y, float tile) {
  // Seen from above: +x then -z is counter-clockwise (u x v = +y with u = +x, v = +z reversed).
  const float lo = std::min(z0, z1), hi = std::max(z0, z1);
  // Only z is sorted, so x0 must be below x1 or the quad faces down. Uvs come from world position,
  // so neighbouring pieces with the same tile line up: x = 6 over a tile of 4 gives u = 1.5.
  Quad(m, {x0, y, lo}, {x0, y, hi}, {x1, y, hi}, {x1, y, lo}, glm::vec2(x0, lo) / tile, glm::vec2(x0, hi) / tile,
       glm::vec2(x1, hi) / tile, glm::vec2(x1, lo) / tile);
}

void Box(Mesh& m, glm::vec3 b, glm::vec3 s, float tile, unsigned skip) {
  const glm::vec3 lo{b.x - s.x * 0.5f, b.y, b.z - s.z * 0.5f}, hi{b.x + s.x * 0.5f, b.y + s.y, b.z + s.z * 0.5f};
  auto uv = [tile](float u, float v) { return glm::vec2(u, v) / tile; };
  if (!(skip & 1u))  // +x
    Quad(m, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, uv(0, 0), uv(s.z, 0),
         uv(s.z, s.y), uv(0, s.y));
  if (!(skip & 2u))  // -x
    Quad(m, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, uv(0, 0), uv(s.z, 0),
         uv(s.z, s.y), uv(0, s.y));
  if (!(skip & 4u))  // +y
    Quad(m, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, uv(0, 0), uv(0, s.z),
         uv(s.x, s.z), uv(s.x, 0));
  if (!(skip & 8u))  // -y
    Quad(m, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, uv(0, 0), uv(s.x, 0),
         uv(s.x, s.z), uv(0, s.z));
  if (!(skip & 16u))  // +z
    Quad(m, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, uv(0, 0), uv(s.x, 0),
         uv(s.x, s.y), uv(0, s.y));
  if (!(skip & 32u))  // -z
    Quad(m, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, uv(0, 0), uv(s.x, 0),
         uv(s.x, s.y), uv(0, s.y));
}

void Block(Mesh& walls, Mesh& roof, glm::vec3 b, glm::vec3 s, float groundY, int building, float stride, float parapet) {
  const glm::vec3 lo{b.x - s.x * 0.5f, b.y, b.z - s.z * 0.5f}, hi{b.x + s.x * 0.5f, b.y + s.y, b.z + s.z * 0.5f};
  // Measured from the ground, not from the block's base: a block whose base is 5 m above groundY
  // starts at v = 5, which keeps its floors level with the walls below.
  const float v0 = lo.y - groundY, v1 = hi.y - groundY;
  float u = static_cast<float>(building) * stride;
  // Round the block: each wall continues the previous one's u, so the window rows turn the corners.
  auto wall = [&](glm::vec3 a, glm::vec3 c, float length) {
    Quad(walls, {a.x, lo.y, a.z}, {c.x, lo.y, c.z}, {c.x, hi.y, c.z}, {a.x, hi.y, a.z}, {u, v0}, {u + length, v0},
         {u + length, v1}, {u, v1});
    u += length;
  };
  // The order matters, as each wall begins at the corner where the last one ended. A block 20 wide
  // in x and 30 deep in z gets u 0..30, 30..50, 50..80 and 80..100 for building 0; the one break
  // in u is at the +x +z corner.
  wall({hi.x, 0, hi.z}, {hi.x, 0, lo.z}, s.z);  // +x
  wall({hi.x, 0, lo.z}, {lo.x, 0, lo.z}, s.x);  // -z
  wall({lo.x, 0, lo.z}, {lo.x, 0, hi.z}, s.z);  // -x
  wall({lo.x, 0, hi.z}, {hi.x, 0, hi.z}, s.x);  // +z
  // ~4u skips every face but +y, so only the top of this thin slab is made; starting it 0.02 lower
  // puts that top exactly `parapet` below the wall tops.
  Box(roof, {b.x, hi.y - parapet - 0.02f, b.z}, {s.x, 0.02f, s.z}, 4, ~4u);
}

// Take `first` from m.vertices.size() before adding the shapes to be striped; earlier vertices
// keep their uvs.
void StripeAlongZ(Mesh& m, size_t first, float period) {
  for (size_t i = first; i < m.vertices.size(); ++i) m.vertices[i].uv = {m.vertices[i].position.z / period, 0.5f};
}

void Sign(Mesh& m, glm::vec3 c, glm::vec3 facing, glm::vec2 s, glm::vec4 uv) {
  // The viewer looks along -facing; the world is left-handed, so their right is up x forward.
  const glm::vec3 up{0, 1, 0};
  // For a sign facing +z this gives -x, the viewer's right. A vertical `facing` would make the
  // cross product zero.
  const glm::vec3 right = glm::normalize(glm::cross(up, -facing)) * (s.x * 0.5f);
  const glm::vec3 h = up * (s.y * 0.5f);
  Quad(m, c - right - h, c - right + h, c + right + h, c + right - h, {uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y},
       {uv.z, uv.w});
}

void Card(Mesh& m, glm::vec3 c, glm::vec2 s) {
  const glm::vec3 dx{s.x * 0.5f, 0, 0}, dy{0, s.y * 0.5f, 0};
  Quad(m, c - dx - dy, c + dx - dy, c + dx + dy, c - dx + dy, {0, 1}, {1, 1}, {1, 0}, {0, 0});
}

void FloorCard(Mesh& m, glm::vec3 c, glm::vec2 s) {
  const float x0 = c.x - s.x * 0.5f, x1 = c.x + s.x * 0.5f, z0 = c.z - s.y * 0.5f, z1 = c.z + s.y * 0.5f;
  Quad(m, {x0, c.y, z0}, {x0, c.y, z1}, {x1, c.y, z1}, {x1, c.y, z0}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
}

}  // namespace td::SceneryGeometry
