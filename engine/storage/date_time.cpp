#include "engine/storage/date_time.h"

#include <charconv>
#include <algorithm>
#include <ctime>
#include <limits>

namespace td {
namespace {

constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr uint64_t kLocalBit = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcBit = 0x4000'0000'0000'0000ULL;
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
// A local value keeps negative UTC ticks (a local time just after 0001-01-01 east of Greenwich)
// wrapped below this ceiling.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

int64_t UtcTicks(WallTime moment) {
  const auto sinceEpoch = std::chrono::floor<DateTimeTicks>(moment.time_since_epoch());
  return kUnixEpochTicks + sinceEpoch.count();
}

std::optional<WallTime> FromUtcTicks(int64_t ticks) {
  using Rep = WallTime::duration::rep;
  constexpr int64_t perTick = WallTime::duration::period::den / 10'000'000;
  static_assert(WallTime::duration::period::num == 1 && perTick >= 1);
  const int64_t sinceEpoch = ticks - kUnixEpochTicks;
  if (sinceEpoch > std::numeric_limits<Rep>::max() / perTick ||
      sinceEpoch < std::numeric_limits<Rep>::min() / perTick)
    return std::nullopt;
  return WallTime(WallTime::duration(sinceEpoch * perTick));
}

// Seconds east of UTC in the local zone at a UTC moment given in seconds since 1970.
int64_t LocalOffsetSeconds(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t DateTimeToBinary(WallTime moment, DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Local:
      return static_cast<int64_t>(static_cast<uint64_t>(UtcTicks(moment)) | kLocalBit);
    case DateTimeKind::Utc:
      return static_cast<int64_t>(static_cast<uint64_t>(UtcTicks(moment)) | kUtcBit);
    case DateTimeKind::Unspecified:
      return LocalTicks(moment);
  }
  return 0;
}

DateTimeKind DateTimeKindOf(int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value) & kKindMask;
  if (bits & kLocalBit) return DateTimeKind::Local;  // 11 is a local time in a repeated hour
  return bits ? DateTimeKind::Utc : DateTimeKind::Unspecified;
}

std::optional<WallTime> DateTimeFromBinary(int64_t value) {
  int64_t ticks = value & kTicksMask;
  switch (DateTimeKindOf(value)) {
    case DateTimeKind::Local:
      if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
      if (ticks < -kTicksPerDay || ticks > kDateTimeMaxTicks) return std::nullopt;
      return FromUtcTicks(ticks);
    case DateTimeKind::Utc:
      if (ticks > kDateTimeMaxTicks) return std::nullopt;
      return FromUtcTicks(ticks);
    case DateTimeKind::Unspecified:
      return FromLocalTicks(ticks);
  }
  return std::nullopt;
}

std::string DateTimeToText(WallTime moment) {
  return std::to_string(DateTimeToBinary(moment, DateTimeKind::Local));
}

std::optional<WallTime> DateTimeFromText(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return DateTimeFromBinary(value);
}

int64_t LocalTicks(WallTime moment) {
  const int64_t ticks = UtcTicks(moment);
  const int64_t unixSeconds = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
  return ticks + LocalOffsetSeconds(unixSeconds) * kTicksPerSecond;
}

std::optional<WallTime> FromLocalTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kDateTimeMaxTicks) return std::nullopt;
  // The reading is u + offset(u) for the UTC moment u we look for. The offsets a day before and
  // a day after are the two candidates (zones change offset months apart). In a repeated hour both
  // fit and the earlier moment wins; in a skipped hour neither does and the offset from before the
  // change is used, which moves the reading forward by the size of the change.
  const int64_t reading = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
  const int64_t before = LocalOffsetSeconds(reading - 86'400);
  const int64_t after = LocalOffsetSeconds(reading + 86'400);
  std::optional<int64_t> fitting;
  for (const int64_t candidate : {before, after})
    if (LocalOffsetSeconds(reading - candidate) == candidate)
      fitting = fitting ? std::max(*fitting, candidate) : candidate;
  const int64_t offset = fitting ? *fitting : before;
  return FromUtcTicks(ticks - offset * kTicksPerSecond);
}

}  // namespace td
