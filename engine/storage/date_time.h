#pragma once
// Date-times as the saved records hold them: a signed 64-bit value with 100-ns ticks since
// 0001-01-01 00:00 (proleptic Gregorian) in the low 62 bits and the kind in the top two bits:
//   00 unspecified  the ticks are a wall-clock reading of no stated zone (read as local time)
//   01 UTC          the ticks are the UTC time
//   10 local        the ticks are the UTC time of a moment taken from the local clock; the value
//                   is negative, and reading it back needs no time zone
// This is the binary form the energy record keeps as decimal text and the bet-race record as a
// JSON number. Moments come from and go to the engine wall clock (WallTime, UTC).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace td {

using DateTimeTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// 9999-12-31 23:59:59.9999999, the last tick a value can hold.
inline constexpr int64_t kDateTimeMaxTicks = 3'155'378'975'999'999'999;
// Ticks at 1970-01-01 00:00 UTC.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The moment, floored to whole ticks, as a value of the given kind (local: negative).
int64_t DateTimeToBinary(WallTime moment, DateTimeKind kind = DateTimeKind::Local);
// The moment a value stands for; nullopt when its ticks are out of range or the moment lies
// outside what the wall clock can hold (roughly the years 1678 to 2261; a 0 is 0001-01-01).
std::optional<WallTime> DateTimeFromBinary(int64_t value);
DateTimeKind DateTimeKindOf(int64_t value);

// The decimal text form: a local moment, and back from any kind.
std::string DateTimeToText(WallTime moment);
std::optional<WallTime> DateTimeFromText(std::string_view text);

// The local wall-clock reading of a moment in ticks since 0001-01-01 (the zone of TZ or
// /etc/localtime), and the moment a local reading stands for (in a repeated hour: the first).
int64_t LocalTicks(WallTime moment);
std::optional<WallTime> FromLocalTicks(int64_t ticks);

}  // namespace td
