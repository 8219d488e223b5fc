#include "game/race/car_template.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/body_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/race/car_controller.h"

namespace td {

namespace {

// Where the body pitches: about the rear axle of a typical car (the model's x runs to the nose).
constexpr float kRearAxle = -1.3f;

AudioSource* Source(GameObject* parent, const char* name, bool loop) {
  auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
  source->SetLoop(loop);
  return source;
}

void MakeFlame(ParticleSystem& flame) {
  flame.playOnAwake = false;
  flame.looping = true;
  flame.startLifetime = 0.16f;
  flame.startSpeed = 7;
  flame.startSize = 0.22f;
  flame.randomness = 0.35f;
  flame.coneAngle = 7;
  flame.rateOverTime = 140;
  flame.simulationSpace = ParticleSystem::Space::Local;
  flame.startColor = {0.55f, 0.75f, 1.0f, 1};
  flame.colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.35f, {1.0f, 0.55f, 0.2f, 0.9f}}, {1, {0.8f, 0.2f, 0.05f, 0}}};
  flame.sizeOverLifetime.keys = {{0, 0.6f}, {0.3f, 1.2f}, {1, 0.4f}};
  flame.additive = true;
}

void MakeSmoke(ParticleSystem& smoke) {
  smoke.playOnAwake = false;
  smoke.looping = true;
  smoke.startLifetime = 0.9f;
  smoke.startSpeed = 2.5f;
  smoke.startSize = 0.5f;
  smoke.randomness = 0.5f;
  smoke.coneAngle = 35;
  smoke.rateOverTime = 60;
  smoke.drag = 1.5f;
  smoke.gravityModifier = -0.05f;
  smoke.startColor = {0.75f, 0.75f, 0.78f, 0.55f};
  smoke.colorOverLifetime.keys = {{0, {1, 0.8f, 0.4f, 1}}, {0.15f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}};
  smoke.sizeOverLifetime.keys = {{0, 0.4f}, {1, 2.5f}};
  smoke.additive = false;
}

GameObject* BuildCar() {
  GameObject* carObject = GameObject::Create("Car");
  auto* car = carObject->AddComponent<CarController>();
  auto* body = carObject->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetMass(1200);
  body->SetAngularDrag(0.5f);

  GameObject* pivot = GameObject::Create("Body", carObject);
  pivot->transform.localPosition = {0, 0, kRearAxle};
  car->rotationPart = pivot;
  GameObject* slot = GameObject::Create("CarSlot", pivot);
  slot->transform.localPosition = {0, 0, -kRearAxle};
  car->carSlot = slot;
  car->nitroParent = GameObject::Create("Nitro", slot);

  GameObject* smokeObject = GameObject::Create("Smoke", slot);
  smokeObject->transform.localPosition = {0, 0.15f, -2.0f};
  smokeObject->transform.SetLocalEulerAngles({-10, 180, 0});
  auto* smoke = smokeObject->AddComponent<ParticleSystem>();
  MakeSmoke(*smoke);
  car->smoke = smoke;

  GameObject* audio = GameObject::Create("Audio", carObject);
  car->switchGearAudioSource = Source(audio, "GearChange", false);
  car->nitroAudioSource = Source(audio, "Nitro", true);
  car->scratchAudioSource = Source(audio, "Scrape", true);
  car->switchGearAudioClip = SoundBank::Load("Car/gear change");
  car->nitroAudioClip = SoundBank::Load("Car/nitro");
  car->scratchAudioSource->SetClip(SoundBank::Load("Car/scrape"));
  return carObject;
}

}  // namespace

namespace CarTemplate {

GameObject* Instantiate(const std::string& name) {
  if (name != "Car") {
    Log::Error("No car template named " + name);
    return nullptr;
  }
  return BuildCar();
}

ParticleSystem* CreateNitroFlame(CarController& car, const glm::vec3& localPosition) {
  GameObject* flameObject = GameObject::Create("NitroFlame", car.nitroParent.get());
  flameObject->transform.localPosition = localPosition;
  // Out of the exhaust, backwards.
  flameObject->transform.SetLocalEulerAngles({0, 180, 0});
  auto* flame = flameObject->AddComponent<ParticleSystem>();
  MakeFlame(*flame);
  return flame;
}

SpawnedCarModel CreateModel(const CarModelDescription& d, GameObject* parent) {
  SpawnedCarModel model;
  GameObject* root = GameObject::Create("CarModel", parent);
  model.root = root;

  BodyProfile profile;
  // The description's profile runs along x (to the nose); the body's along z.
  for (const glm::vec2& p : d.profile) profile.outline.push_back(p);
  profile.halfWidth = {{-10, d.width / 2}, {10, d.width / 2}};
  profile.roofInset = std::max(0.0f, (d.width - d.roofWidth) / 2);
  profile.bevel = d.bevel;
  profile.windowOutline = d.windows;
  auto paint = Material::Create("Lit", "Paint");
  paint->SetFloat("_Smoothness", 0.75f);
  auto glass = Material::Create("Lit", "Glass");
  glass->SetColor("_BASE_COLOR", {0.05f, 0.07f, 0.1f, 1});
  glass->SetFloat("_Smoothness", 0.95f);
  GameObject* body = GameObject::Create("Body", root);
  body->AddComponent<MeshFilter>(BuildBodyMesh(profile));
  body->AddComponent<MeshRenderer>(std::vector<MaterialPtr>{paint, glass});

  auto tyre = Material::Create("Lit", "Tyre");
  tyre->SetColor("_BASE_COLOR", {0.06f, 0.06f, 0.065f, 1});
  MeshPtr wheelMesh = MeshBuilder::Cylinder(d.wheelRadius, d.wheelWidth, 20, 0.04f);
  auto wheel = [&](const char* name, float side, float axle) {
    GameObject* w = GameObject::Create(name, root);
    w->transform.localPosition = {side * d.track / 2, d.wheelRadius, axle};
    w->AddComponent<MeshFilter>(wheelMesh);
    w->AddComponent<MeshRenderer>(tyre);
    return Ref<GameObject>(w);
  };
  model.wheelRL = wheel("WheelRL", -1, d.rearAxle);
  model.wheelRR = wheel("WheelRR", 1, d.rearAxle);
  model.wheelFL = wheel("WheelFL", -1, d.frontAxle);
  model.wheelFR = wheel("WheelFR", 1, d.frontAxle);

  float front = 0, back = 0, top = 0;
  for (const glm::vec2& p : d.profile) {
    front = std::max(front, p.x);
    back = std::min(back, p.x);
    top = std::max(top, p.y);
  }
  auto* collider = root->AddComponent<BoxCollider>();
  collider->size = {d.width, top, front - back};
  collider->center = {0, top / 2, (front + back) / 2};
  // The driving model switches it on for the rollover.
  collider->SetEnabled(false);
  model.carCollider = collider;
  model.Paint = [paint](const PaintMaterial& p) {
    paint->SetColor(PaintMaterial::colorProperty, p.GetColor(PaintMaterial::colorProperty));
    paint->SetFloat(PaintMaterial::metallicProperty, p.metallic);
    paint->SetFloat(PaintMaterial::smoothnessProperty, p.smoothness);
  };
  return model;
}

EngineSound* CreateEngineSound(CarController& car, const EngineSoundSettings& settings) {
  auto* sound = GameObject::Create("EngineSound", car.carSlot.get())->AddComponent<EngineSound>();
  sound->settings = settings;
  return sound;
}

}  // namespace CarTemplate
}  // namespace td
