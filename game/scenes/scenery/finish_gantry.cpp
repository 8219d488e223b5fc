/*
 * Builds the finish gantry and a billboard as two siblings under one parent and returns both. Each
 * part is a mesh of its own, handed to CreateSolid with its material. Positions count from the
 * parent and no race length is used here, so the caller decides where the finish is.
 */
#include "game/scenes/scenery/finish_gantry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/scenery_textures.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

using namespace strip_layout;
namespace geo = SceneryGeometry;

MaterialPtr Lit(const char* name, glm::vec4 color, float metallic, float smoothness, Texture map = {}) {
  auto m = Material::Create("Lit", name);
  m->SetColor("_BASE_COLOR", color);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Smoothness", smoothness);
  if (map) m->SetTexture("_BASE_COLOR_MAP", std::move(map));
  return m;
}

// A face lit from behind: the same at noon and at midnight.
MaterialPtr LightBox(const char* name, Texture map, float brightness) {
  auto m = Material::Create("Unlit", name);
  m->SetColor("_BASE_COLOR", {brightness, brightness, brightness, 1});
  m->SetTexture("_BASE_COLOR_MAP", std::move(map));
  return m;
}

// Heights count from the flag object, which BuildFinishGantry sets on the strip's surface. The
// beam spans 6.1 to 7.6 m, and the banner, LEDs and flags are placed to fit it, so they have to
// move with it.
void BuildGantry(GameObject* flag) {
  constexpr float height = 6.4f, beamDepth = 0.7f;
  auto frame = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f}) {
    geo::Box(*frame, {side * kGantryLegX, 0, 0}, {0.5f, height, 0.5f});
    geo::Box(*frame, {side * kGantryLegX, height, 0}, {0.08f, 2.2f, 0.08f});  // flag poles
  }
  geo::Box(*frame, {0, height - 0.3f, 0}, {2 * kGantryLegX + 0.5f, 1.5f, beamDepth});
  CreateSolid("Frame", frame, Lit("GantrySteel", {0.2f, 0.21f, 0.24f, 1}, 0.6f, 0.5f), flag);

  auto banner = std::make_shared<Mesh>();
  // One banner for each direction, centred on the beam at 6.85 m and 0.02 in front of its face so
  // the two do not flicker.
  for (float face : {-1.0f, 1.0f})
    geo::Sign(*banner, {0, height + 0.45f, face * (beamDepth * 0.5f + 0.02f)}, {0, 0, face}, {2 * kGantryLegX - 0.4f, 1.2f});
  CreateSolid("FinishBanner", banner,
              LightBox("FinishBanner",
                       SceneryTextures::Panels({"FINISH"}, {{14, 14, 18, 255}}, {255, 255, 255, 255}, 1024, 112,
                                               {250, 204, 30, 255}),
                       1.0f),
              flag);

  auto leds = std::make_shared<Mesh>();
  // Runs from 6.02 to 6.1 m, right under the beam, and sticks out 0.02 beyond it at front and
  // back.
  geo::Box(*leds, {0, height - 0.38f, 0}, {2 * kGantryLegX - 0.2f, 0.08f, beamDepth + 0.04f});
  auto ledMaterial = Material::Create("Unlit", "FinishLeds");
  // With a black base the strip's colour comes from the emission alone.
  ledMaterial->SetColor("_BASE_COLOR", {0, 0, 0, 1});
  ledMaterial->SetColor("_EMISSION_COLOR", {0.55f, 1.0f, 0.6f, 1});
  ledMaterial->SetFloat("_EmissionIntensity", 1.6f);
  CreateSolid("FinishLeds", leds, ledMaterial, flag);

  // Chequered flags flying from the poles, out over the strip.
  auto flags = std::make_shared<Mesh>();
  MeshPtr cloth = MeshBuilder::Box({1.7f, 1.1f, 0.03f});
  for (float side : {-1.0f, 1.0f}) {
    // 0.85 is half the cloth's length, so its outer end meets the pole and the rest hangs inwards.
    // The turn takes the sign of the side, which makes the two flags mirror each other.
    const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), {side * (kGantryLegX - 0.85f), height + 1.6f, 0}),
                                     glm::radians(side * 8.0f), glm::vec3(0, 1, 0));
    flags->Append(*cloth, at, true);
  }
  flags->subMeshes.clear();
  CreateSolid("Flags", flags, Lit("FlagCloth", {1, 1, 1, 1}, 0, 0.2f, SceneryTextures::Chequer(8)), flag);
}

GameObject* BuildBillboard(GameObject* parent) {
  GameObject* billboard = GameObject::Create("Billboard", parent);
  // The offset is from the parent, so the billboard stands to the -x side and 8 m up the z axis
  // from the gantry.
  billboard->transform.localPosition = {-9, kSurfaceY, 8};
  constexpr float width = 8, height = 4, legs = 3.4f;
  auto frame = std::make_shared<Mesh>();
  for (float z : {-width * 0.3f, width * 0.3f}) geo::Box(*frame, {0, 0, z}, {0.3f, legs, 0.3f});
  geo::Box(*frame, {0, legs, 0}, {0.25f, height + 0.3f, width + 0.3f});
  CreateSolid("Frame", frame, Lit("BillboardFrame", {0.2f, 0.21f, 0.24f, 1}, 0.5f, 0.45f), billboard);
  auto art = std::make_shared<Mesh>();
  // The art faces both ways across the strip, 0.015 clear of the 0.25 thick panel. Its centre, 3.4
  // + 0.15 + 2 = 5.55 m, is also the panel's, which leaves an even border of 0.15.
  for (float face : {-1.0f, 1.0f})
    geo::Sign(*art, {face * 0.14f, legs + 0.15f + height * 0.5f, 0}, {face, 0, 0}, {width, height});
  CreateSolid("Art", art, LightBox("BillboardArt", SceneryTextures::BillboardArt(), 0.95f), billboard);
  return billboard;
}

}  // namespace

FinishPieces BuildFinishGantry(GameObject* flagsParent) {
  FinishPieces pieces;
  pieces.finishFlag = GameObject::Create("FinishFlag", flagsParent);
  pieces.finishFlag->transform.localPosition = {0, kSurfaceY, 0};
  BuildGantry(pieces.finishFlag);
  pieces.finishBillboard = BuildBillboard(flagsParent);
  return pieces;
}

}  // namespace td
