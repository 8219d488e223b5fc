/*
 * Resume seeds the stored reading and its real-time mark; Now and, through it, Reading move both
 * on, so asking for the time changes the clock's state.
 */
#include "game/modes/bets/bet_clock.h"

#include <chrono>

#include "engine/core/engine.h"
#include "engine/storage/date_time.h"

namespace td {

namespace {
constexpr auto kMostLead = std::chrono::hours(24 * 365);
}  // namespace

Clock& BetClock::Source() { return source ? *source : Engine::Current().clock(); }

bool BetClock::Resume(int64_t savedReading) {
  const WallTime wall = Source().Now();
  const std::optional<WallTime> saved = savedReading == 0 ? std::nullopt : DateTimeFromBinary(savedReading);
  const bool plausible = !saved || *saved <= wall + kMostLead;
  reading = saved && plausible ? std::max(wall, *saved) : wall;
  readAtRealSeconds = Source().RealSeconds();
  return plausible;
}

WallTime BetClock::Now() {
  Clock& clock = Source();
  const WallTime wall = clock.Now();
  const double real = clock.RealSeconds();
  if (reading) {
    const auto passed = std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(real - readAtRealSeconds));
    // From a reading of 12:00 and 30 real seconds passed comes 12:00:30; a wall clock at 11:00
    // loses to that, one at 13:00 wins.
    reading = std::max(wall, *reading + passed);
  } else {
    reading = wall;
  }
  // The mark moves with the reading, or the same seconds would be added again next time.
  readAtRealSeconds = real;
  return *reading;
}

int64_t BetClock::Reading() { return DateTimeToBinary(Now()); }

}  // namespace td
