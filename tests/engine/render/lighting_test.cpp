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

}  // namespace
}  // namespace td::test
