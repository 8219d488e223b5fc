/*
 * Switches the car's flames, sparks, trails and sounds for the driving, pitch and rollover code.
 * Nitro's flag and effects change together here, while the remaining seconds are counted down in
 * Driving. Missing sources and particle systems are skipped.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/race/car_controller.h"

namespace td {

// ---- Nitro ----

void CarController::EnableNitro() {
  if (isFinished) return;
  isNitro = true;
  SetNitroEffects(true);
  Flow().PlayFeedback(CarRaceFlow::Feedback::StartNitro);
}

// Leaves currentNitro alone, so the rest can be used later.
void CarController::PauseNitro() {
  isNitro = false;
  SetNitroEffects(false);
  Flow().StopFeedback(CarRaceFlow::Feedback::StartNitro);
}

// Flames and sound have separate helpers because Flip puts out only the flames and StopDriving
// stops only the sound.
void CarController::SetNitroEffects(bool on) {
  SetNitroFlames(on);
  if (on && nitroAudioSource)
    nitroAudioSource->Play();
  else if (!on)
    StopNitroSound();
}

void CarController::SetNitroFlames(bool on) {
  for (const Ref<ParticleSystem>& flame : nitros)
    if (flame) {
      if (on)
        flame->Play();
      else
        flame->Stop();
    }
}

void CarController::StopNitroSound() {
  if (nitroAudioSource) nitroAudioSource->Stop();
}

void CarController::HideNitroUI() { Flow().HideNitroPedal(); }

// ---- Tail scraping, trails, engine ----

void CarController::EnableSparks(bool enabled) {
  if (!smoke) return;
  if (enabled) {
    smoke->Play();
    if (scratchAudioSource) scratchAudioSource->Play();
  } else {
    smoke->Stop();
    if (scratchAudioSource) scratchAudioSource->Stop();
  }
  // RotateCarBody reads this to switch only when the pitch crosses -17 degrees.
  isSparking = enabled;
}

void CarController::ClearSmoke() {
  if (smoke) smoke->Clear();
}

void CarController::EnableTrails() {
  for (TrailRenderer* trail : gameObject()->GetComponentsInChildren<TrailRenderer>(true)) trail->SetEnabled(true);
}

// After a rollover these values last, since the physics step no longer updates the engine.
void CarController::SetEngineSound(float masterVolume, int rpm) {
  if (!engineSound) return;
  engineSound->masterVolume = masterVolume;
  engineSound->rpm = static_cast<float>(rpm);
}

}  // namespace td
