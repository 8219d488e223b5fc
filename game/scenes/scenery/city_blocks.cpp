/*
 * Fills the batch with the buildings and trees of both sides of the strip. BuildCityBlocks makes
 * one City and takes it through FrontRow and BackRows for each side; these walk down the z axis,
 * choose sizes and a style, and call Building, which adds Rooftop and Signs where detail is
 * wanted. Everything is drawn from one random sequence, so the order of the calls is part of the
 * result: one draw more or less changes whatever is built after it.
 */
#include "game/scenes/scenery/city_blocks.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/scenery_random.h"
#include "game/scenes/scenery/scenery_textures.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

// ---- Index ----
// Rooftops, signs, buildings, trees, the rows.

using namespace strip_layout;
namespace geo = SceneryGeometry;

constexpr float kStride = 512;     // facade u per building (see "SceneryFacade")
// Seeds run from 0 to 60 and then start over, so the 62nd building gets the first one's seed
// again.
constexpr int kBuildingSeeds = 61;
// The 0.12 matches kKerbHeight in drag_strip.cpp, which sets the height of the pavement mesh.
// Change both together, or buildings and trees will float above the pavement or sink into it.
constexpr float kGround = kSurfaceY + 0.12f;  // the pavement
// How far the roof lies below the top of the walls: Building hands Rooftop the block's height less
// this.
constexpr float kParapet = 0.9f;

// Used as an index into the materials' facades, so the order here has to match the order there.
enum Facade { Office, Brick, Tower, Stucco };

// The state all builders share. Neither rng nor building is reset between rows or sides, so the
// second side continues the sequence and is no mirror image of the first. The references must
// outlive it.
struct City {
  const SceneryMaterials& m;
  MeshBatch& batch;
  SceneryRandom rng{7};
  int building = 0;
};

// ---- Buildings ----

// The u of a sign colour in the sign palette.
float SignU(int colour) { return (static_cast<float>(colour) + 0.5f) / static_cast<float>(SceneryTextures::SignColourCount()); }

// A lit sign's glow, the bloom it would leave in a camera: a card a little bigger than the sign just
// in front of it, in the sign's colour. Night only.
void Halo(City& c, glm::vec3 centre, glm::vec3 facing, glm::vec2 size, int colour) {
  // Nothing random is drawn in here, so leaving the halo out does not disturb the rest of the
  // city.
  if (!c.m.signHalo) return;
  const float count = static_cast<float>(SceneryTextures::SignColourCount());
  // A blade of 1.2 by 6 gets a margin of 1 + 0.35 * 1.2 = 1.42 on each edge, so its card is 4.04
  // by 8.84.
  const float margin = 1.0f + 0.35f * std::min(size.x, size.y);
  // A sign reads a single u in the middle of its colour; the halo spans the colour's whole cell of
  // its map.
  geo::Sign(c.batch.At(c.m.signHalo, centre.z), centre + facing * 0.3f, facing, size + glm::vec2(2 * margin),
            {static_cast<float>(colour) / count, 0, static_cast<float>(colour + 1) / count, 1});
}

void Mast(City& c, glm::vec3 base, float height) {
  geo::Box(c.batch.At(c.m.steel, base.z), base, {0.25f, height, 0.25f});
  geo::Box(c.batch.At(c.m.beacon, base.z), base + glm::vec3(0, height, 0), {0.5f, 0.5f, 0.5f});
}

void Rooftop(City& c, glm::vec3 top, glm::vec3 size, float facing) {
  SceneryRandom& r = c.rng;
  const int units = r.Index(4);
  for (int i = 0; i < units; ++i) {
    // On a side of 20 m the offset is at most 6 m from the middle, which leaves 4 m to the edge.
    const glm::vec3 at = top + glm::vec3(r.Range(-0.3f, 0.3f) * size.x, 0, r.Range(-0.3f, 0.3f) * size.z);
    geo::Box(c.batch.At(c.m.rooftop, at.z), at, {r.Range(1.6f, 3.2f), r.Range(1.0f, 2.2f), r.Range(1.6f, 3.0f)}, 1,
             geo::kSkipBottom);
  }
  if (r.Chance(0.3f)) {
    // A water tank on legs.
    const glm::vec3 at = top + glm::vec3(r.Range(-0.25f, 0.25f) * size.x, 0, r.Range(-0.25f, 0.25f) * size.z);
    static const MeshPtr tank = MeshBuilder::Cylinder(1.6f, 3.2f, 12);
    // The quarter turn about z stands the cylinder's axis upright. Its centre is 4 m up, so with
    // half its 3.2 m length below that it rests on the 2.4 m legs.
    const glm::mat4 upright = glm::rotate(glm::translate(glm::mat4(1.0f), at + glm::vec3(0, 4.0f, 0)),
                                          glm::radians(90.0f), glm::vec3(0, 0, 1));
    c.batch.Add(c.m.trunk, *tank, upright);
    for (float dx : {-1.0f, 1.0f})
      for (float dz : {-1.0f, 1.0f}) geo::Box(c.batch.At(c.m.darkSteel, at.z), at + glm::vec3(dx, 0, dz), {0.18f, 2.4f, 0.18f});
  }
  if (r.Chance(0.22f)) Mast(c, top + glm::vec3(r.Range(-0.3f, 0.3f) * size.x, 0, r.Range(-0.3f, 0.3f) * size.z), r.Range(5, 14));
  // size.y is the block right under this roof, so on a podium building only the upper part counts
  // towards the limit.
  if (r.Chance(0.16f) && size.y < 34) {
    // A roof sign facing the strip on a steel frame.
    const float width = std::min(size.z * 0.8f, r.Range(8, 14)), height = r.Range(2.5f, 4.0f);
    const glm::vec3 at = top + glm::vec3(facing * size.x * 0.25f, 1.4f + height * 0.5f, 0);
    const int colour = r.Index(SceneryTextures::SignColourCount());
    const float u = SignU(colour);
    // The frame is 0.25 thick and reaches 0.125 forward, so 0.15 keeps the sign just in front of
    // it. A 3 m sign spans 1.4 to 4.4 m above the roof, where the frame ends too.
    geo::Sign(c.batch.At(c.m.signs, at.z), at + glm::vec3(facing * 0.15f, 0, 0), {facing, 0, 0}, {width, height}, {u, 0, u, 1});
    Halo(c, at + glm::vec3(facing * 0.15f, 0, 0), {facing, 0, 0}, {width, height}, colour);
    geo::Box(c.batch.At(c.m.darkSteel, at.z), {at.x, top.y, at.z}, {0.25f, 1.4f + height, width});
  }
}

// Shop signs over the ground floor and, now and then, a neon blade sticking out at a corner.
void Signs(City& c, glm::vec3 front, float width, float height, float facing) {
  SceneryRandom& r = c.rng;
  if (r.Chance(0.55f)) {
    const int colour = r.Index(SceneryTextures::SignColourCount());
    const float u = SignU(colour);
    const float length = width * r.Range(0.35f, 0.8f);
    const glm::vec3 at = front + glm::vec3(facing * 0.12f, 4.2f, r.Range(-0.2f, 0.2f) * width);
    geo::Sign(c.batch.At(c.m.signs, front.z), at, {facing, 0, 0}, {length, 0.6f}, {u, 0, u, 1});
    Halo(c, at, {facing, 0, 0}, {length, 0.6f}, colour);
  }
  if (height > 12 && r.Chance(0.3f)) {
    const int colour = r.Index(SceneryTextures::SignColourCount());
    const float u = SignU(colour);
    // The blade starts 5.5 m up, so the cap of height - 6 ends it at least 0.5 m below the
    // building's full height: at 13 m it is at most 7 m tall and ends at 12.5.
    const float tall = std::min(height - 6, r.Range(4, 9));
    const glm::vec3 at = front + glm::vec3(facing * 0.7f, 5.5f, (r.Chance(0.5f) ? -0.4f : 0.4f) * width);
    Mesh& blade = c.batch.At(c.m.signs, at.z);
    // The blade stands square to the wall, so its faces look up and down the strip. They sit 0.02
    // outside the 0.2 thick box added below.
    for (float face : {-1.0f, 1.0f}) {
      geo::Sign(blade, at + glm::vec3(0, tall * 0.5f, face * 0.12f), {0, 0, face}, {1.2f, tall}, {u, 0, u, 1});
      Halo(c, at + glm::vec3(0, tall * 0.5f, face * 0.12f), {0, 0, face}, {1.2f, tall}, colour);
    }
    geo::Box(c.batch.At(c.m.darkSteel, at.z), at, {1.25f, tall, 0.2f});
  }
}

// A block whose front faces the strip (facing: -1 on the +x side, +1 on the -x side).
void Building(City& c, float frontX, float zCentre, float depth, float width, float height, Facade style, float facing,
              bool detailed) {
  // The front stays at frontX and the depth grows away from the strip: with facing -1, a front at
  // 20 and a depth of 16 the centre is at x = 28.
  const glm::vec3 base{frontX - facing * depth * 0.5f, kGround, zCentre};
  const int seed = c.building++ % kBuildingSeeds;
  SceneryRandom& r = c.rng;
  // Zero means no podium. Height is tested first, so lower buildings do not use up a random value
  // here.
  const float podium = height > 34 && r.Chance(0.5f) ? r.Range(8.5f, 13.0f) : 0.0f;
  if (podium > 0) {
    geo::Block(c.batch.At(c.m.facades[style == Tower ? Office : style], zCentre), c.batch.At(c.m.roof, zCentre), base,
               {depth, podium, width}, kGround, seed, kStride, kParapet);
    // The tower steps back on all four sides by up to 5 m, so depth and width must stay above 10;
    // the smallest passed in, 12, still leaves 2.
    const float inset = r.Range(2.5f, 5.0f);
    const glm::vec3 tower = base + glm::vec3(0, podium, 0);
    const glm::vec3 size{depth - 2 * inset, height - podium, width - 2 * inset};
    // The offset gives the tower another seed than its podium: 40 becomes 69 % 61 = 8.
    geo::Block(c.batch.At(c.m.facades[Tower], zCentre), c.batch.At(c.m.roof, zCentre), tower, size, kGround,
               (seed + 29) % kBuildingSeeds, kStride, kParapet);
    if (detailed) Rooftop(c, tower + glm::vec3(0, size.y - kParapet, 0), size, facing);
  } else {
    geo::Block(c.batch.At(c.m.facades[style], zCentre), c.batch.At(c.m.roof, zCentre), base, {depth, height, width}, kGround,
               seed, kStride, kParapet);
    if (detailed) Rooftop(c, base + glm::vec3(0, height - kParapet, 0), {depth, height, width}, facing);
  }
  if (detailed) Signs(c, {frontX, kGround, zCentre}, width, height, facing);
}

// One draw picks the style, with odds set by height. At 20 m, a p of 0.7 passes Office (0.35) and
// Brick (0.6) and lands on Stucco (below 0.85).
Facade PickStyle(SceneryRandom& r, float height) {
  const float p = r.Value();
  if (height > 38) return p < 0.6f ? Tower : Office;
  if (height < 14) return p < 0.45f ? Brick : p < 0.8f ? Stucco : Office;
  return p < 0.35f ? Office : p < 0.6f ? Brick : p < 0.85f ? Stucco : Tower;
}

// ---- Trees ----

void Tree(City& c, glm::vec3 at) {
  static const MeshPtr crown = MeshBuilder::Sphere(1.0f, 7, 5);
  SceneryRandom& r = c.rng;
  const float height = r.Range(3.2f, 4.4f);
  geo::Box(c.batch.At(c.m.trunk, at.z), at, {0.28f, height, 0.28f});
  const float size = r.Range(1.7f, 2.3f);
  c.batch.Add(c.m.leaves, *crown, glm::scale(glm::translate(glm::mat4(1.0f), at + glm::vec3(0, height + 0.6f, 0)),
                                             glm::vec3(size, size * 0.9f, size)));
  c.batch.Add(c.m.leaves, *crown,
              glm::scale(glm::translate(glm::mat4(1.0f), at + glm::vec3(0.5f, height + 1.6f, -0.3f)), glm::vec3(size * 0.7f)));
}

// ---- The rows ----

void FrontRow(City& c, float side) {
  SceneryRandom& r = c.rng;
  const float facing = -side;
  float nextCrossStreet = kCityFromZ - r.Range(60, 140);
  for (float z = kCityFromZ; z > kCityToZ;) {
    // Checked only between buildings, so a street never cuts one: with the mark at -100, a
    // building from -95 to -115 is finished first and the street runs from -115 to -135.
    if (z < nextCrossStreet) {
      z -= 20;  // a side street opening into the city
      nextCrossStreet = z - r.Range(150, 260);
      continue;
    }
    const float width = r.Range(12, 30);
    const float zc = z - width * 0.5f;
    const bool behindStand = InStandZone(side, zc, width * 0.5f);
    // Beside a grandstand the front moves to 3.5 m behind the stand's back. The random part only
    // adds distance, so no front comes closer to the strip than its base line.
    const float frontX = side * ((behindStand ? kStandInnerX + kStandDepth + 3.5f : kFrontageX) + r.Range(0, 2.5f));
    const float p = r.Value();
    const float height = p < 0.15f ? r.Range(7, 12) : p < 0.75f ? r.Range(12, 30) : r.Range(30, 56);
    Building(c, frontX, zc, r.Range(14, 26), width, height, PickStyle(r, height), facing, true);
    // Three in four buildings touch the next one; the rest leave an alley of 2 to 4 m.
    z -= width + (r.Chance(0.25f) ? r.Range(2, 4) : 0.0f);
  }
  for (float z = kCityFromZ - 10; z > kCityToZ; z -= 22) {
    const glm::vec3 at{side * kTreeX, kGround, z + r.Range(-2, 2)};
    if (!InStandZone(at.x, at.z, 4) && !InFinishClearing(at.x, at.z)) Tree(c, at);
  }
}

// Two passes: a detailed second row with a gap after each building, then plain towers scattered
// further out.
void BackRows(City& c, float side) {
  SceneryRandom& r = c.rng;
  const float facing = -side;
  for (float z = kCityFromZ; z > kCityToZ;) {
    const float width = r.Range(20, 42);
    const float height = r.Range(22, 72);
    Building(c, side * r.Range(50, 62), z - width * 0.5f, r.Range(18, 30), width, height, PickStyle(r, height), facing, true);
    z -= width + r.Range(4, 16);
  }
  for (float z = kCityFromZ; z > kCityToZ;) {
    const float height = r.Range(55, 165);
    const float width = r.Range(20, 36), depth = r.Range(20, 34), frontX = side * r.Range(95, 250);
    // Here z is the tower's centre, not its near edge. Steps of at least 45 m against widths of up
    // to 36 keep towers from overlapping.
    Building(c, frontX, z, depth, width, height, r.Chance(0.7f) ? Tower : Office, facing, false);
    // Repeats the centre that Building works out from the front and the depth, so the mast stands
    // over the middle of the tower.
    if (r.Chance(0.6f)) Mast(c, {frontX - facing * depth * 0.5f, kGround + height, z}, r.Range(6, 18));
    z -= r.Range(45, 110);
  }
}

}  // namespace

void BuildCityBlocks(const SceneryMaterials& materials, MeshBatch& batch) {
  City city{materials, batch};
  for (float side : {-1.0f, 1.0f}) {
    FrontRow(city, side);
    BackRows(city, side);
  }
}

}  // namespace td
