#pragma once
// An engine on a manual clock with one game object, for the tween tests. Frame(dt) moves the clock
// and runs one engine frame; times are binary fractions so that loop ends land exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace td::test {

struct Probe : Component {};

struct TweenTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  GameObject* object = GameObject::Create("Tweened");
  Probe* probe = object->AddComponent<Probe>();
  std::vector<std::string> events;

  void Frame(double dt = 0.0625) {
    engine.manualClock()->Advance(dt);
    engine.Step();
  }
  void Frames(int n, double dt = 0.0625) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
  // A float tween from 0 to `end`, linear, written into `value`.
  Tween Linear(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

}  // namespace td::test
