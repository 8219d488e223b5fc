#pragma once
// For tests that wait on a real socket: steps the game a frame at a time, giving the HTTP thread a
// millisecond of real time between frames, until the condition holds or `realSeconds` have passed.
#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/game_harness.h"

namespace td::test {

inline bool StepUntilReal(GameHarness& game, const std::function<bool()>& condition, double realSeconds = 5) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace td::test
