#include "game/car_models/car_rear.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace td {
namespace {

// The trim's palette, one colour per block of texels (sRGB), sampled without filtering.
enum Swatch { kSmoked, kPlastic, kPlate, kAmber, kClearLens, kPlateText, kSwatches };
constexpr std::array<glm::vec3, kSwatches> kPalette = {{{0.035f, 0.035f, 0.04f},
                                                       {0.07f, 0.07f, 0.075f},
                                                       {0.93f, 0.93f, 0.88f},
                                                       {1.0f, 0.55f, 0.08f},
                                                       {0.78f, 0.8f, 0.83f},
                                                       {0.07f, 0.08f, 0.14f}}};
constexpr int kSwatchTexels = 4;

Texture PaletteTexture() {
  static const Texture texture = [] {
    auto b = std::make_shared<Bitmap>();
    b->width = kSwatches * kSwatchTexels;
    b->height = kSwatchTexels;
    b->linearFilter = false;
    b->pixels.resize(static_cast<size_t>(b->width * b->height * 4));
    for (int y = 0; y < b->height; ++y)
      for (int x = 0; x < b->width; ++x) {
        const glm::vec3 c = kPalette[static_cast<size_t>(x / kSwatchTexels)];
        uint8_t* p = &b->pixels[static_cast<size_t>((y * b->width + x) * 4)];
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
        p[3] = 255;
      }
    return Texture(b);
  }();
  return texture;
}

// The tail's surface at a height: how far back it reaches and how it leans (radians about x; a
// tail that slopes forward as it rises leans positive).
struct Face {
  float z, lean;
};
Face FaceAt(const std::vector<glm::vec2>& outline, float y) {
  const float z = ProfileFaceAt(outline, y, true);
  const float below = ProfileFaceAt(outline, y - 0.04f, true), above = ProfileFaceAt(outline, y + 0.04f, true);
  const bool sloped = std::abs(below) < 1e8f && std::abs(above) < 1e8f;
  return {z, sloped ? std::atan((above - below) / 0.08f) : 0.0f};
}

// A frame standing on the tail at (x, y), `proud` behind its surface there, leaning with it.
glm::mat4 OnTail(const std::vector<glm::vec2>& outline, float x, float y, float proud) {
  const Face f = FaceAt(outline, y);
  return glm::rotate(glm::translate(glm::mat4(1), {x, y, f.z - proud}), f.lean, {1, 0, 0});
}

// Adds `shape` moved by `m` to `into`, all of it in one colour of the palette.
void Put(Mesh& into, const Mesh& shape, const glm::mat4& m, Swatch swatch) {
  const size_t first = into.vertices.size();
  into.Append(shape, m, true);
  const glm::vec2 uv((static_cast<float>(swatch) + 0.5f) / static_cast<float>(kSwatches), 0.5f);
  for (size_t i = first; i < into.vertices.size(); ++i) into.vertices[i].uv = uv;
}

// The bumper's back, behind the tail at every height it covers.
float BumperBack(const RearLayout& l, const std::vector<glm::vec2>& outline) {
  return std::min(ProfileFaceAt(outline, l.bumperBottom + 0.01f, true), ProfileFaceAt(outline, l.bumperTop, true)) -
         0.05f;
}

GameObject* Part(const char* name, MeshPtr mesh, MaterialPtr material, GameObject* parent) {
  mesh->subMeshes.clear();  // one draw for the whole piece
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<MeshFilter>(std::move(mesh));
  g->AddComponent<MeshRenderer>(std::vector<MaterialPtr>{std::move(material)});
  return g;
}

}  // namespace

RearLayout RearLayout::Of(const CarModelDescription& d, const BodyProfile& profile) {
  const std::vector<glm::vec2>& outline = profile.outline;
  float zMin = outline[0].x;
  for (const glm::vec2& q : outline) zMin = std::min(zMin, q.x);
  const float sill = d.profile[0].y;
  const float deck = ProfileTopAt(outline, zMin + 0.3f);
  float exhaust = sill + 0.1f;
  if (!d.nitroPositions.empty()) {
    exhaust = d.nitroPositions[0].y;
    for (const glm::vec3& p : d.nitroPositions) exhaust = std::min(exhaust, p.y);
  }
  RearLayout l;
  // The exhaust tips stand out between the diffuser and the bumper.
  l.diffuserBottom = std::max(0.08f, sill - 0.04f);
  l.diffuserTop = std::max(exhaust - 0.05f, l.diffuserBottom + 0.05f);
  l.bumperBottom = std::max(exhaust + 0.06f, l.diffuserTop);
  l.bumperTop = l.bumperBottom + std::clamp(0.28f * (deck - sill), 2 * kPlateHalfHeight + 0.02f, 0.22f);
  // The lamps sit under the deck line (below the windows on a hatch or a wagon), clear of the bumper.
  const float lamp = std::min(deck - 0.1f, profile.beltLine - 0.08f);
  const float lowest = l.bumperTop + kLampHalfHeight + 0.02f;
  l.lampY = std::clamp(lamp, lowest, std::max(lowest, deck - kLampHalfHeight - 0.015f));
  const float gap = (l.lampY - kLampHalfHeight) - l.bumperTop;
  l.plateOnBumper = gap < 2 * kPlateHalfHeight + 0.03f;
  l.plateY = l.plateOnBumper ? (l.bumperBottom + l.bumperTop) * 0.5f : l.bumperTop + gap * 0.5f;
  return l;
}

void AddRearBumper(const RearLayout& l, const BodyProfile& profile, Mesh& body) {
  const float height = l.bumperTop - l.bumperBottom, y = (l.bumperTop + l.bumperBottom) * 0.5f;
  const float back = BumperBack(l, profile.outline);
  constexpr float depth = 0.26f;
  const float half = profile.HalfWidthAt(back + 0.1f, y) + 0.005f;
  Mesh bumper = *MeshBuilder::RoundedBox({2 * half, height, depth}, std::min(0.06f, height * 0.45f), 2);
  for (Vertex& v : bumper.vertices) v.position += glm::vec3(0, y, back + depth * 0.5f);
  // Into the paint range, ahead of the glass.
  const uint32_t base = static_cast<uint32_t>(body.vertices.size());
  body.vertices.insert(body.vertices.end(), bumper.vertices.begin(), bumper.vertices.end());
  if (body.subMeshes.empty()) body.subMeshes.push_back({0, static_cast<uint32_t>(body.indices.size())});
  std::vector<uint32_t> added;
  for (uint32_t i : bumper.indices) added.push_back(base + i);
  SubMesh& paint = body.subMeshes[0];
  body.indices.insert(body.indices.begin() + paint.indexStart + paint.indexCount, added.begin(), added.end());
  paint.indexCount += static_cast<uint32_t>(added.size());
  for (size_t s = 1; s < body.subMeshes.size(); ++s) body.subMeshes[s].indexStart += static_cast<uint32_t>(added.size());
  ++body.version;
}

void BuildRear(const CarModelDescription& d, const BodyProfile& profile, const RearLayout& l, GameObject* root) {
  const std::vector<glm::vec2>& outline = profile.outline;
  auto trim = std::make_shared<Mesh>();
  trim->name = "RearTrim";
  auto lamps = std::make_shared<Mesh>();
  lamps->name = "TailLights";
  const MeshPtr box = MeshBuilder::Box({1, 1, 1});
  auto sized = [](const glm::mat4& m, glm::vec3 offset, glm::vec3 size) {
    return glm::scale(glm::translate(m, offset), size);
  };

  // The diffuser: a dark finned tray low under the tail, the exhaust tips standing out above it.
  const float sill = d.profile[0].y;
  const float diffuserBack = ProfileFaceAt(outline, sill + 0.02f, true) - 0.02f;
  const float diffuserWidth = d.width * 0.5f, diffuserHeight = l.diffuserTop - l.diffuserBottom;
  const glm::mat4 tray = glm::translate(glm::mat4(1), {0, l.diffuserBottom + diffuserHeight * 0.5f, diffuserBack + 0.17f});
  Put(*trim, *box, sized(tray, {}, {diffuserWidth, diffuserHeight, 0.34f}), kPlastic);
  for (int k = -2; k <= 2; ++k) {
    const float x = diffuserWidth * 0.2f * static_cast<float>(k);
    bool clear = true;
    for (const glm::vec3& p : d.nitroPositions) clear = clear && std::abs(p.x - x) > 0.08f;
    if (clear) Put(*trim, *box, sized(tray, {x, -0.01f, -0.02f}, {0.022f, diffuserHeight + 0.02f, 0.34f}), kSmoked);
  }

  // Two lamp clusters: smoked housings, each with a red bar along its top and down its outer end,
  // a clear reversing lamp and an amber indicator under the bar.
  const float lampWidth = std::clamp(d.width * 0.26f, 0.34f, 0.52f), lampHeight = 2 * RearLayout::kLampHalfHeight;
  const float lampHalf = profile.HalfWidthAt(ProfileFaceAt(outline, l.lampY, true) + 0.05f, l.lampY) - profile.bevel * 0.5f;
  const float lampX = std::max(lampHalf - lampWidth * 0.5f - 0.02f, lampWidth * 0.5f + 0.22f);
  const MeshPtr housing = MeshBuilder::RoundedBox({lampWidth, lampHeight, 0.07f}, 0.025f, 1);
  for (float side : {-1.0f, 1.0f}) {
    const glm::mat4 h = OnTail(outline, side * lampX, l.lampY, 0.015f);
    Put(*trim, *housing, glm::translate(h, {0, 0, 0.02f}), kSmoked);
    Put(*lamps, *box, sized(h, {0, 0.035f, -0.015f}, {lampWidth * 0.9f, 0.05f, 0.02f}), kSmoked);
    Put(*lamps, *box, sized(h, {side * (lampWidth * 0.5f - 0.045f), -0.01f, -0.015f}, {0.05f, 0.1f, 0.02f}), kSmoked);
    const float inner = -side * (lampWidth * 0.5f - 0.08f);
    Put(*trim, *box, sized(h, {inner, -0.035f, -0.014f}, {0.11f, 0.04f, 0.02f}), kClearLens);
    Put(*trim, *box, sized(h, {inner + side * 0.13f, -0.035f, -0.014f}, {0.1f, 0.04f, 0.02f}), kAmber);
  }
  if (l.lightBar)
    Put(*lamps, *box, sized(OnTail(outline, 0, l.lampY + 0.035f, 0.01f), {}, {2 * lampX - lampWidth, 0.025f, 0.02f}),
        kSmoked);
  else
    Put(*trim, *box, sized(OnTail(outline, 0, l.lampY + 0.02f, 0.008f), {}, {2 * lampX - lampWidth, 0.05f, 0.02f}),
        kSmoked);

  // The number plate in a dark recess, with a row of characters.
  const float plateWidth = std::min(0.52f, d.width * 0.3f), plateHeight = 2 * RearLayout::kPlateHalfHeight - 0.03f;
  const glm::mat4 plate = l.plateOnBumper
                              ? glm::translate(glm::mat4(1), {0, l.plateY, BumperBack(l, outline) + 0.005f})
                              : OnTail(outline, 0, l.plateY, 0.0f);
  Put(*trim, *box, sized(plate, {0, 0, 0.0f}, {plateWidth + 0.05f, plateHeight + 0.03f, 0.03f}), kPlastic);
  Put(*trim, *box, sized(plate, {0, 0, -0.018f}, {plateWidth, plateHeight, 0.012f}), kPlate);
  for (int c = 0; c < 6; ++c) {
    const float x = plateWidth * (-0.36f + 0.144f * static_cast<float>(c)) + (c >= 3 ? 0.02f : -0.02f);
    Put(*trim, *box, sized(plate, {x, 0, -0.026f}, {0.04f, 0.065f, 0.006f}), kPlateText);
  }

  // The exhaust tips at the nitro positions.
  auto pipes = std::make_shared<Mesh>();
  pipes->name = "Exhausts";
  const MeshPtr pipe = MeshBuilder::Cylinder(0.05f, 0.26f, 16, 0.012f, 1);
  for (const glm::vec3& p : d.nitroPositions) {
    // The cylinder's axis along the car.
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), p + glm::vec3(0, 0, 0.08f)), glm::half_pi<float>(),
                                    {0, 1, 0});
    pipes->Append(*pipe, m, true);
  }

  auto trimMaterial = LitMaterial({1, 1, 1, 1}, 0.1f, 0.8f, "RearTrim");
  trimMaterial->SetTexture("_BASE_COLOR_MAP", PaletteTexture());
  Part("RearTrim", trim, trimMaterial, root);
  Part("TailLight", lamps, GlowMaterial({1.0f, 0.07f, 0.04f, 1}, 1.8f, "TailLight"), root);
  if (!pipes->indices.empty()) Part("Exhaust", pipes, LitMaterial({0.55f, 0.55f, 0.58f, 1}, 1, 0.7f, "Exhaust"), root);
}

}  // namespace td
