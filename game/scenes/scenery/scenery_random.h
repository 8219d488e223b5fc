#pragma once
// A small seeded generator of its own, so the city comes out the same every race and building it
// never moves the game's shared random sequence (which decides lanes, sceneries and rollovers).
#include <cstdint>

namespace td {

class SceneryRandom {
 public:
  explicit SceneryRandom(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  // Uniform in [0, 1).
  float Value() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  // Uniform in [0, count).
  int Index(int count) { return static_cast<int>(Value() * static_cast<float>(count)) % count; }
  bool Chance(float p) { return Value() < p; }

 private:
  uint32_t state;
};

}  // namespace td
