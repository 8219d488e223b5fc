#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/gl_fixture.h"

namespace td::test {
namespace {

glm::ivec4 Px(const Bitmap& b, int x, int y) { return glm::ivec4(b.At(x, y)); }

void ExpectNear(glm::ivec4 got, glm::ivec4 want, const char* where) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 2) << where << " channel " << i;
}

class RenderTextureTest : public GlTest {
 protected:
  Camera* MakeCamera(int antiAliasing) {
    GameObject* g = GameObject::Create("Camera");
    Camera* cam = g->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    cam->fieldOfView = 60;
    cam->targetTexture = std::make_shared<RenderTexture>(32, 16, antiAliasing);
    return cam;
  }
};

// An unlit box fills the top half of the view: read-back must show it there (rows top first) and the
// clear colour below, with and without multisampling.
TEST_F(RenderTextureTest, ReadBackReturnsTheColoursDrawnWithRowsTopFirst) {
  for (int aa : {1, 4}) {
    SCOPED_TRACE(aa);
    Camera* cam = MakeCamera(aa);
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>(MeshBuilder::Box({20, 10, 1}));
    auto mat = Material::Create("Unlit");
    mat->SetColor("_BASE_COLOR", {1.0f, 0.5f, 0.0f, 1.0f});
    box->AddComponent<MeshRenderer>(mat);
    box->transform.localPosition = {0, 5, 5};

    renderer->RenderCamera(*cam);
    auto pixels = renderer->ReadPixels(cam->targetTexture);
    ASSERT_EQ(pixels->width, 32);
    ASSERT_EQ(pixels->height, 16);
    ExpectNear(Px(*pixels, 16, 2), {255, 128, 0, 255}, "top");
    ExpectNear(Px(*pixels, 16, 13), {51, 102, 153, 255}, "bottom");
    Destroy(box);
    Destroy(cam->gameObject());
    engine->Step();
  }
}

// The world is x right, y up, z forward: something at +x shows on the right of the picture.
TEST_F(RenderTextureTest, PositiveXAppearsOnTheRight) {
  Camera* cam = MakeCamera(1);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>(MeshBuilder::Box({2, 2, 2}));
  auto mat = Material::Create("Unlit");
  mat->SetColor("_BASE_COLOR", {1, 1, 1, 1});
  box->AddComponent<MeshRenderer>(mat);
  box->transform.localPosition = {3, 0, 8};
  renderer->RenderCamera(*cam);
  auto pixels = renderer->ReadPixels(cam->targetTexture);
  EXPECT_EQ(Px(*pixels, 21, 8), glm::ivec4(255, 255, 255, 255));
  ExpectNear(Px(*pixels, 11, 8), {51, 102, 153, 255}, "mirrored place");
}

// A window camera drawn at a reduced resolution (and smoothed) still fills the whole window.
TEST_F(RenderTextureTest, WindowCameraFillsTheWindowAtAnyResolutionScale) {
  Camera* cam = MakeCamera(1);
  cam->targetTexture.reset();
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>(MeshBuilder::Box({2, 2, 2}));
  auto mat = Material::Create("Unlit");
  mat->SetColor("_BASE_COLOR", {1, 1, 1, 1});
  box->AddComponent<MeshRenderer>(mat);
  box->transform.localPosition = {2, 0, 8};
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    for (bool aa : {false, true}) {
      renderer->resolutionScale = scale;
      cam->allowMSAA = aa;
      renderer->Render();
      auto px = renderer->ReadScreen();
      for (auto [x, y] : {std::pair{1, 1}, std::pair{62, 1}, std::pair{1, 62}, std::pair{62, 62}})
        ExpectNear(Px(*px, x, y), {51, 102, 153, 255}, "corner");
      EXPECT_EQ(Px(*px, 40, 32), glm::ivec4(255, 255, 255, 255)) << "the box, right of centre";
    }
  }
}

TEST_F(RenderTextureTest, ReleaseFreesTheTargetAndTheNextRenderMakesItAgain) {
  Camera* cam = MakeCamera(1);
  renderer->RenderCamera(*cam);
  EXPECT_TRUE(cam->targetTexture->IsCreated());
  cam->targetTexture->Release();
  engine->Step();  // the frame renders the enabled camera again, then sweeps
  cam->gameObject()->SetActive(false);
  cam->targetTexture->Release();
  engine->Step();
  EXPECT_FALSE(cam->targetTexture->IsCreated());
  // A released texture reads back blank rather than stale pixels.
  EXPECT_EQ(Px(*renderer->ReadPixels(cam->targetTexture), 0, 0), glm::ivec4(0));
  renderer->RenderCamera(*cam);
  EXPECT_TRUE(cam->targetTexture->IsCreated());
  ExpectNear(Px(*renderer->ReadPixels(cam->targetTexture), 0, 0), {51, 102, 153, 255}, "after re-creation");
}

}  // namespace
}  // namespace td::test
