/*
 * Flattens the race statistics into the analytics record, with times and the nitro share as
 * formatted text and counts as numbers. Create fills the record and ToJson writes it out.
 */
#include "game/race/race_result.h"

#include <cmath>

#include "game/race/race_stats.h"

namespace td {

std::string FormatN2(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // Halves round away from zero, as the analytics side expects.
  const long long cents = std::llround(std::fabs(value) * 100.0);
  std::string whole = std::to_string(cents / 100);
  // Commas go in from the right, so earlier insertions don't shift the positions still to come:
  // "1234567" becomes "1234,567" and then "1,234,567".
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
  const int frac = static_cast<int>(cents % 100);
  // The sign is dropped when the value rounds to zero, so -0.004 gives "0.00". The fraction is
  // padded to two digits: 5 cents end in ".05".
  std::string out = (value < 0 && cents != 0 ? "-" : "") + whole + "." + (frac < 10 ? "0" : "") + std::to_string(frac);
  return out;
}

RaceResult RaceResult::Create(const RaceStats& stats, const std::string& loseReason, const std::string& opponentName,
                              const std::string& carName, int carScore, float nitroTime) {
  RaceResult r;
  r.loseReason = loseReason;
  r.opponentName = opponentName;
  r.carName = carName;
  r.carScore = carScore;
  // After a false start playerTime holds the placeholder 1000, which would otherwise go out as
  // "1,000.00".
  r.time = loseReason == "failstart" ? "0" : FormatN2(stats.playerTime);
  r.reactionTime = FormatN2(stats.playerReactionTime);
  r.perfectShifts = stats.perfectShifts;
  // A car without nitro time would divide by zero; it used none of it.
  r.nitroBonus = FormatN2(nitroTime > 0 ? stats.usedNitro / nitroTime : 0.0);
  r.shiftsTime = FormatN2(stats.playerShiftsTime);
  return r;
}

nlohmann::ordered_json RaceResult::ToJson() const {
  // The ordered variant keeps keys in insertion order, whereas plain nlohmann::json sorts them;
  // reordering these assignments changes the message.
  nlohmann::ordered_json j;
  j["loseReason"] = loseReason;
  j["opponentName"] = opponentName;
  j["carName"] = carName;
  j["carScore"] = carScore;
  j["time"] = time;
  j["reactionTime"] = reactionTime;
  j["perfectShifts"] = perfectShifts;
  j["nitroBonus"] = nitroBonus;
  j["shiftsTime"] = shiftsTime;
  return j;
}

}  // namespace td
