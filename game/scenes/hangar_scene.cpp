/*
 * Builds the room the car is shown in: reflections, fog and one key light first, then the solid
 * set, then the spot that loads the car, the camera orbiting it and the manager that holds them
 * together. Set and spot are separate root objects placed at the same kHangarSpot, so the room's
 * measurements and the car's share one origin. The helpers create objects in the scene being built
 * and pass back what the later steps wire up.
 */
#include "game/scenes/hangar_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/render_settings.h"
#include "game/car_models/car_loader.h"
#include "game/data/car_variables.h"
#include "game/data/cars_manager.h"
#include "game/data/managers.h"
#include "game/garage/hangar/camera_rotator.h"
#include "game/garage/hangar/garage.h"
#include "game/garage/hangar/hangar_manager.h"

namespace td {

namespace {

constexpr float kRoomHalf = 17;   // metres from the spot to each wall
constexpr float kRoomHeight = 9;
constexpr float kFloorY = -0.06f;  // the turntable's top is the car's ground, y = 0

// Position and angles are local to the parent, so the numbers in BuildSet count from the hangar
// spot and not from the world's origin. Mesh and material come in as shared pointers, which lets
// many solids use the same pair.
GameObject* Solid(const char* name, const MeshPtr& mesh, const MaterialPtr& material, GameObject* parent,
                  glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<MeshFilter>(mesh);
  o->AddComponent<MeshRenderer>(material);
  o->transform.localPosition = position;
  o->transform.SetLocalEulerAngles(euler);
  return o;
}

void LightTheHangar(Scene& scene) {
  RenderSettings& rs = RenderSettings::Of(scene);
  // What the paint reflects: a dark roof, a bright band of softbox light all round at eye height
  // and a dark floor, so every panel of the car carries a clean highlight line.
  auto sky = Material::Create("Sky", "HangarReflections");
  sky->SetColor("_SkyTopColor", {0.10f, 0.11f, 0.13f, 1});
  sky->SetColor("_SkyHorizonColor", {0.86f, 0.89f, 0.95f, 1});
  sky->SetColor("_GroundColor", {0.07f, 0.075f, 0.085f, 1});
  sky->SetFloat("_SunSize", 0);
  sky->SetFloat("_HorizonFog", 0);
  // This sky is there for reflections: the hangar's camera clears to a solid colour, so it is not
  // drawn behind the room.
  rs.skybox = sky;
  rs.ambientSkyColor = {0.42f, 0.45f, 0.52f, 1};
  rs.ambientGroundColor = {0.13f, 0.13f, 0.15f, 1};
  rs.fog = true;
  rs.fogColor = {0.035f, 0.04f, 0.05f, 1};
  // The camera orbits at a radius of 10.5 and a height of 2.3, about 10.7 from the spot, so the
  // middle of the turntable stays in front of the fog while the far walls fall into it.
  rs.fogStartDistance = 12;
  rs.fogEndDistance = 55;

  GameObject* key = GameObject::Create("KeyLight");
  Light* light = key->AddComponent<Light>();
  light->color = {1.0f, 0.97f, 0.92f, 1};
  light->intensity = 1.25f;
  key->transform.SetLocalEulerAngles({52, 150, 0});
  rs.sun = light;
}

// Floor, walls, roof, the light strips and the turntable: one mesh per kind, shared.
GameObject* BuildSet() {
  GameObject* set = GameObject::Create("Hangar");
  set->transform.localPosition = HangarManager::kHangarSpot;

  auto floor = LitMaterial({0.045f, 0.05f, 0.058f, 1}, 0, 0.42f, "HangarFloor");
  Solid("Floor", MeshBuilder::Plane({2 * kRoomHalf, 2 * kRoomHalf}, 1), floor, set, {0, kFloorY, 0});

  auto wall = LitMaterial({0.075f, 0.08f, 0.095f, 1}, 0, 0.35f, "HangarWall");
  const MeshPtr wallMesh = MeshBuilder::Box({2 * kRoomHalf, kRoomHeight, 0.4f});
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * static_cast<float>(side);
    // The push outwards turns with the wall's own yaw, so each wall keeps its broad face to the
    // room. Side 0 lands at (0, 0, 17) and side 1, at 90 degrees, at (17, 0, 0). Raising the
    // centre by half the height puts the lower edge exactly on the floor.
    const glm::vec3 out = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, kRoomHalf);
    Solid("Wall", wallMesh, wall, set, out + glm::vec3(0, kFloorY + kRoomHeight * 0.5f, 0), {0, yaw, 0});
  }
  Solid("Roof", MeshBuilder::Box({2 * kRoomHalf, 0.4f, 2 * kRoomHalf}), wall, set, {0, kFloorY + kRoomHeight, 0});

  // Tall light strips along every wall, and two long softboxes over the car.
  auto strip = GlowMaterial({0.78f, 0.86f, 1.0f, 1}, 2.2f, "HangarLightStrip");
  const MeshPtr stripMesh = MeshBuilder::Box({0.22f, 5.2f, 0.08f});
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * static_cast<float>(side);
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    for (int i = -3; i <= 3; ++i) {
      // Seven strips a wall, from -12.6 to 12.6 along it. The wall is 0.4 thick and centred at 17,
      // so its inner face is at 16.8; a strip centred at 16.75 and 0.08 deep ends at 16.79, just
      // clear of that face. A larger offset towards the wall would sink it in.
      const glm::vec3 at = turn * glm::vec3(static_cast<float>(i) * 4.2f, 0, kRoomHalf - 0.25f);
      Solid("LightStrip", stripMesh, strip, set, at + glm::vec3(0, kFloorY + 3.4f, 0), {0, yaw, 0});
    }
  }
  const MeshPtr softbox = MeshBuilder::Box({0.6f, 0.1f, 9});
  Solid("Softbox", softbox, strip, set, {-1.6f, kFloorY + kRoomHeight - 1.2f, 0});
  Solid("Softbox", softbox, strip, set, {1.6f, kFloorY + kRoomHeight - 1.2f, 0});

  // The turntable the car stands on, with a glowing rim that reads as a spot on the floor.
  auto plate = LitMaterial({0.075f, 0.08f, 0.09f, 1}, 0.1f, 0.55f, "Turntable");
  // The turn about z lays the disc flat. At 0.06 thick and centred at -0.03 it fills the space
  // from the floor at -0.06 up to 0, the height the car stands on; change the thickness and both
  // the centre and kFloorY have to follow.
  Solid("Turntable", MeshBuilder::Cylinder(3.3f, 0.06f, 48, 0.02f), plate, set, {0, -0.03f, 0}, {0, 0, 90});
  auto rim = GlowMaterial({0.24f, 0.62f, 1.0f, 1}, 1.6f, "TurntableRim");
  // Wider than the plate by 0.12 and half as thick, its top is at -0.03, so it shows as a ring
  // around the plate and never through it.
  Solid("TurntableRim", MeshBuilder::Cylinder(3.42f, 0.03f, 48), rim, set, {0, -0.045f, 0}, {0, 0, 90});
  return set;
}

}  // namespace

void BuildHangarScene(Scene& scene) {
  LightTheHangar(scene);
  GameObject* set = BuildSet();

  GameObject* spot = GameObject::Create("GarageSpot");
  spot->transform.localPosition = HangarManager::kHangarSpot;
  auto* loader = spot->AddComponent<CarLoader>();
  loader->carsManager = Managers::FindManager<CarsManager>();
  auto* garage = spot->AddComponent<Garage>();
  garage->carLoader = Ref<CarLoader>(loader);
  // Garage gets the addresses of the shared car variables, not their present values, so a
  // selection made in the menus can be read through them later.
  garage->loadedCarModelInGarage = &CarVariables::Instance().garageCarModel;
  garage->selectedCarInGarage = &CarVariables::Instance().selectedCarInMenu;

  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* eye = GameObject::Create("Main Camera", rig);
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.035f, 0.04f, 0.05f, 1};
  camera->farClipPlane = 80;
  eye->AddComponent<CameraBrain>();
  GameObject* orbitObject = GameObject::Create("HangarCamera", rig);
  auto* orbit = orbitObject->AddComponent<OrbitCamera>();
  // The rig itself stays where it was created; the orbit finds the hangar through its target, the
  // spot.
  orbit->SetTarget(spot);
  // Keep this well under the 16.8 to a wall's inner face, or the camera passes through the walls
  // as it circles.
  orbit->radius = 10.5f;
  orbit->height = 2.3f;
  orbit->lookAtHeight = 0.35f;
  orbit->fieldOfView = 27;
  orbit->horizontalAxis.value = 142;  // the car's nose and its left side
  auto* rotator = rig->AddComponent<CameraRotator>();
  rotator->orbitVirtualCamera = Ref<OrbitCamera>(orbit);

  auto* hangar = GameObject::Create("HangarManager")->AddComponent<HangarManager>();
  hangar->hangar = Ref<GameObject>(set);
  hangar->garage = Ref<GameObject>(spot);
  hangar->hangarCamera = Ref<OrbitCamera>(orbit);
}

}  // namespace td
