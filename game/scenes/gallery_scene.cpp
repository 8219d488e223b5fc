/*
 * Builds a complete demonstration scene in code: light and sky, a street, a car, the cameras and
 * the interface on top. The builders run once from BuildGalleryScene, and the car has to exist
 * before the cameras because they take it as their target. After that GalleryDrive does the
 * moving: it pushes the car along z, turns the wheels and jumps back after a fixed distance. The
 * jump also has to reset the interpolation and the light trails, which remember earlier positions.
 */
#include "game/scenes/gallery_scene.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/car_models/body_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/fake_shadow.h"
#include "engine/render/follow_camera.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"
#include "game/scenes/gallery_ui.h"

namespace td {
namespace {

// ---- Index ----
// Materials, the strip and its surroundings, the car, the drive, the cameras, the scene.

constexpr float kStripLength = 1400;
constexpr float kLoop = 160;  // metres driven before the car starts over

// Materials are matched to the mesh's slots by their order in the list. Meshes and materials are
// shared pointers, so several objects can use the same one, as the four wheels do.
GameObject* Solid(const char* name, MeshPtr mesh, std::vector<MaterialPtr> materials, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<MeshFilter>(std::move(mesh));
  g->AddComponent<MeshRenderer>(std::move(materials));
  return g;
}

// ---- The strip and its surroundings ----

void BuildStrip() {
  // The plane is centred on its object, so moving it to z = 600 makes it cover -100 to 1300. The
  // loops below use the same limits, which leaves 100 m of road behind the car's start.
  Solid("Asphalt", MeshBuilder::Plane({24, kStripLength}, 1), {LitMaterial({0.25f, 0.25f, 0.26f, 1}, 0, 0.35f, "Asphalt")})
      ->transform.localPosition = {0, 0, kStripLength * 0.5f - 100};
  // Lies 2 cm under the asphalt, because the two planes overlap and would flicker at the same
  // height.
  Solid("Verge", MeshBuilder::Plane({600, kStripLength}, 1), {LitMaterial({0.42f, 0.4f, 0.33f, 1}, 0, 0.1f, "Verge")})
      ->transform.localPosition = {0, -0.02f, kStripLength * 0.5f - 100};

  // Lane lines and kerbs: many small pieces merged into one mesh per material, one draw each.
  auto lines = std::make_shared<Mesh>();
  auto kerbs = std::make_shared<Mesh>();
  // 3 m long and laid every 9 m, which leaves gaps of 6 m.
  MeshPtr dash = MeshBuilder::Box({0.15f, 0.02f, 3.0f});
  MeshPtr edge = MeshBuilder::Box({0.2f, 0.02f, kStripLength});
  for (float z = -100; z < kStripLength - 100; z += 9)
    lines->Append(*dash, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.01f, z)), true);
  for (float x : {-5.5f, 5.5f})
    lines->Append(*edge, glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.01f, kStripLength * 0.5f - 100)), true);
  // Half of the 0.18 height is used as y below, so the kerb stands on the road. Pieces of 1.9 m
  // every 4 m leave gaps of 2.1 m.
  MeshPtr kerb = MeshBuilder::Box({0.5f, 0.18f, 1.9f});
  for (float z = -100; z < kStripLength - 100; z += 4)
    for (float x : {-12.2f, 12.2f}) kerbs->Append(*kerb, glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.09f, z)), true);
  Solid("LaneLines", lines, {LitMaterial({0.92f, 0.9f, 0.82f, 1}, 0, 0.3f, "Paint")});
  Solid("Kerbs", kerbs, {LitMaterial({0.75f, 0.74f, 0.72f, 1}, 0, 0.2f, "Concrete")});

  // Buildings along both sides in three tones, and street lamps with glowing heads.
  std::vector<std::shared_ptr<Mesh>> blocks = {std::make_shared<Mesh>(), std::make_shared<Mesh>(),
                                               std::make_shared<Mesh>()};
  // Each band of glass is 0.12 m larger than its building in width and depth, so it stands 6 cm
  // out of every wall instead of vanishing inside it.
  auto windows = std::make_shared<Mesh>();
  auto poles = std::make_shared<Mesh>();
  auto heads = std::make_shared<Mesh>();
  // The fixed seed gives the same street on every run.
  uint32_t h = 7;
  // A small linear congruential generator. The unsigned product wraps by definition, and 15 of the
  // upper bits are scaled to 0 to 1, both ends included.
  auto next = [&h] {
    h = h * 1103515245u + 12345u;
    return ((h >> 16) & 0x7fff) / 32767.0f;
  };
  for (float side : {-1.0f, 1.0f})
    for (float z = -90; z < kStripLength - 120;) {
      // The three draws happen from left to right, giving a width of 10 to 26, a depth of 10 to 24
      // and a height of 8 to 38. Adding, removing or swapping a call to next() changes every
      // building after it.
      const float w = 10 + next() * 16, d = 10 + next() * 14, height = 8 + next() * 30;
      // Half the depth is added to the offset, so the wall facing the road stands 32 to 44 m from
      // the centre line however deep the building is.
      const glm::vec3 at(side * (32 + d * 0.5f + next() * 12), height * 0.5f, z + w * 0.5f);
      // The factor 2.99 keeps the index within 0 to 2 even when next() returns exactly 1; a factor
      // of 3 would then run past the end.
      blocks[static_cast<size_t>(next() * 2.99f)]->Append(*MeshBuilder::Box({d, height, w}),
                                                            glm::translate(glm::mat4(1.0f), at), true);
      // A band of glass round every floor.
      for (float y = 2.2f; y < height - 1.5f; y += 3.4f)
        windows->Append(*MeshBuilder::Box({d + 0.12f, 1.5f, w + 0.12f}),
                        glm::translate(glm::mat4(1.0f), glm::vec3(at.x, y, at.z)), true);
      // This is the loop's only step: the building's own width plus a gap of 4 to 14 m, so
      // neighbours do not overlap.
      z += w + 4 + next() * 10;
    }
  MeshPtr pole = MeshBuilder::Box({0.18f, 7, 0.18f});
  MeshPtr arm = MeshBuilder::Box({1.6f, 0.12f, 0.12f});
  MeshPtr lamp = MeshBuilder::RoundedBox({0.7f, 0.14f, 0.35f}, 0.06f, 2);
  for (float z = -60; z < kStripLength - 120; z += 36)
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * 14.0f;
      poles->Append(*pole, glm::translate(glm::mat4(1.0f), glm::vec3(x, 3.5f, z)), true);
      // Subtracting along side points the arm at the road on both sides: on the right it spans x
      // from 14 to 12.4, with the lamp hanging near its end at 12.6.
      poles->Append(*arm, glm::translate(glm::mat4(1.0f), glm::vec3(x - side * 0.8f, 7.0f, z)), true);
      heads->Append(*lamp, glm::translate(glm::mat4(1.0f), glm::vec3(x - side * 1.4f, 6.9f, z)), true);
    }
  const glm::vec4 tones[3] = {{0.62f, 0.6f, 0.57f, 1}, {0.48f, 0.5f, 0.53f, 1}, {0.7f, 0.64f, 0.55f, 1}};
  for (int i = 0; i < 3; ++i) Solid("Buildings", blocks[static_cast<size_t>(i)], {LitMaterial(tones[i], 0, 0.25f, "Facade")});
  auto glass = LitMaterial({0.1f, 0.13f, 0.17f, 1}, 0.5f, 0.92f, "WindowGlass");
  Solid("Windows", windows, {glass});
  Solid("LampPoles", poles, {LitMaterial({0.3f, 0.31f, 0.33f, 1}, 0.7f, 0.5f, "Steel")});
  Solid("LampHeads", heads, {GlowMaterial({1.0f, 0.9f, 0.7f, 1}, 1.6f, "Lamp")});
}

// ---- The car ----

// Drives the car down the strip every physics step and spins its wheels; starts over after kLoop.
class GalleryDrive : public Component {
 public:
  float speed = 14;  // metres per second
  // Pointers into child objects of the same car, filled in by BuildCar. They are not owned here
  // and must not outlive those children.
  std::vector<Transform*> wheels;
  std::vector<TrailRenderer*> trails;
  void FixedUpdate() override {
    Transform& t = transform();
    glm::vec3 p = t.localPosition + glm::vec3(0, 0, speed * Time::deltaTime());
    t.localPosition = p;
    if (p.z > kLoop) {
      // Subtracting the loop length instead of setting zero keeps the overshoot: 160.2 becomes
      // 0.2, so the speed looks even across the jump.
      t.localPosition.z -= kLoop;
      // Without this the car would be drawn sweeping back over 160 m between two steps. The
      // component must sit on the same object, since the result is used unchecked.
      GetComponent<InterpolatedTransform>()->Teleport();
      // Old trail points would otherwise be joined to the new position by a ribbon along the whole
      // loop.
      for (TrailRenderer* trail : trails) trail->Clear();
    }
    // Distance over radius gives the angle in radians, so 14 m/s turns the wheels at about 42
    // radians a second. The 0.33 must match the tyre mesh's radius, or the wheels appear to slip.
    // The angle runs on over the jump, so they do not twitch there.
    spin += speed * Time::deltaTime() / 0.33f;
    for (Transform* w : wheels) w->localRotation = glm::angleAxis(spin, glm::vec3(1, 0, 0));
  }

 private:
  float spin = 0;
};

GameObject* BuildCar() {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<InterpolatedTransform>();
  auto* drive = car->AddComponent<GalleryDrive>();
  FakeShadow* shadow = car->AddComponent<FakeShadow>();
  shadow->size = {2.2f, 4.9f};
  shadow->opacity = 0.8f;
  shadow->softness = 0.5f;

  auto paint = LitMaterial({0.75f, 0.05f, 0.04f, 1}, 0.55f, 0.82f, "CandyRed");
  paint->SetFloat("_ClearCoat", 1);
  auto glass = LitMaterial({0.05f, 0.06f, 0.08f, 1}, 0.2f, 0.95f, "Glass");
  glass->SetFloat("_ClearCoat", 1);
  // The body mesh takes the paint in slot 0 and the glass in slot 1.
  Solid("Body", BuildBodyMesh(BodyProfile::Coupe()), {paint, glass}, car);

  auto tyre = LitMaterial({0.05f, 0.05f, 0.055f, 1}, 0, 0.3f, "Rubber");
  auto rim = LitMaterial({0.82f, 0.83f, 0.85f, 1}, 1, 0.85f, "Alloy");
  auto dish = LitMaterial({0.16f, 0.16f, 0.17f, 1}, 0.8f, 0.6f, "Gunmetal");
  MeshPtr tyreMesh = MeshBuilder::Cylinder(0.33f, 0.26f, 28, 0.08f, 3);
  // One mesh for the rim: a dark dish (slot 0) and five bright spokes with a cap (slot 1).
  auto rimMesh = std::make_shared<Mesh>();
  // Tyre, dish, spokes and cap are 0.26, 0.265, 0.272 and 0.28 wide. Each layer stands a few
  // millimetres proud of the one before, which keeps it visible and free of flicker.
  rimMesh->Append(*MeshBuilder::Cylinder(0.215f, 0.265f, 24, 0.015f, 1));
  // Each bar runs right through the axle, 0.2 m to either side, and so ends inside the dish's
  // radius of 0.215.
  MeshPtr spoke = MeshBuilder::Box({0.272f, 0.055f, 0.4f});
  // The last argument says whether the piece joins the current slot. It is false for the first
  // bar, which opens slot 1, and true for the others, so that all the bright parts share one
  // material.
  for (int k = 0; k < 5; ++k)
    rimMesh->Append(*spoke, glm::rotate(glm::mat4(1.0f), glm::radians(72.0f * k), glm::vec3(1, 0, 0)), k > 0);
  rimMesh->Append(*MeshBuilder::Cylinder(0.06f, 0.28f, 12), glm::mat4(1.0f), true);
  for (float z : {-1.35f, 1.35f})
    for (float x : {-0.78f, 0.78f}) {
      GameObject* wheel = GameObject::Create("Wheel", car);
      // The height equals the tyre's radius, so the tyre just touches the road.
      wheel->transform.localPosition = {x, 0.33f, z};
      Solid("Tyre", tyreMesh, {tyre}, wheel);
      Solid("Rim", rimMesh, {dish, rim}, wheel);
      drive->wheels.push_back(&wheel->transform);
    }

  auto head = GlowMaterial({1.0f, 0.97f, 0.88f, 1}, 2.2f, "HeadLight");
  auto tail = GlowMaterial({1.0f, 0.08f, 0.05f, 1}, 2.0f, "TailLight");
  MeshPtr lightMesh = MeshBuilder::RoundedBox({0.36f, 0.09f, 0.1f}, 0.04f, 2);
  for (float x : {-0.6f, 0.6f}) {
    Solid("HeadLight", lightMesh, {head}, car)->transform.localPosition = {x, 0.64f, 2.2f};
    Solid("TailLight", lightMesh, {tail}, car)->transform.localPosition = {x, 0.8f, -2.22f};
  }
  Solid("Grille", MeshBuilder::RoundedBox({1.0f, 0.14f, 0.08f}, 0.04f, 2), {LitMaterial({0.04f, 0.04f, 0.04f, 1}, 0.3f, 0.6f, "Grille")}, car)
      ->transform.localPosition = {0, 0.42f, 2.25f};

  // Nitro flames out of the two exhausts, streaming backwards.
  for (float x : {-0.45f, 0.45f}) {
    GameObject* nozzle = GameObject::Create("Nitro", car);
    nozzle->transform.localPosition = {x, 0.36f, -2.3f};
    // Half a turn about y points the emitter, which sprays along its own z, at the rear of the
    // car.
    nozzle->transform.SetLocalEulerAngles({0, 180, 0});
    ParticleSystem* flame = nozzle->AddComponent<ParticleSystem>();
    flame->startLifetime = 0.24f;
    flame->startSpeed = 8;
    flame->startSize = 0.42f;
    flame->rateOverTime = 220;
    flame->coneAngle = 7;
    flame->radius = 0.04f;
    flame->startColor = {1, 1, 1, 1};
    flame->sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1.0f}, {1, 0.2f}};
    flame->colorOverLifetime.keys = {{0, {0.7f, 0.85f, 1.0f, 1}},
                                     {0.15f, {0.35f, 0.55f, 1.0f, 1}},
                                     {0.35f, {1.0f, 0.72f, 0.25f, 1}},
                                     {0.7f, {1.0f, 0.32f, 0.05f, 0.7f}},
                                     {1, {0.5f, 0.08f, 0.0f, 0}}};
    // Particles simulated in the car's space move with it, so the jump at the end of the loop does
    // not leave the flames behind.
    flame->simulationSpace = ParticleSystem::Space::Local;
  }
  // Light trails from the tail lights.
  for (float x : {-0.6f, 0.6f}) {
    GameObject* emitter = GameObject::Create("Trail", car);
    emitter->transform.localPosition = {x, 0.8f, -2.25f};
    TrailRenderer* trail = emitter->AddComponent<TrailRenderer>();
    trail->time = 0.45f;
    trail->startWidth = 0.12f;
    trail->endWidth = 0.02f;
    trail->startColor = {1.0f, 0.2f, 0.1f, 0.9f};
    trail->endColor = {1.0f, 0.1f, 0.05f, 0};
    trail->additive = true;
    // Registered with the drive, which clears the trail when the car jumps back.
    drive->trails.push_back(trail);
  }
  return car;
}

// ---- Cameras and light ----

void BuildCameras(GameObject* car) {
  GameObject* main = GameObject::Create("Main Camera");
  main->tag = "MainCamera";
  Camera* camera = main->AddComponent<Camera>();
  // Beyond the fog's end distance of 420, so that objects are lost in haze before the far plane
  // cuts them off.
  camera->farClipPlane = 600;
  // The objects below only describe views. The brain applies the one with the highest priority to
  // this camera.
  main->AddComponent<CameraBrain>();

  GameObject* followObj = GameObject::Create("FollowCamera");
  FollowCamera* follow = followObj->AddComponent<FollowCamera>();
  follow->Follow(car);
  follow->LookAt(car);
  // The positive z puts the camera ahead of the car and to its left, looking back at the nose.
  follow->transposer.followOffset = {-3.6f, 1.35f, 5.4f};
  // With no damping the camera keeps its exact distance, also in the step in which the car jumps
  // back 160 m.
  follow->transposer.damping = {0, 0, 0};
  follow->lookAtOffset = {0, 0.45f, -0.6f};
  follow->fieldOfView = 42;
  follow->priority = 20;

  // The garage's kind of camera, ready for a switch (raise its priority or turn the follow off).
  GameObject* orbitObj = GameObject::Create("OrbitCamera");
  OrbitCamera* orbit = orbitObj->AddComponent<OrbitCamera>();
  orbit->SetTarget(car);
  orbit->horizontalAxis.value = 150;
  orbit->fieldOfView = 38;
}

void BuildLight(Scene& scene) {
  GameObject* sun = GameObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  light->color = {1.0f, 0.93f, 0.82f, 1};
  light->intensity = 1.5f;
  sun->transform.SetLocalEulerAngles({48, 115, 0});

  RenderSettings& rs = RenderSettings::Of(scene);
  // The render settings need to be told which light is the sun; the light is created first for
  // that reason.
  rs.sun = light;
  rs.fog = true;
  rs.fogColor = {0.74f, 0.72f, 0.68f, 1};  // a warm dusty haze
  rs.fogStartDistance = 25;
  rs.fogEndDistance = 420;
  rs.ambientSkyColor = {0.5f, 0.56f, 0.66f, 1};
  rs.ambientGroundColor = {0.36f, 0.33f, 0.29f, 1};
  auto sky = Material::Create("Sky", "DaySky");
  sky->SetColor("_SkyTopColor", {0.2f, 0.4f, 0.74f, 1});
  sky->SetColor("_SkyHorizonColor", {0.8f, 0.8f, 0.78f, 1});
  sky->SetColor("_GroundColor", {0.4f, 0.37f, 0.33f, 1});
  sky->SetFloat("_HorizonFog", 0.1f);
  rs.skybox = sky;
}

}  // namespace

void BuildGalleryScene(Scene& scene) {
  BuildLight(scene);
  BuildStrip();
  GameObject* car = BuildCar();
  // Puts the car in the middle of the left lane, between the centre line and the edge line at
  // -5.5. The drive changes only z, so this x lasts.
  car->transform.localPosition = {-2.2f, 0, 0};
  BuildCameras(car);
  BuildGalleryUi(scene);
}

}  // namespace td
