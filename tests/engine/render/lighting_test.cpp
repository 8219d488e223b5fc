#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/gl_fixture.h"

namespace td::test {
namespace {

float Luma(const Bitmap& b, int x0, int x1, int y) {
  float sum = 0;
  for (int x = x0; x < x1; ++x) {
    const glm::u8vec4 p = b.At(x, y);
    sum += 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
  }
  return sum / (x1 - x0);
}

class LightingTest : public GlTest {};

// A box turned 45 degrees shows two faces; the one facing the sun must be the brighter, whichever
// side the sun is on.
TEST_F(LightingTest, LitBoxIsBrighterOnItsSunSide) {
  struct Case {
    const char* name;
    float sunFromX;  // +1: the sun is to the right
  };
  for (const Case& c : {Case{"sun right", 1}, Case{"sun left", -1}}) {
    SCOPED_TRACE(c.name);
    GameObject* camObj = GameObject::Create("Camera");
    Camera* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};
    cam->targetTexture = std::make_shared<RenderTexture>(64, 64);
    camObj->transform.localPosition = {0, 0, -4};

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 1.2f;
    sun->transform.LookAt(sun->transform.position() + glm::vec3(-c.sunFromX, 0, 0));

    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>(MeshBuilder::Box({1.5f, 1.5f, 1.5f}));
    auto mat = Material::Create("Lit");
    mat->SetColor("_BASE_COLOR", {0.8f, 0.8f, 0.8f, 1});
    box->AddComponent<MeshRenderer>(mat);
    box->transform.SetLocalEulerAngles({0, 45, 0});

    renderer->RenderCamera(*cam);
    auto px = renderer->ReadPixels(cam->targetTexture);
    const float left = Luma(*px, 20, 28, 32), right = Luma(*px, 36, 44, 32);
    EXPECT_GT(left, 5.0f) << "the shadowed face still gets ambient light";
    if (c.sunFromX > 0)
      EXPECT_GT(right, left + 40);
    else
      EXPECT_GT(left, right + 40);
    for (GameObject* g : {camObj, sun, box}) Destroy(g);
    engine->Step();
  }
}

// Fog pulls far surfaces to the fog colour by its curve and leaves near ones alone, in either
// profile (the curve is compiled into the shader's variant).
TEST_F(LightingTest, FogTurnsFarSurfacesToTheFogColour) {
  RenderSettings& settings = RenderSettings::Of(*scene);
  settings.fog = true;
  settings.fogColor = {1, 0, 0, 1};
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 20;
  settings.fogDensity = 0.1f;
  GameObject* camObj = GameObject::Create("Camera");
  Camera* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0, 0, 0, 1};
  cam->targetTexture = std::make_shared<RenderTexture>(32, 32);
  auto mat = Material::Create("Unlit");
  mat->SetColor("_BASE_COLOR", {0, 0, 1, 1});
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>(MeshBuilder::Box({40, 40, 1}));
  box->AddComponent<MeshRenderer>(mat);
  struct Case {
    FogMode mode;
    float faceAt;  // the middle of the big face facing the camera, metres away
    int red, blue;
  };
  // Half way through linear fog: sqrt(0.5) of each; exp(-0.1 * 15) = 0.223 of the blue left.
  const Case cases[] = {{FogMode::Linear, 5, 0, 255},
                        {FogMode::Linear, 15, 180, 180},
                        {FogMode::Linear, 40, 255, 0},
                        {FogMode::Exponential, 15, 225, 120}};
  for (RenderProfile profile : {RenderProfile::Full, RenderProfile::Software}) {
    Renderer r(true, profile);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(profile)) + (c.mode == FogMode::Linear ? " linear at " : " exponential at ") +
                   std::to_string(c.faceAt));
      settings.fogMode = c.mode;
      box->transform.localPosition = {0, 0, c.faceAt + 0.5f};
      r.RenderCamera(*cam);
      const glm::u8vec4 p = r.ReadPixels(cam->targetTexture)->At(16, 16);
      EXPECT_NEAR(p.r, c.red, 4);
      EXPECT_NEAR(p.b, c.blue, 4);
    }
  }
}

// Street lamps light clear-coated paint near them, and only there: the lamp rows end where they are
// told to and reach no further than their reach; the paint's own light brightens it too. A yellow
// car stays yellow under the warm lamps.
TEST_F(LightingTest, LampRowsAndPaintLightBrightenClearCoatOnlyWhereTheLampsAre) {
  RenderSettings& settings = RenderSettings::Of(*scene);
  settings.ambientIntensity = 0.15f;
  GameObject* camObj = GameObject::Create("Camera");
  Camera* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0, 0, 0, 1};
  cam->targetTexture = std::make_shared<RenderTexture>(64, 64);
  camObj->transform.localPosition = {0, 0.5f, -5};
  auto paint = Material::Create("Lit");
  paint->SetColor("_BASE_COLOR", {1.0f, 0.8f, 0.1f, 1});
  paint->SetFloat("_Smoothness", 0.6f);
  paint->SetFloat("_ClearCoat", 0.5f);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>(MeshBuilder::Box({1.5f, 1.5f, 1.5f}));
  box->AddComponent<MeshRenderer>(paint);
  box->transform.localPosition = {0, 0.5f, 0};

  auto draw = [&](const RenderSettings::LampRows& lamps, glm::vec4 paintLight) {
    settings.lampRows = lamps;
    settings.paintAmbient = paintLight;
    renderer->RenderCamera(*cam);
    return renderer->ReadPixels(cam->targetTexture)->At(32, 32);
  };
  auto rows = [](float firstZ, float lastZ, float reach) {
    RenderSettings::LampRows r;
    r.intensity = 40;
    r.color = {1.0f, 0.86f, 0.62f, 1};
    r.x = 3;
    r.height = 4;
    r.spacing = 10;
    r.firstZ = firstZ;
    r.lastZ = lastZ;
    r.reach = reach;
    return r;
  };
  const glm::vec4 black{0, 0, 0, 1};
  const glm::u8vec4 dark = draw({}, black);
  struct Case {
    const char* name;
    RenderSettings::LampRows lamps;
    glm::vec4 paintLight;
    bool lit;
  };
  const Case cases[] = {
      {"a lamp just before the face", rows(7, -13, 24), black, true},
      {"the rows end before the car", rows(107, 57, 24), black, false},
      {"the rows begin past the car", rows(-23, -63, 24), black, false},
      {"the lamps reach too short", rows(7, -13, 3), black, false},
      {"the paint's own light", {}, {0.4f, 0.4f, 0.4f, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::u8vec4 p = draw(c.lamps, c.paintLight);
    if (c.lit) {
      EXPECT_GT(p.r + p.g, dark.r + dark.g + 60);
      EXPECT_GT(p.r, p.b + 80) << "the paint reads yellow";
      EXPECT_GT(p.g, p.b + 50) << "the paint reads yellow";
    } else {
      EXPECT_NEAR(p.r, dark.r, 1);
      EXPECT_NEAR(p.g, dark.g, 1);
      EXPECT_NEAR(p.b, dark.b, 1);
    }
  }
}

}  // namespace
}  // namespace td::test
