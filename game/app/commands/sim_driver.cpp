#include "game/app/commands/sim_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/ui_tap.h"
#include "game/data/strip_rules.h"
#include "game/race/game_manager.h"
#include "game/race/hud/gas_pedal.h"
#include "game/race/hud/nitro_pedal.h"

namespace td {

namespace {

constexpr int kGasFinger = 11;
constexpr int kNitroFinger = 12;
// The middle of the perfect window.
constexpr float kPerfectCentre = (strip::kPerfectShiftLate + strip::kPerfectShiftEarly) / 2;

// A normal draw from the game's random source (Box-Muller), so a seed repeats a whole run.
float Normal(float mean, float spread) {
  const float u1 = std::max(Random::value(), 1e-6f);
  const float u2 = Random::value();
  return mean + spread * std::sqrt(-2 * std::log(u1)) * std::cos(6.2831853f * u2);
}

void Finger(GameObject* pedal, int id, bool down) {
  if (!pedal) return;
  Input::Get().Pointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, id, ui::ScreenCenter(pedal)});
}

}  // namespace

std::optional<DriverSkill> DriverSkill::Named(const std::string& name) {
  if (name == "perfect") return DriverSkill{name, 0.12f, 0.3f, 2, 0.03f, 0.06f, 4, 1, 0, -42};
  if (name == "good") return DriverSkill{name, 0.3f, 0.6f, 7, 0.06f, 0.14f, 3, 1, 0.01f, -44};
  if (name == "average") return DriverSkill{name, 0.45f, 1.0f, 13, 0.12f, 0.3f, 2, 0.8f, 0.04f, -46};
  if (name == "beginner") return DriverSkill{name, 0.7f, 1.5f, 20, 0.2f, 0.5f, 1, 0.6f, 0.1f, -48};
  return std::nullopt;
}

void SimDriver::Gas(bool down) {
  if (gasDown == down) return;
  gasDown = down;
  GameObject* pedal = nullptr;
  if (GasPedal* gas = FindObjectOfType<GasPedal>()) pedal = gas->gameObject();
  Finger(pedal, kGasFinger, down);
}

void SimDriver::Nitro(bool down) {
  if (nitroDown == down) return;
  nitroDown = down;
  GameManager* race = GameManager::Instance();
  Finger(race && race->hud.nitroPedal ? race->hud.nitroPedal->gameObject() : nullptr, kNitroFinger, down);
}

void SimDriver::PlanGear(int gear) {
  plannedGear = gear;
  releaseAngle = std::clamp(Normal(kPerfectCentre, skill.shiftAimError), -69.0f, -3.0f);
  overhold = Random::value() < skill.overholdChance;
  overholdUntil = -1;
}

void SimDriver::Update() {
  GameManager* race = GameManager::Instance();
  CarController* car = race ? race->playerController.get() : nullptr;
  if (!car || car->isDestroyed || race->hasPlayerFinished) {
    Gas(false);
    Nitro(false);
    return;
  }
  if (!race->gameStarted || race->pause) return;
  // A pedal taken away while held lets go of its finger (HoldButton): lift this one too, so that the
  // press below puts it down again instead of the bot holding a pedal that no longer is.
  if (gasDown && !race->pressGas) Gas(false);

  const float clock = race->playerTime;
  if (!launched) {
    launched = true;
    launchAt = Random::Range(skill.reactionMin, skill.reactionMax);
    useNitro = Random::value() < skill.nitroChance;
    PlanGear(1);
  }
  if (clock < launchAt) return;

  const int gear = car->currentTransmission;
  if (gear != plannedGear) PlanGear(gear);

  if (useNitro && gear >= skill.nitroFromGear && car->currentNitro > 0) Nitro(true);

  if (!gasDown) {
    if (repressAt < 0 || clock >= repressAt) {
      repressAt = -1;
      Gas(true);
    }
    return;
  }

  if (gear >= 6) {
    // No shift from the top gear: only the nose says when to ease off.
    if (car->actualCurrentAngle < skill.sixthGearNoseLimit) {
      Gas(false);
      repressAt = clock + 0.25f;
    }
    return;
  }
  if (overhold) {
    if (car->currentTacho > -45) return;
    if (overholdUntil < 0) overholdUntil = clock + Random::Range(1.0f, 3.0f);
    if (clock < overholdUntil) return;
  } else if (car->currentTacho > releaseAngle) {
    return;
  }
  Gas(false);
  repressAt = clock + Random::Range(skill.repressMin, skill.repressMax);
}

}  // namespace td
