/*
 * Keeps one global state of four 64-bit words, filled from a single seed and advanced by each
 * draw, so the same seed followed by the same calls gives the same numbers.
 */
#include "engine/core/random.h"

namespace td {
namespace {
// splitmix64 seeding into xoshiro256**: small, fast and the same on every platform.
uint64_t state[4];
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
// Fills the state during static initialisation, before main. A state left all zero would yield
// zero on every draw.
struct Seeder {
  Seeder() { Random::InitState(0x5eed); }
} seeder;
}  // namespace

void Random::InitState(uint64_t seed) {
  uint64_t x = seed;
  for (auto& s : state) s = SplitMix(x);
}

uint64_t Random::Next() {
  const uint64_t result = Rotl(state[1] * 5, 7) * 9;
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

float Random::value() {
  // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening to 64 bits first keeps the difference from overflowing int. Range(3, 7) gives a span
  // of 4, remainders 0 to 3 and so results 3 to 6.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace td
