#pragma once
// The engine's time, read the way the game reads it: Time::deltaTime() and so on.
// Inside FixedUpdate, deltaTime() is the physics step (fixedDeltaTime).
namespace td {

struct TimeState {
  double time = 0;                 // game time since start-up (scaled)
  double unscaledTime = 0;         // real time of frames since start-up
  double realtimeSinceStartup = 0; // straight from the clock
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // longer frames (a hitch, a debugger stop) are cut to this
  // Enough physics steps to cover the longest frame (17 x 0.02 s > 1/3 s), so game time and the
  // cars' physics time never part, however slow the frames.
  int maxStepsPerFrame = 17;
  long frameCount = 0;
  int stepsThisFrame = 0;          // physics steps run in the current frame
  bool inFixedStep = false;
  bool inEndOfFrame = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
  // Render interpolation: how far the current frame lies between the last two physics steps (0..1).
  static float fixedStepFraction();
};

}  // namespace td
