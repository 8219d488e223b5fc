#pragma once
// Global tuning values of the driving model. The debug options change them at run time.
namespace td {

class Parameters {
 public:
  static inline float LiftingSpeed = 1.2f;   // base rate of the nose lifting while over-revving
  static inline float FallingSpeed = 1.5f;   // base rate of the nose falling back
  static inline float NitroPower = 0.5f;     // nitro multiplier per gear
  static inline float LiftingAngleForTakeOff = 50;  // degrees nose up past which a car rolls over
  static inline float BadShiftFactorMax = 0.9f;     // speed kept after a bad shift, score 800 and up
  static inline float BadShiftFactorMin = 0.98f;    // speed kept after a bad shift, score 350 and below
  static inline float minAcceleration = 1;   // read by nothing; kept for the debug options
  static inline float maxAcceleration = 3;   // read by nothing; kept for the debug options

  // When set both cars take these values instead of their stats.
  static inline bool testParametersEnabled = false;
  static inline float testAcceleration = 1, testMaxSpeed = 250, testGrip = 1, testGear = 1, testNitroTime = 3;
  static inline float testOpponentAcceleration = 1, testOpponentMaxSpeed = 250, testOpponentGrip = 1,
                      testOpponentGear = 1, testOpponentNitroTime = 3;

  // The preference "AntiAliasingEnabled" (default 1; on only when it is exactly 1). The race scene
  // applies it to its camera; the settings screen writes it.
  static bool AntiAliasingEnabled();
  static void SetAntiAliasingEnabled(bool enabled);
};

}  // namespace td
