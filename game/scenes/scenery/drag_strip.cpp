#include "game/scenes/scenery/drag_strip.h"

#include <string>

#include "game/scenes/scenery/distance_boards.h"
#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/scenery_textures.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

// ---- Index ----
// Barriers, near posts, grandstands, start gantry; the ground and the strip.

using namespace strip_layout;
namespace geo = SceneryGeometry;

// Paint and decals sit a little above the tarmac so they never flicker into it.
constexpr float kPaintLift = 0.02f;
constexpr float kKerbHeight = 0.12f;
constexpr float kPavementEdge = kFrontageX + 4;
constexpr float kPavementInner = kBarrierX + 0.3f;

// ---- Barriers ----

// Concrete walls along both sides, capped with red and white blocks, closing the run-off at the end.
void BuildBarriers(const SceneryMaterials& m, MeshBatch& batch) {
  // Long runs of wall; the cap's red and white blocks, 4 m each, are its material's stripes.
  constexpr float run = 30, block = 4;
  for (float side : {-1.0f, 1.0f})
    for (float z = kTarmacFromZ; z > kTarmacToZ; z -= run) {
      const float length = std::min(run, z - kTarmacToZ), zc = z - length * 0.5f;
      geo::Box(batch.At(m.concrete, zc), {side * kBarrierX, kSurfaceY, zc}, {0.6f, 0.82f, length}, 1, geo::kSkipBottom);
      Mesh& cap = batch.At(m.barrierCap, zc);
      const size_t first = cap.vertices.size();
      geo::Box(cap, {side * kBarrierX, kSurfaceY + 0.82f, zc}, {0.62f, 0.16f, length}, 1, geo::kSkipBottom);
      geo::StripeAlongZ(cap, first, 2 * block);
    }
  // Sponsors' banners along the walls' inner faces.
  int banner = 0;
  for (float z = kStartZ - 14; z > kTarmacToZ + 10; z -= 26)
    for (float side : {-1.0f, 1.0f}) {
      const float row = static_cast<float>(banner++ % 4);
      geo::Sign(batch.At(m.banners, z), {side * (kBarrierX - 0.31f), kSurfaceY + 0.42f, z}, {-side, 0, 0}, {3.6f, 0.62f},
                {0, row / 4, 1, (row + 1) / 4});
    }
  // A tyre wall and catch fence frame across the end of the run-off.
  for (float x = -kTarmacHalfWidth; x < kTarmacHalfWidth; x += 1.0f) {
    geo::Box(batch.At(m.darkSteel, kTarmacToZ), {x + 0.5f, kSurfaceY, kTarmacToZ + 0.6f}, {0.95f, 1.1f, 1.2f}, 1,
             geo::kSkipBottom);
    geo::Box(batch.At(m.barrierStripe, kTarmacToZ), {x + 0.5f, kSurfaceY + 1.1f, kTarmacToZ + 0.6f},
             {0.95f, 0.2f, 1.2f}, 1, geo::kSkipBottom);
  }
  for (float x : {-kTarmacHalfWidth, 0.0f, kTarmacHalfWidth})
    geo::Box(batch.At(m.steel, kTarmacToZ), {x, kSurfaceY, kTarmacToZ}, {0.15f, 5.5f, 0.15f});
  geo::Box(batch.At(m.steel, kTarmacToZ), {0, kSurfaceY + 5.4f, kTarmacToZ}, {2 * kTarmacHalfWidth, 0.15f, 0.15f});
}

// ---- Near posts ----

// Thin posts on both walls, close enough to the lanes that they flick past the chase camera and
// make speed felt. Merged into the stretches with the walls (a draw or two per stretch), and kept
// out of the finish camera's clearing.
void BuildNearPosts(const SceneryMaterials& m, MeshBatch& batch) {
  constexpr float spacing = 6, height = 1.5f, size = 0.09f, band = 0.22f;
  constexpr float wallTop = kSurfaceY + 0.98f;
  for (float side : {-1.0f, 1.0f}) {
    int k = 0;
    for (float z = kStartZ + 30; z > kTarmacToZ + 10; z -= spacing, ++k) {
      const float x = side * kBarrierX;
      if (InFinishClearing(x, z - 0.2f) || InFinishClearing(x, z + 0.2f)) continue;  // none of the post in it
      geo::Box(batch.At(m.steel, z), {x, wallTop, z}, {size, height - band, size}, 1, geo::kSkipBottom);
      // A tip in the cap's red or white, in turn, so the posts read against the city too.
      Mesh& tip = batch.At(m.barrierCap, z);
      const size_t first = tip.vertices.size();
      geo::Box(tip, {x, wallTop + height - band, z}, {size + 0.02f, band, size + 0.02f});
      for (size_t i = first; i < tip.vertices.size(); ++i) tip.vertices[i].uv = {k % 2 ? 0.75f : 0.25f, 0.5f};
    }
  }
}

// ---- Grandstands ----

// Stepped seats full of spectators under a canopy, facing the strip.
void BuildStand(const SceneryMaterials& m, MeshBatch& batch, const StandZone& zone) {
  constexpr int steps = 8;
  constexpr float tread = kStandDepth / steps, rise = 0.62f, front = 1.1f;
  const float s = zone.side;
  for (float z = zone.zFrom; z > zone.zTo; z -= 10) {
    const float z0 = std::max(z - 10, zone.zTo), z1 = z, zc = (z0 + z1) * 0.5f;
    Mesh& crowd = batch.At(m.crowd, zc);
    Mesh& concrete = batch.At(m.concrete, zc);
    // The front wall the first row looks over, its face a little in front of the row's riser: in one
    // plane, which of the two shows would depend on the order they are drawn in.
    geo::Box(concrete, {s * (kStandInnerX + 0.13f), kSurfaceY, zc}, {0.3f, front, z1 - z0}, 1, geo::kSkipBottom);
    for (int k = 0; k < steps; ++k) {
      const float xIn = s * (kStandInnerX + tread * static_cast<float>(k));
      const float xOut = s * (kStandInnerX + tread * static_cast<float>(k + 1));
      const float y0 = kSurfaceY + front - 0.3f + rise * static_cast<float>(k), y1 = y0 + rise;
      // The riser faces the strip and carries the row of people sitting in front of it.
      // Each row starts the crowd map elsewhere, so no spectator has a twin right behind.
      const float shift = 0.37f * static_cast<float>(k * k + 3 * k);
      const float u0 = z0 / 5.4f + shift, u1 = z1 / 5.4f + shift;
      if (s > 0)
        geo::Quad(crowd, {xIn, y0, z0}, {xIn, y0, z1}, {xIn, y1, z1}, {xIn, y1, z0}, {u0, 1}, {u1, 1}, {u1, 0}, {u0, 0});
      else
        geo::Quad(crowd, {xIn, y0, z1}, {xIn, y0, z0}, {xIn, y1, z0}, {xIn, y1, z1}, {u1, 1}, {u0, 1}, {u0, 0}, {u1, 0});
      // The tread, in the shadowed seat colour of the map's top rows.
      const float lo = std::min(xIn, xOut), hi = std::max(xIn, xOut);
      geo::Quad(crowd, {lo, y1, z0}, {lo, y1, z1}, {hi, y1, z1}, {hi, y1, z0}, {u0, 0.02f}, {u1, 0.02f}, {u1, 0.01f},
                {u0, 0.01f});
    }
    const float back = s * (kStandInnerX + kStandDepth);
    const float top = kSurfaceY + front - 0.3f + rise * steps;
    geo::Box(concrete, {back + s * 0.15f, kSurfaceY, zc}, {0.3f, top - kSurfaceY + 2.6f, z1 - z0}, 1, geo::kSkipBottom);
    // The canopy on posts at the back, reaching out over the front rows.
    const float roofY = top + 2.6f, reach = kStandDepth + 0.8f;
    geo::Box(batch.At(m.canopy, zc), {back - s * (reach * 0.5f - 0.3f), roofY, zc}, {reach, 0.18f, z1 - z0});
    geo::Box(batch.At(m.steel, zc), {back, roofY - 0.5f, zc}, {0.2f, 0.5f, 0.2f});
    // Floodlights under the canopy's front edge.
    const float lightX = back - s * (reach - 0.9f);
    geo::Box(batch.At(m.lampHead, zc), {lightX, roofY - 0.14f, zc}, {0.6f, 0.14f, 1.6f});
    if (m.lampHalo) geo::Sign(batch.At(m.lampHalo, zc), {lightX - s * 0.4f, roofY - 0.35f, zc}, {-s, 0, 0}, {3.0f, 1.8f});
  }
  // Side walls closing the stand's ends.
  for (float z : {zone.zFrom, zone.zTo}) {
    const float depth = kStandDepth + 0.3f;
    geo::Box(batch.At(m.concrete, z), {s * (kStandInnerX + depth * 0.5f), kSurfaceY, z}, {depth, front + rise * steps + 2.4f, 0.3f},
             1, geo::kSkipBottom);
  }
}

// ---- Start gantry ----

GameObject* BuildStartGantry(GameObject* strip, const SceneryMaterials& m) {
  GameObject* gantry = GameObject::Create("StartGantry", strip);
  constexpr float z = kStartZ - 4.5f, height = 5.6f;
  auto frame = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f}) geo::Box(*frame, {side * kGantryLegX, kSurfaceY, z}, {0.45f, height, 0.45f});
  geo::Box(*frame, {0, kSurfaceY + height, z}, {2 * kGantryLegX + 0.45f, 0.9f, 0.5f});
  // The light tree hangs over the middle lane line on the left (seen driving), between the two
  // lanes of the regular start.
  constexpr float treeX = kLaneWidth * 0.5f;
  geo::Box(*frame, {treeX, kSurfaceY + 3.3f, z}, {0.62f, height - 3.3f, 0.3f});
  CreateSolid("Frame", frame, m.steel, gantry);

  // Two columns of lamps, one per lane: three ambers over a green, facing the cars.
  auto lamps = std::make_shared<Mesh>();
  for (float column : {-0.15f, 0.15f})
    for (int row = 0; row < 4; ++row)
      geo::Box(*lamps, {treeX + column, kSurfaceY + 4.75f - 0.4f * static_cast<float>(row), z + 0.16f}, {0.2f, 0.26f, 0.04f});
  CreateSolid("StartLights", lamps, m.startLights, gantry);

  auto banner = std::make_shared<Mesh>();
  auto face = Material::Create("Lit", "StartBanner");
  face->SetColor("_BASE_COLOR", {1, 1, 1, 1});
  face->SetFloat("_Smoothness", 0.4f);
  face->SetTexture("_BASE_COLOR_MAP", SceneryTextures::Panels({"START"}, {{20, 22, 28, 255}}, {255, 255, 255, 255}, 512, 96,
                                                             {250, 204, 30, 255}));
  geo::Sign(*banner, {-2.1f, kSurfaceY + height + 0.45f, z + 0.27f}, {0, 0, 1}, {6.0f, 0.82f});
  CreateSolid("StartBanner", banner, face, gantry);
  return gantry;
}

}  // namespace

// ---- The strip ----

void BuildGround(GameObject* strip, const SceneryMaterials& m) {
  auto tarmac = std::make_shared<Mesh>();
  // In 100 m pieces: long thin triangles lose precision in the interpolated world position.
  for (float z = kTarmacFromZ; z > kTarmacToZ; z -= 100)
    geo::Ground(*tarmac, -kTarmacHalfWidth, kTarmacHalfWidth, std::max(z - 100, kTarmacToZ), z, kSurfaceY, 8);
  CreateSolid("Asphalt", tarmac, m.asphalt, strip);

  auto pavement = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f})
    for (float z = kCityFromZ; z > kCityToZ; z -= 100) {
      const float x0 = side * kPavementInner, x1 = side * kPavementEdge;
      geo::Ground(*pavement, std::min(x0, x1), std::max(x0, x1), z - 100, z, kSurfaceY + kKerbHeight, 2);
      // The kerbs down to the street: the inner one faces the strip, the outer one the city.
      const unsigned toStrip = side > 0 ? 2u : 1u, toCity = side > 0 ? 1u : 2u;
      geo::Box(*pavement, {x0 - side * 0.01f, kSurfaceY, z - 50}, {0.02f, kKerbHeight, 100}, 0.25f, ~toStrip);
      geo::Box(*pavement, {x1 + side * 0.01f, kSurfaceY, z - 50}, {0.02f, kKerbHeight, 100}, 0.25f, ~toCity);
    }
  CreateSolid("Pavement", pavement, m.paving, strip);

  // The streets of the city all round, a kerb's height under the pavements (and never under them or
  // the tarmac: each pixel of ground is shaded once).
  auto streets = std::make_shared<Mesh>();
  constexpr float reach = 900, step = 300;
  for (float z = kCityFromZ + 600; z > kCityToZ - 600; z -= step)
    for (float side : {-1.0f, 1.0f})
      for (float x = kPavementEdge; x < reach; x += step) {
        const float x0 = side * x, x1 = side * std::min(x + step, reach);
        geo::Ground(*streets, std::min(x0, x1), std::max(x0, x1), z - step, z, kSurfaceY - 0.01f, 8);
      }
  // Beyond both ends of the pavements, and between them behind the start and past the run-off.
  const float y = kSurfaceY - 0.01f;
  geo::Ground(*streets, -kPavementEdge, kPavementEdge, kCityFromZ, kCityFromZ + 600, y, 8);
  geo::Ground(*streets, -kPavementEdge, kPavementEdge, kCityToZ - 600, kCityToZ, y, 8);
  geo::Ground(*streets, -kPavementInner, kPavementInner, kTarmacFromZ, kCityFromZ, y, 8);
  geo::Ground(*streets, -kPavementInner, kPavementInner, kCityToZ, kTarmacToZ, y, 8);
  CreateSolid("Streets", streets, m.streets, strip);
}


GameObject* BuildDragStrip(GameObject* parent, const SceneryMaterials& m) {
  GameObject* strip = GameObject::Create("DragStrip", parent);

  auto startLine = std::make_shared<Mesh>();
  geo::Ground(*startLine, -kLaneEdge, kLaneEdge, kStartZ - 2.75f, kStartZ - 2.45f, kSurfaceY + kPaintLift, 1);
  CreateSolid("StartLine", startLine, m.linePaint, strip);
  BuildStartGantry(strip, m);

  for (int length : kRaceLengths) {
    const float z = FinishZ(length);
    auto line = std::make_shared<Mesh>();
    geo::Quad(*line, {-kLaneEdge, kSurfaceY + kPaintLift, z - 0.6f}, {-kLaneEdge, kSurfaceY + kPaintLift, z + 0.6f},
              {kLaneEdge, kSurfaceY + kPaintLift, z + 0.6f}, {kLaneEdge, kSurfaceY + kPaintLift, z - 0.6f}, {0, 0}, {0, 1},
              {1, 1}, {1, 0});
    CreateSolid("FinishLine " + std::to_string(length), line, m.chequer, strip);
  }
  return strip;
}

void BatchDragStrip(const SceneryMaterials& m, MeshBatch& batch) {
  BuildBarriers(m, batch);
  BuildNearPosts(m, batch);
  for (const StandZone& zone : kStands) BuildStand(m, batch, zone);
  DistanceBoards::Build(m, batch);
}

}  // namespace td
