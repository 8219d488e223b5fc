#pragma once
// Where time comes from. The frame loop reads real seconds from a Clock and the game reads the wall
// clock ("now", for energy refills and bet timers) from the same object, so tests that install a
// ManualClock control both.
#include <chrono>

namespace td {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since some start; only differences matter.
  virtual double RealSeconds() = 0;
  // The wall clock in UTC.
  virtual WallTime Now() = 0;
};

class SystemClock final : public Clock {
 public:
  double RealSeconds() override;
  WallTime Now() override;
};

// Time moves only when told to; Advance moves the monotonic and the wall clock together.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(WallTime start = DefaultStart()) : wall(start) {}
  double RealSeconds() override { return seconds; }
  WallTime Now() override { return wall; }

  void Advance(double s) {
    seconds += s;
    wall += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(s));
  }
  // Moves only the wall clock (the device clock changed, or the game was closed for a while).
  void AdvanceWall(double s) {
    wall += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(s));
  }
  void SetNow(WallTime t) { wall = t; }
  static WallTime DefaultStart();

 private:
  double seconds = 0;
  WallTime wall;
};

}  // namespace td
