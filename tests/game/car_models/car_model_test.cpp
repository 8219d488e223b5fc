// Car models built from their profiles, and painting that keeps each part's own textures.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/car_catalogue.h"
#include "game/car_models/car_model.h"
#include "game/car_models/car_model_builder.h"
#include "game/car_models/colorable_element.h"
#include "game/car_models/car_rear.h"
#include "tests/support/source_content.h"

namespace td {
namespace {

// Gives each test a fresh engine, a loaded catalogue and an open scene. The engine is declared
// first, so it is built before the catalogue and destroyed after it; the scene is created before a
// test builds its models.
struct CarModels : ::testing::Test {
  Engine engine;
  std::unique_ptr<CarCatalogue> catalogue =
      CarCatalogue::Load(test::SourceContentDir());
  CarModels() { engine.scenes.CreateScene("Showroom"); }

  // Looks up the material in the renderer's shared list at the element's own index. The index is
  // not checked, so it must be valid for that renderer. Call this again after painting to see the
  // material in use now.
  static MaterialPtr PaintOf(const ColorableElement& e) {
    return e.bodyRenderer->sharedMaterials[static_cast<size_t>(e.materialIndex)];
  }
};

TEST_F(CarModels, EveryCarHasItsWheelsNitroColliderAndShadowWhereTheDrivingModelExpects) {
  for (const CarAsset* car : catalogue->availableCars) {
    CarModel* model = BuildCarModel(*car);
    const CarModelDescription& d = car->modelTemplate;
    // Left wheels have negative x and right wheels positive x; the rear axle has negative z and
    // the front axle positive z.
    const glm::vec3 rl = model->wheelRL->transform.localPosition, rr = model->wheelRR->transform.localPosition;
    const glm::vec3 fl = model->wheelFL->transform.localPosition, fr = model->wheelFR->transform.localPosition;
    EXPECT_TRUE(rl.x < 0 && rl.z < 0 && rr.x > 0 && rr.z < 0) << car->carName;
    EXPECT_TRUE(fl.x < 0 && fl.z > 0 && fr.x > 0 && fr.z > 0) << car->carName;
    EXPECT_FLOAT_EQ(rl.y, d.wheelRadius) << car->carName;  // standing on the ground
    EXPECT_EQ(model->nitroPositions, d.nitroPositions) << car->carName;
    ASSERT_TRUE(model->carCollider) << car->carName;
    // A new model starts with its collider disabled and its fake shadow hidden. The shadow appears
    // only after EnableFakeShadow, which is why it is checked on both sides of that call.
    EXPECT_FALSE(model->carCollider->enabled()) << car->carName;
    // Profile x runs along the car's z axis. The first two profile points span the bottom edge,
    // and the collider's length may differ from that span by up to 0.3.
    EXPECT_NEAR(model->carCollider->size.z, d.profile[1].x - d.profile[0].x, 0.3f) << car->carName;
    ASSERT_TRUE(model->fakeShadow) << car->carName;
    EXPECT_FALSE(model->fakeShadow->activeSelf()) << car->carName;
    model->EnableFakeShadow();
    EXPECT_TRUE(model->fakeShadow->activeSelf()) << car->carName;
    ASSERT_FALSE(model->colorableElements.empty()) << car->carName;
    EXPECT_EQ(PaintOf(*model->colorableElements[0].get())->GetColor("_BASE_COLOR"), car->initialCarPaint->color)
        << car->carName;
  }
}

// Every tail of the catalogue, from the low wedge to the tall wagon, stacks its pieces without one
// running into the next, and every fender covers its tyre (narrow cars have the widest flares).
TEST_F(CarModels, EveryTailStacksDiffuserBumperPlateAndLampsAndEveryFenderCoversItsTyre) {
  for (const CarAsset* car : catalogue->availableCars) {
    SCOPED_TRACE(car->carName);
    CarModel* model = BuildCarModel(*car);
    const CarModelDescription& d = car->modelTemplate;
    const Mesh& body = *model->gameObject()->Find("Body")->GetComponent<MeshFilter>()->mesh;
    const SubMesh paint = body.GetSubMesh(0);
    // The wheel's centre is half the track from the middle of the car, and half the tyre's width
    // lies beyond it. A track of 1.5 and a width of 0.2 would give 0.85.
    const float tyreOuter = d.track * 0.5f + d.wheelWidth * 0.5f;
    for (float axle : {d.rearAxle, d.frontAxle}) {
      float reach = 0;
      // Walks the index range of submesh 0 alone, so vertices used only by other submeshes cannot
      // count as fender.
      for (uint32_t i = paint.indexStart; i < paint.indexStart + paint.indexCount; ++i) {
        const glm::vec3 p = body.vertices[body.indices[i]].position;
        // Takes the widest point within 0.12 of the axle and above the wheel's centre. If no
        // vertex falls there, reach stays 0 and the check below fails instead of passing
        // unnoticed.
        if (std::abs(p.z - axle) < 0.12f && p.y > d.wheelRadius) reach = std::max(reach, std::abs(p.x));
      }
      EXPECT_GE(reach, tyreOuter) << "the tyre at z = " << axle << " pokes out of its fender";
    }

    // The tail's pieces from the ground up, each clear of the next and all under the deck.
    const BodyProfile profile = CarBodyProfile(*car);
    // The layout needs both the car's description and the finished body profile, so the profile is
    // built first.
    const RearLayout l = RearLayout::Of(d, profile);
    float zMin = 0;
    // The search starts at 0, which works because the tail lies at negative z.
    for (const glm::vec2& q : d.profile) zMin = std::min(zMin, q.x);
    // The deck height is read 0.3 in front of the rearmost point, not at the very end of the
    // outline.
    const float deck = ProfileTopAt(profile.outline, zMin + 0.3f);
    EXPECT_LT(l.diffuserBottom, l.diffuserTop);
    EXPECT_LE(l.diffuserTop, l.bumperBottom);
    EXPECT_LT(l.bumperBottom, l.bumperTop);
    EXPECT_LE(l.bumperTop, l.lampY - RearLayout::kLampHalfHeight) << "the lamps sit on the bumper";
    EXPECT_LE(l.lampY + RearLayout::kLampHalfHeight, deck) << "the lamps stand above the deck";
    const float plateLow = l.plateY - RearLayout::kPlateHalfHeight, plateHigh = l.plateY + RearLayout::kPlateHalfHeight;
    // The plate has two valid places: wholly within the bumper, or in the gap between the bumper's
    // top and the lower edge of the lamps.
    if (l.plateOnBumper) {
      EXPECT_GE(plateLow, l.bumperBottom);
      EXPECT_LE(plateHigh, l.bumperTop);
    } else {
      EXPECT_GE(plateLow, l.bumperTop);
      EXPECT_LE(plateHigh, l.lampY - RearLayout::kLampHalfHeight);
    }
    float bodyHalf = 0;
    for (const Vertex& v : body.vertices) bodyHalf = std::max(bodyHalf, std::abs(v.position.x));
    for (const char* part : {"RearTrim", "TailLight", "Exhaust"}) {
      GameObject* g = model->gameObject()->Find(part);
      ASSERT_NE(g, nullptr) << part;
      for (const Vertex& v : g->GetComponent<MeshFilter>()->mesh->vertices) {
        // These are assertions, so the first stray vertex ends the whole test, later cars
        // included, instead of printing a failure for each vertex.
        ASSERT_LE(std::abs(v.position.x), bodyHalf) << part << " sticks out of the car's sides";
        ASSERT_LT(v.position.z, d.rearAxle) << part << " is not on the tail";
        ASSERT_GT(v.position.y, 0.0f) << part << " is under the ground";
        ASSERT_LT(v.position.y, deck) << part << " stands above the deck";
      }
    }
  }
}

TEST_F(CarModels, RepaintingKeepsEachPartsOwnColourAndNormalTextures) {
  const CarAsset* car = catalogue->FindCar("Comet");  // carries a side stripe and a painted spoiler
  ASSERT_TRUE(car && car->modelTemplate.stripe && car->modelTemplate.spoiler);
  CarModel* model = BuildCarModel(*car);
  ASSERT_EQ(model->colorableElements.size(), 2u);
  ColorableElement& body = *model->colorableElements[0].get();
  // The decal is read before the first repaint, to have something to compare the later materials
  // with.
  const Texture stripe = PaintOf(body)->GetTexture("_BASE_COLOR_MAP");
  ASSERT_TRUE(stripe);
  // An empty bitmap is enough here, since only the identity of the texture is compared, not its
  // pixels.
  auto bumps = std::make_shared<Bitmap>();
  PaintOf(body)->SetTexture(body.customNormalMapKey, bumps);

  // Two paints in a row matter: the second repaint starts from a material that was already
  // repainted, so textures that survive only one change are caught.
  const PaintMaterialPtr paints[] = {catalogue->FindPaint("MatteBlack"), catalogue->FindPaint("PearlRose")};
  for (const PaintMaterialPtr& paint : paints) {
    model->Paint(paint);
    const MaterialPtr now = PaintOf(body);
    EXPECT_EQ(now->GetColor("_BASE_COLOR"), paint->color);
    EXPECT_FLOAT_EQ(now->GetFloat("_Smoothness"), paint->smoothness);
    EXPECT_EQ(now->GetTexture("_BASE_COLOR_MAP"), stripe) << paint->name;
    EXPECT_EQ(now->GetTexture("_NORMAL_MAP"), bumps) << paint->name;
    // The spoiler has no decal of its own and takes the plain paint.
    EXPECT_EQ(PaintOf(*model->colorableElements[1].get())->GetColor("_BASE_COLOR"), paint->color);
  }
  // Each part got its own copy: the shared paint material is untouched.
  EXPECT_FALSE(PaintMaterialToMaterial(paints[1])->GetTexture("_BASE_COLOR_MAP"));
  // Compares pointers: the body must not hold the shared material itself, or its decal would show
  // up on other users of that paint.
  EXPECT_NE(PaintOf(body), PaintMaterialToMaterial(paints[1]));
}

}  // namespace
}  // namespace td
