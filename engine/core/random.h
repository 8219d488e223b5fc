#pragma once
// The one seedable random source of the game. Tests and the simulator fix the seed.
#include <cstdint>

namespace td {

class Random {
 public:
  static void InitState(uint64_t seed);
  // A float in [0, 1], both ends included.
  static float value();
  // An integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);

 private:
  static uint64_t Next();
};

}  // namespace td
