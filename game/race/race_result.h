#pragma once
// The flat record of one finished race (outside the tutorial) that goes to analytics as JSON. The
// field names and their order are part of that message.
#include <string>

#include <nlohmann/json.hpp>

namespace td {

struct RaceStats;

struct RaceResult {
  std::string loseReason;  // "null" when the player won
  std::string opponentName;
  std::string carName;
  int carScore = 0;
  std::string time;          // "N2"; "0" after a false start
  std::string reactionTime;  // "N2"
  int perfectShifts = 0;
  std::string nitroBonus;    // usedNitro / nitroTime, "N2"
  std::string shiftsTime;    // "N2"

  // `loseReason` is the race flow's: "null" after a win, else "time", "failstart" or "rollover".
  static RaceResult Create(const RaceStats& stats, const std::string& loseReason, const std::string& opponentName,
                           const std::string& carName, int carScore, float nitroTime);
  nlohmann::ordered_json ToJson() const;
};

// A number with two decimals and thousands separators, as "1,234.50" (invariant culture "N2").
std::string FormatN2(double value);

}  // namespace td
