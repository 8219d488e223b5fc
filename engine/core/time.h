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
  static float deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
  static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
  static float fixedDeltaTime() { return S().fixedDeltaTime; }
  static float time() { return static_cast<float>(timeAsDouble()); }
  static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
  static double timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
  static float realtimeSinceStartup() { return static_cast<float>(S().realtimeSinceStartup); }
  static double realtimeSinceStartupAsDouble() { return S().realtimeSinceStartup; }
  static float timeScale() { return S().timeScale; }
  static void SetTimeScale(float scale);
  static long frameCount() { return S().frameCount; }
  // Render interpolation: how far the current frame lies between the last two physics steps (0..1).
  static float fixedStepFraction();

 private:
  // The current engine's time, kept by the engine as it becomes current and stops being so: the
  // driving model reads the time several times a physics step.
  friend class Engine;
  static inline TimeState* current = nullptr;
  static TimeState& S() { return *current; }
};

}  // namespace td
