#pragma once
// The gear table and the small computations the driving model and the race flow share: a car's
// performance record, the top speed of a gear, the tachometer needle and forward distances.
#include <glm/glm.hpp>

namespace td {

class CarData;
class Transform;
struct RaceStatTypes;

class CarHelper {
 public:
  // The performance of one car in a race, owned by its driving model. Built with these defaults,
  // then filled from the car's stats.
  struct CarInfo {
    int MaxSpeed = 250;           // mph; the speed is clamped to it every physics step
    int Acceleration = 100;       // kept in the record; read by nothing
    int Power = 100;              // kept in the record; read by nothing
    float nitroTime = 3;          // seconds of nitro the car carries
    int Mass = 1100;              // kept in the record; read by nothing
    float GripFactor = 1;         // divides the nose's lifting rate, multiplies its falling rate
    float PerfectShiftFactor = 1; // speed multiplier after a perfect shift
    float AccelerationFactor = 1; // mph gained per 0.02 s of driving is this / (1.5 x gear)
  };

  // The local axis a car body pitches about.
  enum class BodyRotationAxis : int { X = 0, Y = 1, Z = 2 };

  // How an upshift went: the player's is judged by the needle as the gas came up, the artificial
  // driver's perfect shift is its dice roll for the speed bonus.
  enum class ShiftJudgement : int { Regular = 0, Perfect = 1, Bad = 2 };
  // The player's judgement from the needle angle of the step the shift was made in, by the strip's
  // rules: the green zone is perfect, well past it is bad.
  static ShiftJudgement JudgeShift(float tachoAngle);

  // Top speeds of gears 1 to 5 for a reference car of top speed 200, scaled with the car's
  // MaxSpeed. The sixth entry is not used: gear 6 tops out at the car's own MaxSpeed.
  static constexpr float gearSpeed[6] = {65, 95, 125, 150, 170, 200};

  // The record the race builds for a car from its five race stats (or from the test values when
  // Parameters::testParametersEnabled). The opponent's acceleration is scaled by the remote
  // `globalOpponentsAcceleration`; only the player's perfect-shift factor is raised to at least 1.
  static CarInfo CreateCarInfo(CarData& car, const RaceStatTypes& stats, bool isOpponent,
                               float globalOpponentsAcceleration = 1);

  // Sets maxTransferSpeed to the top speed of that gear; a gear outside 1..6 leaves it unchanged.
  static void CalculateTransferValues(int currentGear, float& maxTransferSpeed, float maxSpeed, bool isAi);
  // The needle angle: 135 degrees at standstill down to -70 at the gear's top speed.
  static float GetArrowAngle(float maxTransferSpeed, float currentSpeed);
  // Signed distance of a point along the car's forward axis: positive ahead, negative behind.
  static float Distance(const Transform& car, const glm::vec3& targetPoint);
};

using CarInfo = CarHelper::CarInfo;

}  // namespace td
