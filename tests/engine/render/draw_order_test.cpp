#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/engine/render/gl_fixture.h"

namespace td::test {
namespace {

class DrawOrderTest : public GlTest {
 protected:
  GameObject* Box(const char* name, glm::vec3 size, glm::vec3 at, glm::vec4 colour) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<MeshFilter>(MeshBuilder::Box(size));
    auto mat = Material::Create("Unlit");
    mat->SetColor("_BASE_COLOR", colour);
    g->AddComponent<MeshRenderer>(mat);
    g->transform.localPosition = at;
    return g;
  }
  // A camera at the origin looking down +z over black.
  static Camera* BlackCamera() {
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};
    return cam;
  }
  // Still, blended puffs of one size that live long enough for the test, emitted by hand.
  static ParticleSystem* Smoke(GameObject* fx, float size, float alpha) {
    auto* smoke = fx->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->additive = false;
    smoke->startSpeed = 0;
    smoke->startSize = size;
    smoke->randomness = 0;
    smoke->startLifetime = 10;
    smoke->startColor = {1, 1, 1, alpha};
    return smoke;
  }
};

// A near box in front of a far wall that fills the view: whichever was made first, the box is drawn
// first, so the wall's pixels behind it fail the depth test and every pixel is shaded once.
TEST_F(DrawOrderTest, OpaqueDrawsGoFrontToBackSoHiddenPixelsAreNotShaded) {
  renderer->measurePasses = true;
  BlackCamera();
  for (bool wallFirst : {true, false}) {
    SCOPED_TRACE(wallFirst ? "wall made first" : "box made first");
    GameObject* wall = nullptr;
    GameObject* box = nullptr;
    if (wallFirst) wall = Box("Wall", {200, 200, 1}, {0, 0, 40}, {0, 0, 1, 1});
    box = Box("Box", {2, 2, 2}, {0, 0, 6}, {1, 0, 0, 1});
    if (!wallFirst) wall = Box("Wall", {200, 200, 1}, {0, 0, 40}, {0, 0, 1, 1});
    renderer->Render();
    const glm::ivec2 size = renderer->sceneResolution();
    if (renderer->stats().sceneFragments < 0) GTEST_SKIP() << "this GL cannot count fragments";
    EXPECT_EQ(renderer->stats().sceneFragments, static_cast<long>(size.x) * size.y);
    auto px = renderer->ReadScreen();
    EXPECT_EQ(glm::ivec4(px->At(32, 32)), glm::ivec4(255, 0, 0, 255)) << "the box, in the middle";
    EXPECT_EQ(glm::ivec4(px->At(2, 2)), glm::ivec4(0, 0, 255, 255)) << "the wall, round it";
    Destroy(wall);
    Destroy(box);
    engine->Step();
  }
}

// Smoke the camera comes up to fades out before it veils the whole view; a puff further off is drawn
// whole (the camera looks down +z).
TEST_F(DrawOrderTest, APuffAtTheCameraFadesOutAndOneFurtherOffIsDrawn) {
  BlackCamera();
  struct Case {
    float depth;
    bool seen;
  };
  for (const Case c : {Case{0.9f, false}, Case{3.0f, true}, Case{8.0f, true}}) {
    SCOPED_TRACE(c.depth);
    GameObject* fx = GameObject::Create("Smoke");
    fx->transform.localPosition = {0, 0, c.depth};
    Smoke(fx, 2, 1)->Emit(1);  // a radius of one metre
    renderer->Render();
    const int red = renderer->ReadScreen()->At(32, 32).r;
    if (c.seen)
      EXPECT_GT(red, 128);
    else
      EXPECT_LT(red, 8);
    Destroy(fx);
    engine->Step();
  }
}

// Software GL pays per pixel: a window of any size gets at most the set number of 3D pixels, and
// the scale still applies below that.
TEST_F(DrawOrderTest, WindowCamerasDrawAtMostTheSetPixelsOfThreeD) {
  GameObject::Create("Camera")->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  struct Case {
    glm::ivec2 screen;
    int maxPixels;
    glm::ivec2 scene;
  };
  for (const Case& c : {Case{{1280, 720}, 960 * 540, {960, 540}}, Case{{1920, 1080}, 960 * 540, {960, 540}},
                        Case{{640, 360}, 960 * 540, {480, 270}}, Case{{1920, 1080}, 0, {1440, 810}}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + " with at most " + std::to_string(c.maxPixels));
    renderer->SetScreenSize(c.screen);
    renderer->resolutionScale = 0.75f;
    renderer->maxScenePixels = c.maxPixels;
    renderer->Render();
    EXPECT_EQ(renderer->sceneResolution(), c.scene);
  }
}

// A mesh wholly outside the view is not drawn at all; one the view's edge cuts through is.
TEST_F(DrawOrderTest, MeshesOutsideTheViewAreNotDrawn) {
  BlackCamera();
  renderer->Render();
  const int empty = renderer->stats().drawCalls;
  struct Case {
    const char* where;
    glm::vec3 at;
    bool drawn;
  };
  for (const Case& c : {Case{"ahead", {0, 0, 10}, true}, Case{"behind the camera", {0, 0, -10}, false},
                        Case{"far to the side", {40, 0, 10}, false}, Case{"across the edge", {6.5f, 0, 10}, true},
                        Case{"beyond the far plane", {0, 0, 1200}, false}}) {
    SCOPED_TRACE(c.where);
    GameObject* box = Box("Box", {2, 2, 2}, c.at, {1, 0, 0, 1});
    renderer->Render();
    EXPECT_EQ(renderer->stats().drawCalls, empty + (c.drawn ? 1 : 0));
    Destroy(box);
    engine->Step();
  }
}

// Smoke all round the camera costs about a screen of blended pixels on software GL (a screen kept,
// and the puffs fading just over the limit), not fifteen: the nearest puffs fade out, the ones
// further off still show.
TEST_F(DrawOrderTest, ACloudOfSmokeCoversAboutAScreenAtMost) {
  if (renderer->profile() != RenderProfile::Software) GTEST_SKIP() << "the budget is the software profile's";
  renderer->measurePasses = true;
  BlackCamera();
  GameObject* fx = GameObject::Create("Smoke");
  ParticleSystem* smoke = Smoke(fx, 3, 0.5f);
  smoke->maxParticles = 1000;
  // Forty puffs from 3 to 6 m away, each covering a quarter to three quarters of the view: about
  // fifteen screens without the budget.
  for (int i = 0; i < 40; ++i) {
    fx->transform.localPosition = {0, 0, 3.0f + 0.075f * static_cast<float>(i)};
    smoke->Emit(1);
  }
  renderer->Render();
  if (renderer->stats().sceneFragments < 0) GTEST_SKIP() << "this GL cannot count fragments";
  const glm::ivec2 size = renderer->sceneResolution();
  const long screen = static_cast<long>(size.x) * size.y;
  EXPECT_LE(renderer->stats().sceneFragments, 3 * screen);
  EXPECT_GT(renderer->ReadScreen()->At(32, 32).r, 20) << "the far puffs still show";
}

}  // namespace
}  // namespace td::test
