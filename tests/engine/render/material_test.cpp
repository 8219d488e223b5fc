#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/engine_fixture.h"

namespace td::test {
namespace {

// The game paints a part with a copy of a paint and keeps the part's own textures on the copy; the
// paint itself must not change, and unset properties read the shader's defaults.
TEST(Material, CopiesAreIndependentAndUnsetPropertiesReadDefaults) {
  auto paint = Material::Create("Lit", "RedMetallic");
  paint->SetColor("_BASE_COLOR", {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(paint->GetFloat("_Smoothness"), 0.5f);
  EXPECT_TRUE(paint->HasProperty("_NORMAL_MAP"));
  EXPECT_EQ(paint->GetTexture("_NORMAL_MAP"), nullptr);

  auto instance = std::make_shared<Material>(*paint);
  auto texture = std::make_shared<Bitmap>();
  instance->SetTexture("_BASE_COLOR_MAP", texture);
  instance->SetColor("_BASE_COLOR", {0, 0, 1, 1});
  instance->SetFloat("_Metallic", 1);
  EXPECT_EQ(instance->name, "RedMetallic");
  EXPECT_EQ(paint->GetColor("_BASE_COLOR"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(paint->GetTexture("_BASE_COLOR_MAP"), nullptr);
  EXPECT_FLOAT_EQ(paint->GetFloat("_Metallic"), 0);
  EXPECT_EQ(instance->GetTexture("_BASE_COLOR_MAP"), texture);
  EXPECT_FALSE(paint->HasProperty("_BaseMap"));
  instance->SetTexture("_BaseMap", texture);  // any name can be kept
  EXPECT_EQ(instance->GetTexture("_BaseMap"), texture);
}

class MeshRendererTest : public EngineTest {};

TEST_F(MeshRendererTest, OwnMaterialIsACopyMadeOnce) {
  auto shared = Material::Create("Unlit");
  MeshRenderer* a = GameObject::Create("A")->AddComponent<MeshRenderer>(shared);
  MeshRenderer* b = GameObject::Create("B")->AddComponent<MeshRenderer>(shared);
  MaterialPtr own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the same copy every time";
  own->SetColor("_BASE_COLOR", {0, 1, 0, 1});
  EXPECT_EQ(b->sharedMaterial()->GetColor("_BASE_COLOR"), glm::vec4(1));
  EXPECT_EQ(a->sharedMaterial(), own);
}

}  // namespace
}  // namespace td::test
