#include "game/scenes/scenery/scenery_preview.h"

#include "engine/core/engine.h"
#include "game/car_models/body_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/fake_shadow.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/scenes/scenery/finish_gantry.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_look.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

using namespace strip_layout;

MaterialPtr Paint(const char* name, glm::vec4 color) {
  auto m = Material::Create("Lit", name);
  m->SetColor("_BASE_COLOR", color);
  m->SetFloat("_Metallic", 0.6f);
  m->SetFloat("_Smoothness", 0.8f);
  m->SetFloat("_ClearCoat", 1);
  return m;
}

MaterialPtr Lamp(const char* name, glm::vec4 color, float intensity) {
  auto m = Material::Create("Unlit", name);
  m->SetColor("_BASE_COLOR", {0, 0, 0, 1});
  m->SetColor("_EMISSION_COLOR", color);
  m->SetFloat("_EmissionIntensity", intensity);
  return m;
}

// A plain coupe of the right size, facing down the strip, so the scale of things can be judged.
GameObject* StandInCar(const char* name, glm::vec3 at, glm::vec4 color) {
  GameObject* car = GameObject::Create(name);
  car->transform.localPosition = at;
  // The strip runs towards negative z while the car is modelled with its headlights at local z =
  // 2.2, so half a turn about y points them down the strip.
  car->transform.SetLocalEulerAngles({0, 180, 0});
  car->AddComponent<FakeShadow>()->size = {2.3f, 4.9f};
  auto glass = Paint("Glass", {0.05f, 0.06f, 0.08f, 1});
  CreateSolid("Body", BuildBodyMesh(BodyProfile::Coupe()), Paint("Paint", color), car)
      ->GetComponent<MeshRenderer>()
      ->sharedMaterials.push_back(glass);
  auto tyre = Material::Create("Lit", "Tyre");
  tyre->SetColor("_BASE_COLOR", {0.06f, 0.06f, 0.065f, 1});
  // One mesh serves all four wheels. They are placed at y = 0.33, the cylinder's radius, so the
  // tyres rest on the car's origin plane.
  MeshPtr wheel = MeshBuilder::Cylinder(0.33f, 0.26f, 20, 0.08f, 2);
  for (float z : {-1.35f, 1.35f})
    for (float x : {-0.78f, 0.78f}) CreateSolid("Wheel", wheel, tyre, car)->transform.localPosition = {x, 0.33f, z};
  MeshPtr light = MeshBuilder::RoundedBox({0.36f, 0.09f, 0.1f}, 0.04f, 2);
  auto head = Lamp("HeadLight", {1.0f, 0.97f, 0.88f, 1}, 2.2f), tail = Lamp("TailLight", {1.0f, 0.08f, 0.05f, 1}, 2.0f);
  for (float x : {-0.6f, 0.6f}) {
    CreateSolid("HeadLight", light, head, car)->transform.localPosition = {x, 0.64f, 2.2f};
    CreateSolid("TailLight", light, tail, car)->transform.localPosition = {x, 0.8f, -2.22f};
  }
  return car;
}

}  // namespace

// The match is exact and case-sensitive; on false the view is left as it was, so a caller's
// default survives.
bool ParseSceneryView(const std::string& text, SceneryView& view) {
  if (text == "start") view = SceneryView::Start;
  else if (text == "race") view = SceneryView::Race;
  else if (text == "finish") view = SceneryView::Finish;
  else return false;
  return true;
}

void BuildSceneryPreview(Scene& scene, bool night, SceneryView view) {
  const SceneryLook look = SceneryLook::For(night);
  RenderSettings& rs = RenderSettings::Of(scene);
  rs.fogColor = look.fogColor;
  rs.skybox = ScenerySky(night);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->farClipPlane = 1500;
  camera->backgroundColor = look.fogColor;
  cameraObject->AddComponent<CameraBrain>()->blendTime = 0;

  // FinishZ counts in thousandths of a mile, so 333 is a third and 250 the quarter. Adding 24
  // moves the car back up the strip, since z falls along it: the finish view sees it 24 short of
  // the line.
  const float carZ = view == SceneryView::Start ? kStartZ : view == SceneryView::Race ? FinishZ(333) : FinishZ(250) + 24;
  GameObject* player = StandInCar("PlayerCar", {0, kSurfaceY, carZ}, {0.78f, 0.07f, 0.05f, 1});
  StandInCar("OpponentCar", {kLaneWidth, kSurfaceY, carZ + (view == SceneryView::Start ? 0 : 6)}, {0.1f, 0.3f, 0.8f, 1});

  GameObject* flags = GameObject::Create("Flags");
  flags->transform.localPosition = {0, 0, FinishZ(250)};
  BuildFinishGantry(flags);

  GameObject* rig = GameObject::Create("Camera");
  FollowCamera* follow = rig->AddComponent<FollowCamera>();
  follow->farClipPlane = 1500;
  if (view == SceneryView::Finish) {
    // Where the race puts its finish camera, beside the line and looking back up the strip.
    rig->SetParent(flags, false);
    // In the gantry's space z = -12 is 12 beyond the line, so the player's car, 24 before it, lies
    // 36 away in z; the yaw of 35 turns the view back and across the strip.
    rig->transform.localPosition = {-14.5f, kSurfaceY + 1.6f, -12};
    rig->transform.SetLocalEulerAngles({4, 35, 0});
    follow->fieldOfView = 45;
  } else {
    follow->Follow(player);
    follow->LookAt(player);
    follow->transposer.damping = {0, 0, 0};
    // Racing, the camera swings out to the side the car leads by and narrows its lens.
    follow->transposer.followOffset = view == SceneryView::Race ? glm::vec3(3, 2, -7) : glm::vec3(0, 2, -7);
    follow->fieldOfView = view == SceneryView::Race ? 33 : 36;
  }

  Engine::Current().scenes.LoadScene(night ? kNightSceneryName : kDaySceneryName, LoadSceneMode::Additive);
}

}  // namespace td
