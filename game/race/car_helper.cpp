/*
 * Turns a car's race stats into the record it drives by and does the arithmetic of gears, needle
 * and shifts. The results build on one another: CalculateTransferValues gives a gear's top speed,
 * GetArrowAngle sets a speed against such a limit, and JudgeShift sorts a needle angle into a
 * verdict. Nothing is remembered between calls.
 */
#include "game/race/car_helper.h"

#include "game/data/strip_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/race/parameters.h"
#include "game/race/parameters_helper.h"

namespace td {

CarInfo CarHelper::CreateCarInfo(CarData& car, const RaceStatTypes& stats, bool isOpponent,
                                 float globalOpponentsAcceleration) {
  CarInfo info;
  // Both branches fill the same five fields, so Acceleration, Power and Mass keep their defaults.
  // The stat pointers are dereferenced only in the second branch and must be set there.
  if (Parameters::testParametersEnabled) {
    info.MaxSpeed = static_cast<int>(isOpponent ? Parameters::testOpponentMaxSpeed : Parameters::testMaxSpeed);
    info.nitroTime = isOpponent ? Parameters::testOpponentNitroTime : Parameters::testNitroTime;
    info.GripFactor = isOpponent ? Parameters::testOpponentGrip : Parameters::testGrip;
    info.PerfectShiftFactor = isOpponent ? Parameters::testOpponentGear : Parameters::testGear;
    info.AccelerationFactor = isOpponent ? Parameters::testOpponentAcceleration : Parameters::testAcceleration;
  } else {
    info.MaxSpeed = static_cast<int>(ParametersHelper::GetMaxSpeed(car.GetCarStat(*stats.power)));
    info.nitroTime = ParametersHelper::GetNitro(car.GetCarStat(*stats.nitro));
    info.GripFactor = ParametersHelper::GetGrip(car.GetCarStat(*stats.grip));
    info.PerfectShiftFactor = ParametersHelper::GetGear(car.GetCarStat(*stats.gear));
    info.AccelerationFactor = ParametersHelper::GetAcceleration(car.GetCarStat(*stats.acceleration));
  }
  // The remote scale applies to the opponent's acceleration whichever way it was made.
  if (isOpponent) info.AccelerationFactor *= globalOpponentsAcceleration;
  // Below 1 the factor would make a perfect shift cost speed: the player's 0.9 becomes 1, an
  // opponent's stays 0.9.
  if (!isOpponent && info.PerfectShiftFactor < 1) info.PerfectShiftFactor = 1;
  return info;
}

// With maxSpeed 250, gear 3 gives 250 / 200 * 125 = 156.25, and gear 6 gives an AI car 225.
void CarHelper::CalculateTransferValues(int currentGear, float& maxTransferSpeed, float maxSpeed, bool isAi) {
  if (currentGear >= 1 && currentGear <= 5)
    maxTransferSpeed = maxSpeed / 200.0f * gearSpeed[currentGear - 1];
  else if (currentGear == 6)
    maxTransferSpeed = isAi ? maxSpeed * 0.9f : maxSpeed;
}

float CarHelper::GetArrowAngle(float maxTransferSpeed, float currentSpeed) {
  // A zero top speed counts as standstill, which avoids the division. Half the top speed gives 135
  // - 205 * 0.5 = 32.5 degrees.
  const float t = maxTransferSpeed == 0 ? 0.0f : std::clamp(currentSpeed / maxTransferSpeed, 0.0f, 1.0f);
  float angle = 135.0f + (-70.0f - 135.0f) * t;
  if (angle > 180) angle -= 360;
  return angle;
}

float CarHelper::Distance(const Transform& car, const glm::vec3& targetPoint) {
  const glm::vec3 p = car.InverseTransformPoint(targetPoint);
  // For a level point this is the local z: (3, 0, 4) gives 0.8 * 5 = 4.
  return std::sin(std::atan2(p.z, p.x)) * glm::length(p);
}

CarHelper::ShiftJudgement CarHelper::JudgeShift(float tachoAngle) {
  // The angle falls as speed rises, so the late limit is the lower bound. Tested first, Perfect
  // wins wherever the two ranges overlap.
  if (tachoAngle >= strip::kPerfectShiftLate && tachoAngle <= strip::kPerfectShiftEarly) return ShiftJudgement::Perfect;
  if (tachoAngle >= -100 && tachoAngle <= strip::kBadShiftEarly) return ShiftJudgement::Bad;
  return ShiftJudgement::Regular;
}

}  // namespace td
