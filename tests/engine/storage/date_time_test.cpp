/*
 * Converts moments to 64-bit date-time values and back, as numbers and as text, and compares them
 * with fixed values. The value counts 100 ns ticks from 0001-01-01 and carries its kind in the top
 * bits. Results that depend on local time are pinned by setting the process's time zone for the
 * length of a scope, so the tests do not rely on the machine's own zone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/storage/date_time.h"

namespace td {
namespace {

using namespace std::chrono;

// Central European time with its summer time, written as a POSIX rule so that no time zone
// database is needed: +1 h in winter, +2 h from the last Sunday of March to the last of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets TZ for the whole process and puts the old value back on destruction. Nested or consecutive
// scopes work as long as they end in reverse order; threads reading local time meanwhile would see
// the change.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv("TZ")) previous = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~LocalZone() {
    if (previous)
      ::setenv("TZ", previous->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all, which the destructor restores by unsetting it; that differs
  // from TZ set to an empty string.
  std::optional<std::string> previous;
};

WallTime Utc(int64_t unixSeconds) { return WallTime(seconds(unixSeconds)); }
constexpr int64_t kJune1Noon = 1780315200;  // 2026-06-01 12:00:00 UTC

TEST(DateTimeBinary, LocalNowGivesNegativeTextAndReadsBackToTheSameMoment) {
  LocalZone zone(kCentralEurope);
  const WallTime now = system_clock::now();
  const std::string text = DateTimeToText(now);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text[0], '-');
  EXPECT_EQ(DateTimeKindOf(std::stoll(text)), DateTimeKind::Local);
  const std::optional<WallTime> back = DateTimeFromText(text);
  ASSERT_TRUE(back);
  // The clock may be finer than a tick, so only the moment rounded down to 100 ns can come back.
  EXPECT_EQ(*back, floor<DateTimeTicks>(now));
}

TEST(DateTimeBinary, KnownValuesOfEachKind) {
  LocalZone zone(kCentralEurope);
  struct Case {
    const char* name;
    WallTime moment;
    DateTimeKind kind;
    int64_t binary;
  };
  // Noon UTC on 2026-06-01 is 639159120000000000 ticks. Utc adds 2^62 to that and Local adds
  // -2^63, which makes it negative. Unspecified has no flag and holds the local reading, two hours
  // or 72000000000 ticks more.
  const Case cases[] = {
      {"unix epoch, utc", Utc(0), DateTimeKind::Utc, 621355968000000000 | (int64_t{1} << 62)},
      {"2000-01-01, unspecified reads the local clock", Utc(946684800 - 3600), DateTimeKind::Unspecified,
       630822816000000000},
      {"2026-06-01 noon, local", Utc(kJune1Noon), DateTimeKind::Local, -8584212916854775808},
      {"2026-06-01 noon, utc", Utc(kJune1Noon), DateTimeKind::Utc, 5250845138427387904},
      // 14:00 on the local clock in summer time.
      {"2026-06-01 noon, unspecified", Utc(kJune1Noon), DateTimeKind::Unspecified, 639159192000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateTimeToBinary(c.moment, c.kind), c.binary);
    EXPECT_EQ(DateTimeKindOf(c.binary), c.kind);
    const std::optional<WallTime> back = DateTimeFromBinary(c.binary);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c.moment);
  }
}

TEST(DateTimeBinary, LocalValueKeepsItsMomentWhenTheZoneChanges) {
  int64_t written = 0;
  {
    LocalZone zone(kCentralEurope);
    written = DateTimeToBinary(Utc(kJune1Noon) + milliseconds(1234));
  }
  // The local kind stores UTC ticks, so a value written at UTC+2 still names the same moment when
  // read at UTC-4.
  LocalZone other("EST5EDT,M3.2.0,M11.1.0");
  const std::optional<WallTime> back = DateTimeFromBinary(written);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Utc(kJune1Noon) + milliseconds(1234));
}

TEST(DateTimeBinary, LocalReadingsAcrossSummerTimeChanges) {
  LocalZone zone(kCentralEurope);
  struct Case {
    const char* name;
    int64_t localTicks;
    int64_t expectedUnixSeconds;
  };
  // The skipped 02:30 is read with the winter offset, giving 01:30 UTC, which the clock shows as
  // 03:30. The repeated 02:30 is read with the summer offset, giving 00:30 UTC rather than 01:30.
  const Case cases[] = {
      {"winter, +1 h", 639040608000000000 /* 2026-01-15 08:00 */, 1768460400 /* 07:00 UTC */},
      {"summer, +2 h", 639159192000000000 /* 2026-06-01 14:00 */, kJune1Noon},
      {"skipped hour moves forward", 639103482000000000 /* 2026-03-29 02:30 */, 1774747800 /* 01:30 UTC */},
      {"repeated hour takes the first", 639284922000000000 /* 2026-10-25 02:30 */, 1792888200 /* 00:30 UTC */},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<WallTime> moment = FromLocalTicks(c.localTicks);
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, Utc(c.expectedUnixSeconds));
  }
  EXPECT_EQ(LocalTicks(Utc(1768460400)), 639040608000000000);
}

TEST(DateTimeBinary, TextAndValuesThatDoNotReadBack) {
  // The whole text must be a plain integer that fits 64 bits: leading spaces and a plus sign,
  // which std::stoll would accept, are refused too.
  for (const char* text : {"", "abc", "12x", " -5", "+5", "99999999999999999999", "1.5"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DateTimeFromText(text));
  }
  // Ticks past 9999-12-31, and a moment far outside the wall clock's years (0001-01-01).
  EXPECT_FALSE(DateTimeFromBinary((int64_t{1} << 62) | (kDateTimeMaxTicks + 1)));
  // Zero ticks, first flagged as UTC and then without a flag.
  EXPECT_FALSE(DateTimeFromBinary(int64_t{1} << 62));
  EXPECT_FALSE(DateTimeFromBinary(0));
}

}  // namespace
}  // namespace td
