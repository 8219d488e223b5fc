#include "engine/core/clock.h"

namespace td {

double SystemClock::RealSeconds() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

WallTime SystemClock::Now() { return std::chrono::system_clock::now(); }

WallTime ManualClock::DefaultStart() {
  // 2026-06-01 12:00:00 UTC: a fixed, ordinary day for tests.
  return WallTime(std::chrono::seconds(1780315200));
}

}  // namespace td
