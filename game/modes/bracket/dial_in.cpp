#include "game/modes/bracket/dial_in.h"

#include <algorithm>
#include <cmath>

#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/strip_rules.h"
#include "game/modes/runs/race_log.h"
#include "game/modes/runs/run_recording.h"
#include "game/race/opponent.h"
#include "game/race/parameters.h"
#include "game/race/race_flow_links.h"

namespace td {

namespace {

constexpr float kStep = 0.02f;
// The needle is within 20 degrees of the gear's top: nine tenths of its top speed.
constexpr float kShiftAt = 185.0f / 205.0f;
// The perfect-shift bonus eases in over half a second.
constexpr float kBonusTime = 0.5f;
// The artificial driver rolls its nitro dice once a second; a roll above 90 of 0..99 fires it.
constexpr float kNitroChancePerRoll = 0.09f;

float GearTop(int gear, float maxSpeed) {
  float top = 0;
  CarHelper::CalculateTransferValues(gear, top, maxSpeed, true);
  return top;
}

// The chance that nitro burns at `clock`: it was fired by one of the rolls of the last nitroTime
// seconds, and not by an earlier one.
float NitroOdds(float clock, float nitroTime) {
  float odds = 0, notYet = 1;
  for (int roll = 1; static_cast<float>(roll) <= clock; ++roll) {
    const float fired = notYet * kNitroChancePerRoll;
    if (clock - static_cast<float>(roll) < nitroTime) odds += fired;
    notYet -= fired;
  }
  return odds;
}

}  // namespace

float PredictElapsedTime(const CarHelper::CarInfo& car, const Opponent& driver, int raceLength, bool isAi) {
  const float maxSpeed = static_cast<float>(car.MaxSpeed);
  // The race flow's line is one unit short of the flag.
  const float line = -strip::FinishZ(raceLength) + strip::kStartZ - 1;
  const float shiftDelay = 0.5f * (driver.minimumGearChangeReactionTime + driver.maximumGearChangeReactionTime);
  float speed = 0, distance = 0, clock = 0;
  int gear = 1;
  float top = GearTop(gear, maxSpeed);
  std::optional<float> shiftAt;  // when the waiting shift happens
  // After a shift the perfect-shift bonus, when the driver's dice grant it, eases the speed up by the
  // car's factor in place of the driving for half a second: both weighed by the chance.
  float bonusPerStep = 0, bonusLeft = 0;
  const float chance = driver.opponentPerfectShiftChance;
  while (distance < line && clock < 120) {
    clock += kStep;
    float increment = 0;
    if (speed <= top) {
      increment = car.AccelerationFactor * (isAi ? 0.86f : 1.0f) / (static_cast<float>(gear) * 1.5f);
      if (driver.usesNitro) {
        const float odds = NitroOdds(clock, car.nitroTime);
        increment *= (1 - odds) + odds * Parameters::NitroPower * static_cast<float>(gear);
      }
    }
    if (bonusLeft > 0) {
      bonusLeft -= kStep;
      speed += (1 - chance) * increment + chance * bonusPerStep;
    } else {
      speed += increment;
    }
    speed = std::clamp(speed, 0.0f, maxSpeed);
    if (!shiftAt && gear <= 5 && speed <= maxSpeed - 5 && speed / top > kShiftAt) shiftAt = clock + shiftDelay;
    if (shiftAt && clock >= *shiftAt) {
      shiftAt.reset();
      if (gear <= 5 && speed <= maxSpeed - 5) {
        bonusPerStep = speed * (car.PerfectShiftFactor - 1) * kStep / kBonusTime;
        bonusLeft = kBonusTime;
        top = GearTop(++gear, maxSpeed);
      }
    }
    distance += speed * CarHelper::kUnitsPerMphSecond * kStep;
  }
  return clock;
}

std::optional<float> MeanElapsedTime(const std::vector<const LoggedRun*>& runs) {
  float sum = 0;
  int n = 0;
  for (const LoggedRun* run : runs)
    if (run && run->elapsedTime) {
      sum += *run->elapsedTime;
      ++n;
    }
  if (n == 0) return std::nullopt;
  return sum / static_cast<float>(n);
}

float RivalDialIn(const Opponent& rival, int raceLength) {
  if (!rival.carAsset) return 0;
  const CarHelper::CarInfo car = CarHelper::CreateCarInfo(*rival.GetCarData(), CarCatalogue::Current().raceStats, true,
                                                          RaceFlowLinks::Get().OpponentsAcceleration());
  return RoundDial(PredictElapsedTime(car, rival, raceLength) - DialInRules::kRivalMargin);
}

float PlayerDialIn(const CarData& car, int raceLength, float margin, int& runsUsed) {
  const std::vector<const LoggedRun*> runs =
      RaceLog::Current().Last(car.carAssetKey, UpgradeLevelsText(car), raceLength, DialInRules::kRunsAveraged);
  runsUsed = static_cast<int>(runs.size());
  if (const std::optional<float> mean = MeanElapsedTime(runs)) return RoundDial(*mean - margin);
  CarData copy = car;
  const CarHelper::CarInfo info = CarHelper::CreateCarInfo(copy, CarCatalogue::Current().raceStats, false);
  return RoundDial(PredictElapsedTime(info, Opponent{}, raceLength, false) - margin);
}

float RoundDial(float seconds) { return std::round(seconds * 100.0f) / 100.0f; }

}  // namespace td
