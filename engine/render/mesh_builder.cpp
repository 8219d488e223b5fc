/*
 * Builds boxes, planes, spheres and surfaces of revolution as indexed triangle meshes. Both boxes
 * and the plane go through one grid helper, which asks a callback for each vertex; the cylinder
 * only makes a profile and hands it to the lathe. Vertices are laid out row by row so that index
 * arithmetic finds the corners of a quad. Seams and sharp edges repeat positions, so that each
 * side keeps its own normal or texture coordinate.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace td::MeshBuilder {
namespace {

// The corners must go round the quad counter-clockwise as seen from the front; the diagonal a-c
// splits it.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// One face of a cube: `n` the outward normal, `u` and `v` span the face so that u x v = n.
template <class F>
void CubeFace(Mesh& m, const std::vector<float>& coordsU, const std::vector<float>& coordsV, F&& place) {
  // Faces are added to one mesh in turn, so indices start from the vertices already there.
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  const int nu = static_cast<int>(coordsU.size()), nv = static_cast<int>(coordsV.size());
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) m.vertices.push_back(place(coordsU[i], coordsV[j], i, j));
  for (int j = 0; j + 1 < nv; ++j)
    for (int i = 0; i + 1 < nu; ++i) {
      // Row j, column i: with base 0 and nu = 3, the quad at i = 1, j = 1 uses vertices 4, 5, 8,
      // 7.
      const uint32_t a = base + j * nu + i;
      AddQuad(m, a, a + 1, a + 1 + nu, a + nu);
    }
}

struct FaceAxes {
  glm::vec3 n, u, v;
};
// Swapping u and v in a row would turn that face's triangles inwards.
constexpr FaceAxes kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// The absolute value gives the extent along an axis whichever way it points: (0, 0, -1) with (1,
// 2, 3) gives 3.
float Dot3(const glm::vec3& a, const glm::vec3& b) { return std::abs(glm::dot(a, b)); }

}  // namespace

MeshPtr Box(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  const glm::vec3 h = size * 0.5f;
  for (const FaceAxes& f : kFaces) {
    const float hu = Dot3(f.u, h), hv = Dot3(f.v, h), hn = Dot3(f.n, h);
    // Each face gets four vertices of its own, 24 in all, so the edges shade sharply.
    CubeFace(*m, {-hu, hu}, {-hv, hv}, [&](float a, float b, int i, int j) {
      return Vertex{f.n * hn + f.u * a + f.v * b, f.n, {float(i), float(j)}};
    });
  }
  return m;
}

MeshPtr RoundedBox(const glm::vec3& size, float radius, int segments) {
  const glm::vec3 h = size * 0.5f;
  const float r = std::min({radius, h.x, h.y, h.z});
  // With no radius, q and core below would coincide and leave no direction to normalize.
  if (r <= 1e-5f) return Box(size);
  segments = std::max(1, segments);
  auto m = std::make_shared<Mesh>();
  m->name = "RoundedBox";
  const glm::vec3 inner = h - glm::vec3(r);
  // Grid lines on each face: the flat middle plus tan-spaced steps so the rounded part gets even
  // angles (a cube face covers 45 degrees of each edge's quarter circle).
  auto axis = [&](float in) {
    // The outermost lines use tan(45 degrees) = 1 and so land at in + r, the box's half extent.
    // Four segments give ten lines, or nine when there is no flat middle.
    std::vector<float> c;
    for (int k = segments; k >= 1; --k) c.push_back(-in - r * std::tan(k * glm::quarter_pi<float>() / segments));
    c.push_back(-in);
    // Without a flat middle both lines would sit at 0 and make zero-width quads.
    if (in > 1e-6f) c.push_back(in);
    for (int k = 1; k <= segments; ++k) c.push_back(in + r * std::tan(k * glm::quarter_pi<float>() / segments));
    return c;
  };
  for (const FaceAxes& f : kFaces) {
    const float iu = Dot3(f.u, inner), iv = Dot3(f.v, inner), in = Dot3(f.n, inner);
    const std::vector<float> cu = axis(iu), cv = axis(iv);
    CubeFace(*m, cu, cv, [&](float a, float b, int i, int j) {
      const glm::vec3 q = f.n * (in + r) + f.u * a + f.v * b;
      // Core is the nearest point of the inner box; the vertex lies r away from it towards q. On
      // the flat middle that is straight along the face normal. Along a shared edge both faces
      // reach the same q, so positions and normals match and no crease shows.
      const glm::vec3 core = glm::clamp(q, -inner, inner);
      const glm::vec3 n = glm::normalize(q - core);
      return Vertex{core + n * r, n, {float(i) / (cu.size() - 1), float(j) / (cv.size() - 1)}};
    });
  }
  return m;
}

// Turns the profile into rings of vertices, joins neighbouring rings with quads, then caps the
// ends.
MeshPtr Lathe(const std::vector<glm::vec2>& profile, int segments, float creaseDegrees) {
  auto m = std::make_shared<Mesh>();
  m->name = "Lathe";
  const int n = static_cast<int>(profile.size());
  if (n < 2) return m;
  segments = std::max(3, segments);
  const float creaseCos = std::cos(glm::radians(creaseDegrees));
  // 2D outward normals of each profile segment: the profile runs along +x with the radius as "up".
  std::vector<glm::vec2> segNormal(n - 1);
  for (int i = 0; i + 1 < n; ++i) {
    // Neighbouring profile points must differ, as a zero-length step has no direction.
    const glm::vec2 d = glm::normalize(profile[i + 1] - profile[i]);
    // A quarter turn: a step along +x, (1, 0), gives (0, 1), straight away from the axis.
    segNormal[i] = {-d.y, d.x};
  }
  // Rings: one per profile point, two where the profile creases.
  struct Ring {
    glm::vec2 p, n;
    float v;
  };
  std::vector<Ring> rings;
  float length = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) length += glm::distance(profile[i], profile[i - 1]);
    const bool hasPrev = i > 0, hasNext = i + 1 < n;
    // A larger dot product means a smaller bend. At 40 degrees the limit is about 0.77, so a
    // right-angled corner (dot 0) gets two rings with separate normals.
    if (hasPrev && hasNext && glm::dot(segNormal[i - 1], segNormal[i]) >= creaseCos) {
      rings.push_back({profile[i], glm::normalize(segNormal[i - 1] + segNormal[i]), length});
    } else {
      if (hasPrev) rings.push_back({profile[i], segNormal[i - 1], length});
      if (hasNext) rings.push_back({profile[i], segNormal[i], length});
    }
  }
  // The last column repeats the first position with texture coordinate 1 instead of 0, so the
  // texture does not run backwards across the seam.
  const int ringVerts = segments + 1;
  for (const Ring& ring : rings)
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * s / segments;
      const glm::vec3 radial(0, std::cos(a), std::sin(a));
      m->vertices.push_back({glm::vec3(ring.p.x, 0, 0) + radial * ring.p.y,
                             glm::normalize(glm::vec3(ring.n.x, 0, 0) + radial * ring.n.y),
                             {float(s) / segments, ring.v}});
    }
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    if (rings[r].p == rings[r + 1].p) continue;  // the two rings of a crease
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = static_cast<uint32_t>(r * ringVerts + s);
      const uint32_t b = a + ringVerts;
      // Going along +x with the angle turning from +y to +z, (a, a+1, b+1, b) faces outward.
      AddQuad(*m, a, a + 1, b + 1, b);
    }
  }
  // Caps have their own rim vertices because their normals point along the axis, unlike the
  // side's.
  auto cap = [&](const glm::vec2& p, float sign) {
    if (p.y <= 1e-6f) return;
    const uint32_t centre = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({{p.x, 0, 0}, {sign, 0, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * s / segments;
      m->vertices.push_back({{p.x, std::cos(a) * p.y, std::sin(a) * p.y},
                             {sign, 0, 0},
                             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = centre + 1 + s;
      // Rising angles run counter-clockwise seen from +x, so the cap facing -x needs the reverse
      // order.
      if (sign > 0)
        m->indices.insert(m->indices.end(), {centre, a, a + 1});
      else
        m->indices.insert(m->indices.end(), {centre, a + 1, a});
    }
  };
  cap(profile.front(), -1);
  cap(profile.back(), 1);
  return m;
}

MeshPtr Cylinder(float radius, float width, int segments, float bevel, int bevelSegments) {
  const float hw = width * 0.5f;
  // Staying below half the width keeps the two quarter circles from meeting in one repeated point,
  // which the lathe could not give a normal. A width of 0.2 and radius of 0.3 limit the bevel to
  // 0.099.
  bevel = std::clamp(bevel, 0.0f, std::min(radius, hw) * 0.99f);
  std::vector<glm::vec2> profile;
  if (bevel <= 1e-5f) {
    profile = {{-hw, radius}, {hw, radius}};
  } else {
    bevelSegments = std::max(1, bevelSegments);
    // Quarter circles at both shoulders: from the flat side face round onto the tread and back.
    for (int k = 0; k <= bevelSegments; ++k) {
      // Runs from (-hw, radius - bevel) at k = 0 to (-hw + bevel, radius) at the last step.
      const float a = glm::half_pi<float>() * k / bevelSegments;
      profile.push_back({-hw + bevel - bevel * std::cos(a), radius - bevel + bevel * std::sin(a)});
    }
    for (int k = 0; k <= bevelSegments; ++k) {
      const float a = glm::half_pi<float>() * k / bevelSegments;
      profile.push_back({hw - bevel + bevel * std::sin(a), radius - bevel + bevel * std::cos(a)});
    }
  }
  // With three bevel steps the profile bends by at most 30 degrees at a point, so the shoulder
  // shades smoothly.
  MeshPtr m = Lathe(profile, segments, 45);
  m->name = "Cylinder";
  return m;
}

MeshPtr Plane(const glm::vec2& size, int subdivisions) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  subdivisions = std::max(1, subdivisions);
  std::vector<float> cu, cv;
  for (int i = 0; i <= subdivisions; ++i) {
    cu.push_back(-size.x * 0.5f + size.x * i / subdivisions);
    // Runs from +z to -z, because x cross -z is +y; the other order would face the plane down.
    cv.push_back(size.y * 0.5f - size.y * i / subdivisions);
  }
  CubeFace(*m, cu, cv, [&](float a, float b, int i, int j) {
    return Vertex{{a, 0, b}, {0, 1, 0}, {float(i) / subdivisions, float(j) / subdivisions}};
  });
  return m;
}

MeshPtr Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  for (int r = 0; r <= rings; ++r) {
    const float phi = glm::pi<float>() * r / rings;  // from the top pole down
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * s / segments;
      const glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
      m->vertices.push_back({n * radius, n, {float(s) / segments, float(r) / rings}});
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = r * row + s, b = a + row;
      // A whole row of vertices sits on each pole, so the triangle with two corners there has no
      // area and is left out. With 24 segments and 16 rings, 720 triangles remain.
      if (r > 0) m->indices.insert(m->indices.end(), {a, b, a + 1});
      if (r + 1 < rings) m->indices.insert(m->indices.end(), {a + 1, b, b + 1});
    }
  return m;
}

}  // namespace td::MeshBuilder
