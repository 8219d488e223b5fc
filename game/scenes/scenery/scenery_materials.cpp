/*
 * Makes the materials of the city for one look, by day or by night. The constructor builds nearly
 * all of them through a few small makers, for plain, glowing, tiled and windowed surfaces, with
 * textures drawn from SceneryTextures and DistanceBoards. Some surfaces only change their numbers
 * between the moods, while others, such as the boards and signs, go from lit by day to glowing at
 * night. The look is read during construction alone, so another mood needs another
 * SceneryMaterials.
 */
#include "game/scenes/scenery/scenery_materials.h"

#include <string>
#include <vector>

#include "game/scenes/scenery/distance_boards.h"
#include "game/scenes/scenery/scenery_shaders.h"
#include "game/scenes/scenery/scenery_textures.h"

namespace td {
namespace {

// Takes no texture; callers that want one set _BASE_COLOR_MAP on the result.
MaterialPtr Lit(const char* name, glm::vec4 color, float metallic, float smoothness) {
  auto m = Material::Create("Lit", name);
  m->SetColor("_BASE_COLOR", color);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Smoothness", smoothness);
  return m;
}

// A surface that shines by itself: unlit, its colour times `intensity`.
MaterialPtr Glowing(const char* name, glm::vec4 color, float intensity, Texture map = {}) {
  auto m = Material::Create("Unlit", name);
  // With a map the colour goes into the base colour as a tint, its alpha forced to 1. Without one
  // the base is black and the colour goes into the emission instead.
  m->SetColor("_BASE_COLOR", map ? glm::vec4(color.r, color.g, color.b, 1) : glm::vec4(0, 0, 0, 1));
  if (map) m->SetTexture("_BASE_COLOR_MAP", std::move(map));
  else m->SetColor("_EMISSION_COLOR", color);
  m->SetFloat("_EmissionIntensity", intensity);
  return m;
}

// The map and its mean colour come from the same tile and belong together; passing one tile's map
// with another's mean would break the pair.
MaterialPtr Ground(const char* name, const SceneryTextures::Tile& tile, glm::vec4 tint, float smoothness) {
  auto m = std::make_shared<Material>(SceneryShaders::Ground(), name);
  m->SetColor("_BASE_COLOR", tint);
  m->SetTexture("_BASE_COLOR_MAP", tile.map);
  m->SetColor("_TileMean", tile.mean);
  m->SetFloat("_Smoothness", smoothness);
  return m;
}

// One row of the facade table: what sets one kind of building front apart from the others. Facade
// turns a row and a look into a material.
struct FacadeKind {
  const char* name;
  SceneryTextures::WindowStyle style;
  glm::vec4 wall;
  glm::vec4 glass;  // a: how mirror-like
  glm::vec4 grid;   // cell width, floor height, ground floor height, building stride
  float litAtNight;  // share of windows lit
};

// The street facades keep the default haze of -1; only the skyline passes a value of its own.
MaterialPtr Facade(const FacadeKind& kind, const SceneryLook& look, float haze = -1) {
  const SceneryTextures::Tile& tile = SceneryTextures::Windows(kind.style);
  auto m = std::make_shared<Material>(SceneryShaders::Facade(), kind.name);
  m->SetColor("_BASE_COLOR", kind.wall);
  m->SetTexture("_BASE_COLOR_MAP", tile.map);
  m->SetColor("_TileMean", tile.mean);
  m->SetColor("_WindowGrid", kind.grid);
  glm::vec4 glass = kind.glass;
  // Darkens the glass and makes it less mirror-like at night, with blue kept a little stronger:
  // the office glass goes from 0.32, 0.42, 0.5, 0.55 to about 0.11, 0.15, 0.2, 0.33.
  if (look.night) glass = {glass.r * 0.35f, glass.g * 0.35f, glass.b * 0.4f, glass.a * 0.6f};
  m->SetColor("_GlassColor", glass);
  m->SetColor("_WindowLitColor", {1.0f, 0.74f, 0.42f, 1});
  // By day no share of the windows is lit, whatever the row says.
  m->SetFloat("_LitFraction", look.night ? kind.litAtNight : 0.0f);
  m->SetFloat("_EmissionIntensity", 1.1f);
  m->SetFloat("_Smoothness", 0.15f);
  m->SetFloat("_Haze", haze);
  return m;
}

// The building stride, last number of each grid. SceneryGeometry::Block shifts a building's u by
// its number times the stride it is given, so that should be this one: building 3 starts at u =
// 1536. A block less than 512 m round stays clear of the next building's range.
constexpr float kStride = 512;
// The order counts: a row's index is its index in `facades`, and the skyline is made from row 2.
const FacadeKind kFacades[4] = {
    {"OfficeFacade", SceneryTextures::WindowStyle::Office, {0.74f, 0.72f, 0.68f, 1}, {0.32f, 0.42f, 0.5f, 0.55f}, {3.0f, 3.6f, 4.6f, kStride}, 0.3f},
    {"BrickFacade", SceneryTextures::WindowStyle::Brick, {0.62f, 0.36f, 0.28f, 1}, {0.22f, 0.26f, 0.3f, 0.35f}, {2.6f, 3.3f, 4.4f, kStride}, 0.34f},
    {"TowerFacade", SceneryTextures::WindowStyle::Tower, {0.42f, 0.46f, 0.52f, 1}, {0.36f, 0.5f, 0.62f, 0.85f}, {2.2f, 3.8f, 5.0f, kStride}, 0.18f},
    {"StuccoFacade", SceneryTextures::WindowStyle::Stucco, {0.86f, 0.78f, 0.62f, 1}, {0.26f, 0.32f, 0.36f, 0.4f}, {3.2f, 3.4f, 4.4f, kStride}, 0.34f},
};

}  // namespace

// Picks day or night per material. Members that are not assigned on a branch stay as they were
// declared, which matters for the glow materials at the end.
SceneryMaterials::SceneryMaterials(const SceneryLook& look) : night(look.night) {
  asphalt = Ground("Asphalt", SceneryTextures::Asphalt(), {1, 1, 1, 1}, 0.38f);
  asphalt->SetFloat("_Patches", 1);
  // Lane lines between and beside the three lanes, and the rubber the launches leave.
  asphalt->SetColor("_Lines", {2.7f, 1.35f, 2, 0.14f});
  asphalt->SetColor("_LineColor", look.night ? glm::vec4(0.72f, 0.72f, 0.7f, 1) : glm::vec4(0.92f, 0.91f, 0.86f, 1));
  asphalt->SetColor("_Rubber", {2.7f, 0.78f, 45, 0.55f});
  paving = Ground("Paving", SceneryTextures::Paving(), look.night ? glm::vec4(0.8f, 0.78f, 0.8f, 1) : glm::vec4(1), 0.2f);
  streets = Ground("Streets", SceneryTextures::Asphalt(), {0.92f, 0.9f, 0.88f, 1}, 0.3f);
  streets->SetFloat("_Patches", 1);
  linePaint = Lit("LinePaint", {0.95f, 0.94f, 0.9f, 1}, 0, 0.35f);
  chequer = Lit("Chequer", {1, 1, 1, 1}, 0, 0.35f);
  chequer->SetTexture("_BASE_COLOR_MAP", SceneryTextures::Chequer(16));

  concrete = Lit("Concrete", {0.78f, 0.77f, 0.74f, 1}, 0, 0.15f);
  barrierCap = Ground("BarrierCap", SceneryTextures::CapStripes(), {1, 1, 1, 1}, 0.4f);
  barrierStripe = Lit("BarrierStripe", {0.86f, 0.12f, 0.1f, 1}, 0, 0.4f);
  steel = Lit("Steel", {0.62f, 0.64f, 0.67f, 1}, 0.8f, 0.55f);
  darkSteel = Lit("DarkSteel", {0.16f, 0.17f, 0.19f, 1}, 0.5f, 0.45f);
  // The crowd uses the ground shader as well, since it is a tiled texture with a mean colour like
  // the paving.
  crowd = Ground("Crowd", SceneryTextures::Crowd(), {1, 1, 1, 1}, 0.1f);
  crowd->SetFloat("_DetailFade", 10);
  // At night the stands are floodlit: the crowd stays bright against the dark.
  if (look.night) crowd->SetFloat("_Floodlight", 0.55f);
  canopy = Lit("Canopy", {0.92f, 0.93f, 0.95f, 1}, 0.1f, 0.5f);
  const Texture boardFaces = DistanceBoards::Faces();
  // Glowing takes the texture itself but Lit does not, so the day version gets it on the next
  // line. The banners and signs below follow the same pattern.
  boards = look.night ? Glowing("Boards", {0.92f, 0.92f, 0.9f, 1}, 1.0f, boardFaces) : Lit("Boards", {1, 1, 1, 1}, 0, 0.3f);
  if (!look.night) boards->SetTexture("_BASE_COLOR_MAP", boardFaces);
  const Texture bannerFaces = SceneryTextures::Panels(
      {"TARMAC DASH", "NITRO BOOST", "GRIP+ TYRES", "STREET KINGS"},
      {{220, 30, 40, 255}, {20, 60, 160, 255}, {30, 30, 36, 255}, {240, 160, 20, 255}}, {255, 255, 255, 255}, 512, 96,
      {255, 255, 255, 255});
  banners = look.night ? Glowing("Banners", {0.8f, 0.8f, 0.8f, 1}, 1.0f, bannerFaces) : Lit("Banners", {1, 1, 1, 1}, 0, 0.4f);
  if (!look.night) banners->SetTexture("_BASE_COLOR_MAP", bannerFaces);
  // Glows by day as well, only less strongly. It has no map, so the colour is emitted rather than
  // used as a tint.
  startLights = Glowing("StartLights", {1.0f, 0.62f, 0.12f, 1}, look.night ? 1.6f : 1.2f);

  // Reads kFacades by the same index, so `facades` must not have more entries than the table has
  // rows.
  for (size_t i = 0; i < facades.size(); ++i) facades[i] = Facade(kFacades[i], look);
  roof = Lit("Roof", {0.4f, 0.39f, 0.38f, 1}, 0, 0.1f);
  rooftop = Lit("Rooftop", {0.66f, 0.67f, 0.68f, 1}, 0.4f, 0.35f);
  // A tint above 1 lifts the sign colours by a quarter over the texture's own values.
  signs = look.night ? Glowing("Signs", {1.25f, 1.25f, 1.25f, 1}, 1.0f, SceneryTextures::SignColours())
                     : Lit("Signs", {1, 1, 1, 1}, 0, 0.55f);
  if (!look.night) signs->SetTexture("_BASE_COLOR_MAP", SceneryTextures::SignColours());
  beacon = look.night ? Glowing("Beacon", {1.0f, 0.12f, 0.08f, 1}, 2.0f) : Lit("Beacon", {0.6f, 0.1f, 0.08f, 1}, 0, 0.5f);
  trunk = Lit("Trunk", {0.3f, 0.22f, 0.16f, 1}, 0, 0.1f);
  leaves = Lit("Leaves", {0.33f, 0.45f, 0.22f, 1}, 0, 0.15f);
  // At night the crowns catch the street lamps beside them: a little warm light of their own keeps
  // them green against the dark facades.
  if (look.night) leaves->SetColor("_EMISSION_COLOR", {0.12f, 0.16f, 0.07f, 1});
  // A copy, so the shared table stays as it is. Only the name and wall colour change; the windows,
  // the grid and the 0.18 share of lit windows remain those of the tower.
  FacadeKind far = kFacades[2];
  far.name = "SkylineFacade";
  far.wall = look.night ? glm::vec4(0.3f, 0.3f, 0.36f, 1) : glm::vec4(0.55f, 0.58f, 0.64f, 1);
  skyline = Facade(far, look, look.night ? 0.5f : 0.6f);

  // The pools and halos of light are made for the night only, so code that uses them has to check
  // the mood or the pointer first. The lamp head exists in both moods, as plain unlit-looking
  // glass by day.
  if (look.night) {
    lampHead = Glowing("LampHead", {1.0f, 0.86f, 0.62f, 1}, 2.4f);
    lampPool = std::make_shared<Material>(SceneryShaders::Glow(), "LampPool");
    lampPool->SetColor("_BASE_COLOR", {1.0f, 0.8f, 0.55f, 0.55f});
    lampPool->SetTexture("_BASE_COLOR_MAP", SceneryTextures::Glow());
    lampHalo = std::make_shared<Material>(SceneryShaders::Glow(), "LampHalo");
    lampHalo->SetColor("_BASE_COLOR", {1.0f, 0.82f, 0.55f, 0.6f});
    lampHalo->SetTexture("_BASE_COLOR_MAP", SceneryTextures::Glow());
    signHalo = std::make_shared<Material>(SceneryShaders::Glow(), "SignHalo");
    signHalo->SetColor("_BASE_COLOR", {1, 1, 1, 0.8f});
    signHalo->SetTexture("_BASE_COLOR_MAP", SceneryTextures::SignHalos());
  } else {
    lampHead = Lit("LampHead", {0.85f, 0.85f, 0.82f, 1}, 0, 0.7f);
  }
}

// The list is written out by hand, so a new material has to be added here too. By day its last
// three entries, the lamp pool, lamp halo and sign halo, have not been made, and callers must
// allow for empty pointers.
std::vector<MaterialPtr> SceneryMaterials::All() const {
  std::vector<MaterialPtr> all = {asphalt, paving, streets, linePaint, chequer, concrete, barrierCap, barrierStripe,
                                  steel, darkSteel, crowd, canopy, boards, banners, startLights};
  all.insert(all.end(), facades.begin(), facades.end());
  all.insert(all.end(), {roof, rooftop, signs, beacon, trunk, leaves, skyline, lampHead, lampPool, lampHalo, signHalo});
  return all;
}

}  // namespace td
