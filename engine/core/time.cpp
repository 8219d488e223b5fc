#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace td {
namespace {
TimeState& T() { return Engine::Current().time; }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return T().frameCount; }
float Time::fixedStepFraction() {
  const TimeState& t = T();
  if (t.fixedDeltaTime <= 0) return 1;
  return std::clamp(static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime), 0.0f, 1.0f);
}

}  // namespace td
