/*
 * Builds the object tree of a racing car in code and hands its parts to the CarController, which
 * keeps references to the pivot, the slots, the smoke and the audio sources. Instantiate comes
 * first, because the flame and engine sound makers hang their objects under nodes that BuildCar
 * stored in the controller. The particle helpers only set numbers on a system that already exists,
 * and they leave it silent until something plays it.
 */
#include "game/race/car_template.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/race/car_controller.h"
#include "game/race/launch_smoke.h"

namespace td {

namespace {

// Where the body pitches: about the rear axle of a typical car (the model's x runs to the nose).
constexpr float kRearAxle = -1.3f;

// Each source gets a child object of its own, so its loop flag and clip are independent of the
// others.
AudioSource* Source(GameObject* parent, const char* name, bool loop) {
  auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
  source->SetLoop(loop);
  return source;
}

// At 220 particles a second, each living about 0.22 s, roughly 48 are alive at once. Raising the
// rate or the lifetime raises that number in proportion, for every exhaust.
void MakeFlame(ParticleSystem& flame) {
  flame.playOnAwake = false;
  flame.looping = true;
  flame.startLifetime = 0.22f;
  flame.startSpeed = 9;
  flame.startSize = 0.34f;
  flame.randomness = 0.35f;
  flame.coneAngle = 6;
  flame.rateOverTime = 220;
  flame.stretch = 0.03f;
  // Local space carries live particles along with the car; in world space a fast car would leave
  // its flame behind.
  flame.simulationSpace = ParticleSystem::Space::Local;
  flame.startColor = {0.55f, 0.75f, 1.0f, 1};
  flame.colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.35f, {1.0f, 0.55f, 0.2f, 0.9f}}, {1, {0.8f, 0.2f, 0.05f, 0}}};
  flame.sizeOverLifetime.keys = {{0, 0.6f}, {0.3f, 1.2f}, {1, 0.4f}};
  flame.additive = true;
}

// About 60 * 0.9 = 54 particles are alive while it plays. The slightly negative gravity makes them
// drift upwards, and the drag soon takes away their starting speed.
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

// The burn of the rear tyres at the launch: thick, pale and slow, left hanging on the strip.
void MakeTyreSmoke(ParticleSystem& smoke) {
  smoke.playOnAwake = false;
  smoke.looping = true;
  smoke.startLifetime = 1.3f;
  smoke.startSpeed = 1.6f;
  smoke.startSize = 0.7f;
  smoke.randomness = 0.45f;
  smoke.coneAngle = 40;
  smoke.radius = 0.15f;
  smoke.rateOverTime = 70;
  smoke.drag = 1.2f;
  smoke.gravityModifier = -0.03f;
  smoke.startColor = {0.86f, 0.86f, 0.88f, 0.5f};
  smoke.colorOverLifetime.keys = {{0, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
  smoke.sizeOverLifetime.keys = {{0, 0.5f}, {1, 3.2f}};
  smoke.additive = false;
}

GameObject* BuildCar() {
  GameObject* carObject = GameObject::Create("Car");
  auto* car = carObject->AddComponent<CarController>();
  auto* body = carObject->AddComponent<Rigidbody>();
  // The body starts kinematic, so forces and gravity do not move it and the car is placed by code.
  // Mass and angular drag start to matter only once the body is made dynamic.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetMass(1200);
  body->SetAngularDrag(0.5f);

  GameObject* pivot = GameObject::Create("Body", carObject);
  // The pivot sits 1.3 behind the car's origin and the slot 1.3 ahead of the pivot, so the two
  // offsets cancel and a model in the slot rests at the car's origin. Change them together: with
  // only one changed, the model would shift along the car.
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

  LaunchSmoke* launch = carObject->AddComponent<LaunchSmoke>();
  launch->car = Ref<CarController>(car);
  // The sides give x = -0.78 and 0.78 and yaws of 155 and 205 degrees, mirrored about straight
  // back. The z offset undoes the slot's own, which puts both emitters level with the pivot, so
  // pitching the body hardly moves them.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* tyre = GameObject::Create("TyreSmoke", slot);
    tyre->transform.localPosition = {side * 0.78f, 0.12f, kRearAxle};
    tyre->transform.SetLocalEulerAngles({-15, 180 + side * 25, 0});
    auto* puff = tyre->AddComponent<ParticleSystem>();
    MakeTyreSmoke(*puff);
    launch->tyres.push_back(Ref<ParticleSystem>(puff));
  }

  GameObject* audio = GameObject::Create("Audio", carObject);
  car->switchGearAudioSource = Source(audio, "GearChange", false);
  car->nitroAudioSource = Source(audio, "Nitro", true);
  car->scratchAudioSource = Source(audio, "Scrape", true);
  // The gear and nitro clips are stored on the controller and their sources get none here, while
  // the scrape source receives its clip directly.
  car->switchGearAudioClip = SoundBank::Load("Car/gear change");
  car->nitroAudioClip = SoundBank::Load("Car/nitro");
  car->scratchAudioSource->SetClip(SoundBank::Load("Car/scrape"));
  return carObject;
}

}  // namespace

namespace CarTemplate {

// The name must match exactly, including case. Callers have to check for nullptr before using the
// result.
GameObject* Instantiate(const std::string& name) {
  if (name != "Car") {
    Log::Error("No car template named " + name);
    return nullptr;
  }
  return BuildCar();
}

// Needs a car whose nitroParent is already set, as BuildCar does. Each call adds another flame, so
// a model with two exhausts takes two calls.
ParticleSystem* CreateNitroFlame(CarController& car, const glm::vec3& localPosition) {
  GameObject* flameObject = GameObject::Create("NitroFlame", car.nitroParent.get());
  flameObject->transform.localPosition = localPosition;
  // Out of the exhaust, backwards.
  flameObject->transform.SetLocalEulerAngles({0, 180, 0});
  auto* flame = flameObject->AddComponent<ParticleSystem>();
  MakeFlame(*flame);
  return flame;
}

EngineSound* CreateEngineSound(CarController& car, const EngineSoundSettings& settings) {
  auto* sound = GameObject::Create("EngineSound", car.carSlot.get())->AddComponent<EngineSound>();
  sound->settings = settings;
  return sound;
}

}  // namespace CarTemplate
}  // namespace td
