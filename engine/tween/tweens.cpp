/*
 * Creates and registers nodes with the current engine's TweenSystem and returns handles that share
 * ownership. Stopping and querying go through Find, so they never create the system.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_system.h"

namespace td {

Tween Tweens::Launch(std::shared_ptr<TweenNode> node) {
  TweenSystem::Get().Add(node);
  return Tween(std::move(node));
}

Sequence Tweens::NewSequence() {
  auto node = std::make_shared<SequenceNode>();
  TweenSystem::Get().Add(node);
  return Sequence(std::move(node));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call) {
  Sequence s = NewSequence();
  // The call is the sequence's OnComplete, so a plain Kill before the interval ends drops it.
  s.AppendInterval(seconds).OnComplete(std::move(call));
  return s;
}

int Tweens::KillTweensOf(const TweenTarget& target, bool complete) {
  TweenSystem* system = TweenSystem::Find();
  return system ? system->KillTweensOf(target.id, complete) : 0;
}

bool Tweens::IsTweening(const TweenTarget& target) {
  TweenSystem* system = TweenSystem::Find();
  return system && system->IsTweening(target.id);
}

int Tweens::PunchSwings(float duration, int vibrato) {
  // 0.25 s at 10 per second is 2.5, rounded to 3; the minimum of 1 keeps PunchWave from dividing
  // by zero.
  return std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

float Tweens::PunchWave(float t, int swings, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1) return 0;
  const float x = t * static_cast<float>(swings);
  // With 4 swings, t = 0.375 gives x = 1.5 and i = 1: height 3/4, reversed, sine 1, so -0.75 at
  // elasticity 1.
  const int i = static_cast<int>(x);
  const float height = static_cast<float>(swings - i) / static_cast<float>(swings);
  const float side = i % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
  return height * side * std::sin((x - static_cast<float>(i)) * 3.14159265358979f);
}

}  // namespace td
