#pragma once
// The clock the bet drivers' waits are measured on: the device's wall clock, except that it never
// runs backwards. It keeps the latest moment it has shown (saved with the bet record); while the
// game runs it moves on from there with the engine's monotonic time, and whenever the wall clock is
// ahead of it, it jumps to the wall clock.
//
// What a player can do to the device clock, and what comes of it:
// - Put it back while a driver is waiting: the wait does not grow; it goes on with real time.
// - Put it back, beat a driver, put it right again: the wait starts from the latest moment the game
//   had seen, so putting the clock right skips nothing.
// - Put it forward: the wait passes, as it would for a game left closed that long. The device clock
//   is all there is to measure time spent closed, and a jump forward looks the same.
// A saved reading more than a year ahead of the wall clock is taken for damage and dropped.
#include <cstdint>
#include <optional>

#include "engine/core/clock.h"

namespace td {

class BetClock {
 public:
  // Starts from a saved reading (a date-time value); 0 or an unreadable value starts afresh.
  // Returns false, and starts afresh, when the reading lies too far ahead of the wall clock.
  bool Resume(int64_t savedReading);
  // The clock now: the later of the wall clock and the last reading moved on by real time.
  WallTime Now();
  // The last reading as a date-time value, for the record.
  int64_t Reading();

  // The engine's clock unless set (tests give their own).
  Clock* source = nullptr;

 private:
  Clock& Source();
  std::optional<WallTime> reading;
  double readAtRealSeconds = 0;
};

}  // namespace td
