#pragma once
// The shared car of the race ("Car" in the game's templates): the object every racing car is made
// from, before the race flow puts a car model, its wheels, nitro flames and engine note into it.
//
//   Car                 CarController, kinematic Rigidbody (the physics takes over at a rollover)
//     Body              rotationPart: pitches about the rear axle
//       CarSlot         carSlot: the car model and the engine sound go here
//         Nitro         nitroParent: one flame per exhaust of the model
//         Smoke         smoke: sparks and smoke of the tail on the tarmac
//     Audio             the gear-change, nitro and scrape sources
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/engine_sound_settings.h"
#include "engine/core/game_object.h"

namespace td {

class CarController;
class EngineSound;
class ParticleSystem;

namespace CarTemplate {

// A new car from the template of that name in the game's templates; nullptr (with an error line)
// for an unknown name. The car is created in the active scene, at the origin.
GameObject* Instantiate(const std::string& name);
// The car's nitroTemplate made into a flame under its nitroParent, at a position of the model.
ParticleSystem* CreateNitroFlame(CarController& car, const glm::vec3& localPosition);
// An engine note of that character under the car's carSlot.
EngineSound* CreateEngineSound(CarController& car, const EngineSoundSettings& settings);

}  // namespace CarTemplate
}  // namespace td
