#include "game/car_models/body_mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <glm/gtc/constants.hpp>

namespace td {
namespace {

float SignedArea(const std::vector<glm::vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Ear clipping of a simple counter-clockwise polygon; triangles as index triples into `p`.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& p) {
  std::vector<uint32_t> out;
  std::vector<uint32_t> idx(p.size());
  for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<uint32_t>(i);
  auto inside = [](glm::vec2 q, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, q - a) > 1e-9f && Cross(c - b, q - b) > 1e-9f && Cross(a - c, q - c) > 1e-9f;
  };
  // Of all ears, clip the best shaped (largest smallest angle) so the sides get few slivers.
  auto quality = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto angle = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
      return std::acos(std::clamp(glm::dot(glm::normalize(q - p), glm::normalize(r - p)), -1.0f, 1.0f));
    };
    return std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)});
  };
  while (idx.size() > 3) {
    size_t best = idx.size();
    float bestQuality = -1;
    for (size_t i = 0; i < idx.size(); ++i) {
      const uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const glm::vec2 a = p[ia], b = p[ib], c = p[ic];
      if (Cross(b - a, c - b) <= 1e-9f) continue;  // reflex or flat
      bool ear = true;
      for (uint32_t j : idx)
        if (j != ia && j != ib && j != ic && p[j] != a && p[j] != b && p[j] != c && inside(p[j], a, b, c)) {
          ear = false;
          break;
        }
      if (!ear) continue;
      const float q = quality(a, b, c);
      if (q > bestQuality) {
        bestQuality = q;
        best = i;
      }
    }
    // Only flat or degenerate corners left: drop one so the loop ends.
    if (best == idx.size()) best = 0;
    out.insert(out.end(), {idx[(best + idx.size() - 1) % idx.size()], idx[best], idx[(best + 1) % idx.size()]});
    idx.erase(idx.begin() + static_cast<long>(best));
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

// Splits the inner edges (never the outline's own, which the bevel strips share) of a triangulation
// until none is longer than maxLength, so the curved sides get vertices inside, not only at the rim.
void RefineInterior(std::vector<glm::vec2>& points, std::vector<uint32_t>& tris, size_t outlineCount,
                    float maxLength) {
  auto isOutline = [&](uint32_t a, uint32_t b) {
    if (a >= outlineCount || b >= outlineCount) return false;
    const uint32_t d = a > b ? a - b : b - a;
    return d == 1 || d == outlineCount - 1;
  };
  for (int pass = 0; pass < 8; ++pass) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
    auto mid = [&](uint32_t a, uint32_t b) -> int64_t {
      if (isOutline(a, b) || glm::distance(points[a], points[b]) <= maxLength) return -1;
      const auto key = std::minmax(a, b);
      auto it = mids.find(key);
      if (it != mids.end()) return it->second;
      points.push_back((points[a] + points[b]) * 0.5f);
      const uint32_t m = static_cast<uint32_t>(points.size() - 1);
      mids.emplace(key, m);
      return m;
    };
    std::vector<uint32_t> out;
    bool changed = false;
    for (size_t t = 0; t < tris.size(); t += 3) {
      uint32_t v[3] = {tris[t], tris[t + 1], tris[t + 2]};
      int64_t m[3] = {mid(v[0], v[1]), mid(v[1], v[2]), mid(v[2], v[0])};
      const int splits = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
      if (splits == 0) {
        out.insert(out.end(), {v[0], v[1], v[2]});
        continue;
      }
      changed = true;
      if (splits == 3) {
        const uint32_t ab = static_cast<uint32_t>(m[0]), bc = static_cast<uint32_t>(m[1]), ca = static_cast<uint32_t>(m[2]);
        out.insert(out.end(), {v[0], ab, ca, ab, v[1], bc, ca, bc, v[2], ab, bc, ca});
        continue;
      }
      // Turn the triangle so that edge (a, b) is split and, with two splits, (b, c) is too.
      int r = 0;
      if (splits == 1)
        r = m[0] >= 0 ? 0 : m[1] >= 0 ? 1 : 2;
      else
        r = m[2] < 0 ? 0 : m[0] < 0 ? 1 : 2;
      const uint32_t a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
      const uint32_t mab = static_cast<uint32_t>(m[r]);
      if (splits == 1) {
        out.insert(out.end(), {a, mab, c, mab, b, c});
      } else {
        const uint32_t mbc = static_cast<uint32_t>(m[(r + 1) % 3]);
        out.insert(out.end(), {mab, b, mbc, a, mab, mbc, a, mbc, c});
      }
    }
    tris = std::move(out);
    if (!changed) break;
  }
}

// A smooth curve through the keys (Catmull-Rom), so the sides have no creases between them.
float Interpolate(const std::vector<glm::vec2>& keys, float x, float fallback) {
  if (keys.empty()) return fallback;
  if (x <= keys.front().x) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  size_t i = 1;
  while (i < keys.size() && x > keys[i].x) ++i;
  const glm::vec2 p1 = keys[i - 1], p2 = keys[i];
  const glm::vec2 p0 = i >= 2 ? keys[i - 2] : p1 - (p2 - p1);
  const glm::vec2 p3 = i + 1 < keys.size() ? keys[i + 1] : p2 + (p2 - p1);
  const float t = (x - p1.x) / std::max(1e-6f, p2.x - p1.x);
  // Slopes from the neighbours, in units of y per x, so uneven key spacing stays smooth.
  const float m1 = (p2.y - p0.y) / std::max(1e-6f, p2.x - p0.x) * (p2.x - p1.x);
  const float m2 = (p3.y - p1.y) / std::max(1e-6f, p3.x - p1.x) * (p2.x - p1.x);
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p1.y + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2.y + (t3 - t2) * m2;
}

// Sweeps `outline` across the width given by `width` into `mesh`: rib strips into `paint` or
// `glass`, the two sides into `paint`.
void Extrude(std::vector<glm::vec2> outline, const std::function<float(float, float)>& width, float bevel,
             int bevelSegments, float creaseDegrees, const std::vector<int>& glassSegments, Mesh& mesh,
             std::vector<uint32_t>& paint, std::vector<uint32_t>& glass, std::vector<uint32_t>& sides) {
  const size_t n = outline.size();
  if (n < 3) return;
  std::vector<bool> isGlass(n, false);
  for (int g : glassSegments)
    if (g >= 0 && static_cast<size_t>(g) < n) isGlass[static_cast<size_t>(g)] = true;
  if (SignedArea(outline) < 0) {
    std::reverse(outline.begin(), outline.end());
    std::vector<bool> flipped(n);
    for (size_t i = 0; i < n; ++i) flipped[i] = isGlass[(2 * n - 2 - i) % n];
    isGlass = flipped;
  }
  {
    // Long straight runs get extra points so the strips and sides have no long slivers.
    std::vector<glm::vec2> dense;
    std::vector<bool> denseGlass;
    for (size_t i = 0; i < n; ++i) {
      const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
      const int pieces = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / 0.3f)));
      for (int k = 0; k < pieces; ++k) {
        dense.push_back(glm::mix(a, b, static_cast<float>(k) / pieces));
        denseGlass.push_back(isGlass[i]);
      }
    }
    outline = std::move(dense);
    isGlass = std::move(denseGlass);
  }
  const size_t count = outline.size();
  bevelSegments = std::max(1, bevelSegments);
  const float creaseCos = std::cos(glm::radians(creaseDegrees));

  // Outward 2D normals of the segments of a counter-clockwise (z, y) polygon.
  std::vector<glm::vec2> segN(count);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 d = glm::normalize(outline[(i + 1) % count] - outline[i]);
    segN[i] = {d.y, -d.x};
  }
  struct Rib {
    glm::vec2 p, n;  // outline point and the normal used there
    glm::vec2 inset;  // where the bevel meets the side
    size_t segment;  // the segment this rib starts (strips go from this rib to the next)
  };
  std::vector<Rib> ribs;
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 nPrev = segN[(i + count - 1) % count], nNext = segN[i];
    const glm::vec2 dPrev = outline[i] - outline[(i + count - 1) % count], dNext = outline[(i + 1) % count] - outline[i];
    const bool convex = Cross(dPrev, dNext) > 0;
    // The bevel meets the side on the mitre of the two inset edges, so the sides stay a simple polygon.
    const glm::vec2 avg = glm::normalize(nPrev + nNext);
    const float mitre = 1.0f / std::max(0.35f, glm::dot(avg, nNext));
    const glm::vec2 inset = outline[i] - avg * bevel * mitre;
    if (convex && glm::dot(nPrev, nNext) < creaseCos) {
      // A crisp corner: two ribs in the same place with the normals of their own segments.
      ribs.push_back({outline[i], nPrev, inset, (i + count - 1) % count});
      ribs.push_back({outline[i], nNext, inset, i});
    } else {
      ribs.push_back({outline[i], avg, inset, i});
    }
  }

  auto sideNormal = [&](glm::vec2 q, float s) {
    const float e = 1e-3f;
    const float wz = (width(q.x + e, q.y) - width(q.x - e, q.y)) / (2 * e);
    const float wy = (width(q.x, q.y + e) - width(q.x, q.y - e)) / (2 * e);
    return glm::normalize(glm::vec3(s, -wy, -wz));
  };

  // Rib vertices: from the right side's edge (x = +w) over the top to the left side's (x = -w).
  const int perRib = 2 * (bevelSegments + 1);
  const uint32_t ribBase = static_cast<uint32_t>(mesh.vertices.size());
  float along = 0;
  for (size_t r = 0; r < ribs.size(); ++r) {
    const Rib& rib = ribs[r];
    if (r > 0) along += glm::distance(ribs[r - 1].p, rib.p);
    const glm::vec3 n3(0, rib.n.y, rib.n.x);
    const float w = width(rib.inset.x, rib.inset.y);
    for (float s : {1.0f, -1.0f}) {
      const glm::vec3 side = sideNormal(rib.inset, s);
      for (int k = 0; k <= bevelSegments; ++k) {
        // Right side runs from the side (90 degrees) to the top (0); the left side back out.
        const int step = s > 0 ? bevelSegments - k : k;
        const float phi = glm::half_pi<float>() * step / bevelSegments;
        const float x = s * (w - bevel + bevel * std::sin(phi));
        const glm::vec2 yz = glm::mix(rib.p, rib.inset, 1.0f - std::cos(phi));
        const glm::vec3 pos(x, yz.y, yz.x);
        const glm::vec3 normal = glm::normalize(n3 * std::cos(phi) + side * std::sin(phi));
        mesh.vertices.push_back({pos, normal, {along * 0.25f, 0.5f + x * 0.25f}});
      }
    }
  }
  for (size_t r = 0; r < ribs.size(); ++r) {
    const size_t next = (r + 1) % ribs.size();
    if (ribs[r].p == ribs[next].p) continue;  // the two ribs of a crease share their positions
    std::vector<uint32_t>& into = isGlass[ribs[r].segment] ? glass : paint;
    const uint32_t a = ribBase + static_cast<uint32_t>(r * perRib), b = ribBase + static_cast<uint32_t>(next * perRib);
    for (int j = 0; j + 1 < perRib; ++j) into.insert(into.end(), {a + j, b + j, b + j + 1, a + j, b + j + 1, a + j + 1});
  }

  // The sides: the inset outline at x = ±w.
  std::vector<glm::vec2> inset;
  for (const Rib& rib : ribs)
    if (inset.empty() || inset.back() != rib.inset) inset.push_back(rib.inset);
  if (inset.size() > 1 && inset.front() == inset.back()) inset.pop_back();
  std::vector<uint32_t> tris = Triangulate(inset);
  const size_t rim = inset.size();
  RefineInterior(inset, tris, rim, 0.18f);
  for (float s : {1.0f, -1.0f}) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (const glm::vec2& q : inset)
      mesh.vertices.push_back({{s * width(q.x, q.y), q.y, q.x}, sideNormal(q, s), {q.x * 0.25f, q.y * 0.25f}});
    for (size_t t = 0; t < tris.size(); t += 3) {
      // Counter-clockwise in (z, y) faces -x; the right side turns them round.
      if (s > 0)
        sides.insert(sides.end(), {base + tris[t], base + tris[t + 2], base + tris[t + 1]});
      else
        sides.insert(sides.end(), {base + tris[t], base + tris[t + 1], base + tris[t + 2]});
    }
  }
}

// A rounded pane of glass on the flat top of one outline segment, a frame's width in from its ends
// and from the bevels, as a thin closed slab standing just proud of the paint.
void AddPane(const BodyProfile& profile, size_t segment, const std::function<float(float, float)>& width, Mesh& mesh,
             std::vector<uint32_t>& glass) {
  const std::vector<glm::vec2>& o = profile.outline;
  const glm::vec2 a = o[segment], b = o[(segment + 1) % o.size()];
  const float length = glm::distance(a, b);
  const float frame = profile.glassFrame;
  if (length <= 2 * frame + 0.02f) return;
  const glm::vec2 dir = (b - a) / length;
  const glm::vec2 out = SignedArea(o) > 0 ? glm::vec2(dir.y, -dir.x) : glm::vec2(-dir.y, dir.x);
  // The half width of the flat top at a distance along the segment, less the frame.
  auto half = [&](float t) {
    const glm::vec2 q = a + dir * t - out * profile.bevel;
    return std::max(0.02f, width(q.x, q.y) - profile.bevel - frame);
  };
  const float t0 = frame, t1 = length - frame;
  const float corner = std::min({0.09f, (t1 - t0) * 0.45f, half(t0) * 0.45f, half(t1) * 0.45f});
  // Round the outline: four quarter circles, the pane's width following the body's along the way.
  std::vector<glm::vec2> ring;  // (x, distance along)
  constexpr int steps = 4;
  for (int c = 0; c < 4; ++c) {
    const float sx = (c == 0 || c == 3) ? 1.0f : -1.0f, st = c < 2 ? 1.0f : -1.0f;
    const float tc = st > 0 ? t1 - corner : t0 + corner;
    for (int k = 0; k <= steps; ++k) {
      const float phi = glm::half_pi<float>() * (static_cast<float>(c) + static_cast<float>(k) / steps);
      const float t = tc + st * corner * std::abs(std::sin(phi));
      const float x = sx * (half(t) - corner + corner * std::abs(std::cos(phi)));
      ring.push_back({x, t});
    }
  }
  const glm::vec3 n3(0, out.y, out.x);
  auto at = [&](glm::vec2 p, float lift) {
    const glm::vec2 q = a + dir * p.y + out * lift;
    return glm::vec3(p.x, q.y, q.x);
  };
  const uint32_t n = static_cast<uint32_t>(ring.size());
  const uint32_t top = static_cast<uint32_t>(mesh.vertices.size());
  for (const glm::vec2& p : ring) mesh.vertices.push_back({at(p, 0.008f), n3, {}});
  const uint32_t bottom = static_cast<uint32_t>(mesh.vertices.size());
  for (const glm::vec2& p : ring) mesh.vertices.push_back({at(p, -0.004f), -n3, {}});
  auto face = [&](uint32_t i, uint32_t j, uint32_t k, glm::vec3 facing) {
    const glm::vec3 pa = mesh.vertices[i].position, pb = mesh.vertices[j].position, pc = mesh.vertices[k].position;
    if (glm::dot(glm::cross(pb - pa, pc - pa), facing) >= 0)
      glass.insert(glass.end(), {i, j, k});
    else
      glass.insert(glass.end(), {i, k, j});
  };
  for (uint32_t i = 1; i + 1 < n; ++i) {
    face(top, top + i, top + i + 1, n3);
    face(bottom, bottom + i, bottom + i + 1, -n3);
  }
  // The slab's edge: its own vertices, facing out of the pane.
  const glm::vec3 centre = (at(ring[0], 0) + at(ring[n / 2], 0)) * 0.5f;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t j = (i + 1) % n;
    const glm::vec3 edgeOut = glm::normalize(mesh.vertices[top + i].position + mesh.vertices[top + j].position -
                                             2.0f * centre - n3 * glm::dot(mesh.vertices[top + i].position +
                                                                           mesh.vertices[top + j].position - 2.0f * centre, n3));
    const uint32_t e = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t v : {top + i, top + j, bottom + j, bottom + i})
      mesh.vertices.push_back({mesh.vertices[v].position, edgeOut, {}});
    face(e, e + 1, e + 2, edgeOut);
    face(e, e + 2, e + 3, edgeOut);
  }
}

}  // namespace

float BodyProfile::HalfWidthAt(float z, float y) const {
  float top = beltLine, bottom = sillLine;
  for (const glm::vec2& p : outline) {
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
  }
  // The glasshouse leans in with a soft shoulder rather than a straight chamfer; the sills tuck under.
  const float t = std::clamp((y - beltLine) / std::max(1e-3f, top - beltLine), 0.0f, 1.0f);
  const float u = std::clamp((sillLine - y) / std::max(1e-3f, sillLine - bottom), 0.0f, 1.0f);
  float w = Interpolate(halfWidth, z, 0.9f) - roofInset * (t * t * (3 - 2 * t)) - sillInset * u * u;
  // Below the shoulder the side falls in towards the sills; above it the fenders blend into the belt.
  const float shoulder = std::clamp(shoulderLine > 0 ? shoulderLine : beltLine - 0.15f, bottom + 0.05f, beltLine);
  const float under = std::clamp((shoulder - y) / std::max(1e-3f, shoulder - bottom), 0.0f, 1.0f);
  w -= sideTuck * under * under;
  const float blend = std::max(0.12f, beltLine - shoulder);
  for (const Flare& flare : flares) {
    const float f = std::clamp((y - std::max(shoulder, flare.top)) / blend, 0.0f, 1.0f);
    const float along = (z - flare.z) / std::max(1e-3f, flare.radius * 1.4f);
    w += flare.amount * std::exp(-along * along) * (1 - f * f * (3 - 2 * f));
  }
  return w;
}

bool BodyProfile::AddWheelArch(float centreZ, float radius, int segments) {
  if (outline.size() < 3 || radius <= 0) return false;
  float bottom = outline[0].y;
  for (const glm::vec2& p : outline) bottom = std::min(bottom, p.y);
  segments = std::max(2, segments);
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if (a.y > bottom + 1e-3f || b.y > bottom + 1e-3f) continue;
    const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    if (centreZ - radius <= lo || centreZ + radius >= hi) continue;
    // Over the top from the end nearer `a` to the one nearer `b`, keeping the outline's direction.
    const float dir = b.x > a.x ? 1.0f : -1.0f;
    std::vector<glm::vec2> arch;
    for (int k = 0; k <= segments; ++k) {
      const float t = glm::pi<float>() * k / segments;
      arch.push_back({centreZ - dir * radius * std::cos(t), a.y + radius * std::sin(t)});
    }
    outline.insert(outline.begin() + static_cast<long>(i) + 1, arch.begin(), arch.end());
    // Glass segments after the cut move along with their points.
    for (int& g : glassSegments)
      if (g > static_cast<int>(i)) g += static_cast<int>(arch.size());
    return true;
  }
  return false;
}

MeshPtr BuildBodyMesh(const BodyProfile& profile) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Body";
  std::vector<uint32_t> paint, glass, sides;
  auto width = [&](float z, float y) { return std::max(0.05f, profile.HalfWidthAt(z, y)); };
  const bool framed = profile.glassFrame > 0;
  Extrude(profile.outline, width, profile.bevel, profile.bevelSegments, profile.creaseDegrees,
          framed ? std::vector<int>{} : profile.glassSegments, *mesh, paint, glass, sides);
  paint.insert(paint.end(), sides.begin(), sides.end());
  if (framed)
    for (int g : profile.glassSegments)
      if (g >= 0 && static_cast<size_t>(g) < profile.outline.size())
        AddPane(profile, static_cast<size_t>(g), width, *mesh, glass);
  if (profile.windowOutline.size() >= 3) {
    // The side windows: a thin slab of glass standing just proud of the body's sides.
    std::vector<uint32_t> windowSides;
    auto proud = [&](float z, float y) { return width(z, y) + 0.012f; };
    Extrude(profile.windowOutline, proud, 0.02f, 1, 60, {}, *mesh, glass, glass, windowSides);
    glass.insert(glass.end(), windowSides.begin(), windowSides.end());
  }
  mesh->indices = paint;
  mesh->indices.insert(mesh->indices.end(), glass.begin(), glass.end());
  mesh->subMeshes = {{0, static_cast<uint32_t>(paint.size())},
                     {static_cast<uint32_t>(paint.size()), static_cast<uint32_t>(glass.size())}};
  return mesh;
}

BodyProfile BodyProfile::Coupe() {
  BodyProfile p;
  std::vector<glm::vec2>& o = p.outline;
  const float groundLine = 0.26f;
  o.push_back({-2.12f, groundLine});
  o.insert(o.end(), {{2.12f, groundLine},
                     {2.22f, 0.32f},
                     {2.27f, 0.45f},
                     {2.25f, 0.58f},
                     {2.16f, 0.7f},
                     {1.9f, 0.79f},
                     {1.4f, 0.85f},
                     {0.9f, 0.88f},
                     {0.62f, 0.9f}});
  p.glassSegments.push_back(static_cast<int>(o.size()) - 1);  // windscreen
  o.insert(o.end(), {{0.05f, 1.2f}, {-0.15f, 1.27f}, {-0.45f, 1.3f}, {-0.8f, 1.28f}, {-1.05f, 1.22f}});
  p.glassSegments.push_back(static_cast<int>(o.size()) - 1);  // rear window
  o.insert(o.end(), {{-1.72f, 0.99f},
                     {-2.02f, 0.96f},
                     {-2.2f, 0.92f},
                     {-2.27f, 0.78f},
                     {-2.27f, 0.52f},
                     {-2.22f, 0.34f}});
  p.AddWheelArch(-1.35f, 0.42f);
  p.AddWheelArch(1.35f, 0.42f);
  p.halfWidth = {{-2.3f, 0.8f}, {-1.9f, 0.9f}, {1.5f, 0.91f}, {2.0f, 0.86f}, {2.3f, 0.74f}};
  p.beltLine = 0.86f;
  p.roofInset = 0.24f;
  p.sillLine = 0.55f;
  p.sillInset = 0.07f;
  p.flares = {{-1.35f, 0.42f, 0.05f}, {1.35f, 0.42f, 0.03f}};
  p.sideTuck = 0.04f;
  p.glassFrame = 0.05f;
  p.windowOutline = {{0.5f, 0.91f}, {-0.05f, 1.18f}, {-0.45f, 1.24f}, {-0.8f, 1.22f}, {-1.0f, 1.17f}, {-1.5f, 0.93f}};
  return p;
}

}  // namespace td
