/*
 * Turns the outcomes of simulated races into output: a text slip for one race, a JSON object of
 * one race's statistics, and a summary of a whole series. The functions keep no state between
 * calls and only read the outcomes they are given, so they can be called in any order. The text is
 * built in fixed buffers with snprintf, which cuts off what does not fit instead of writing past
 * the end.
 */
#include "game/app/commands/time_slip.h"

#include <cmath>
#include <cstdio>

#include "game/shell/utils.h"

namespace td {

namespace {

// Regular leaves the switch for the shared return, so a value outside the enum also gets a name.
const char* StartTypeName(StartType type) {
  switch (type) {
    case StartType::Perfect: return "Perfect";
    case StartType::Good: return "Good";
    case StartType::Regular: break;
  }
  return "Regular";
}

// Zero or less prints as a dash, so a time that was left at zero does not read as an instant one.
std::string Time(float seconds) {
  if (seconds <= 0) return "-";
  return Utils::GetTimeString_Thousandths(seconds) + " s";
}

struct Spread {
  double mean = 0, sd = 0;
  int n = 0;
};

// Works in two passes, since the deviations are measured from the finished mean; until the last
// division sd holds the sum of their squares. The values 12, 13 and 14 give a mean of 13, a sum of
// 2 and a spread of sqrt(2 / 2) = 1.
Spread Of(const std::vector<double>& values) {
  Spread s;
  s.n = static_cast<int>(values.size());
  if (s.n == 0) return s;
  for (double v : values) s.mean += v;
  s.mean /= s.n;
  for (double v : values) s.sd += (v - s.mean) * (v - s.mean);
  // The sample form divides by n - 1, which is zero for a single value, so one run reports a
  // spread of 0.
  s.sd = s.n > 1 ? std::sqrt(s.sd / (s.n - 1)) : 0;
  return s;
}

}  // namespace

std::string FormatTimeSlip(int run, const RaceOutcome& o) {
  const RaceStats& s = o.stats;
  char text[1024];
  if (!o.finished) {
    std::snprintf(text, sizeof text, "Race %d: did not reach a result\n", run);
    return text;
  }
  // On a false start the player's time and reaction are replaced by words; the rival's are still
  // printed as times.
  const bool falseStart = s.loseReason == "failstart";
  std::snprintf(text, sizeof text,
                "Race %d: %s   winner %s   lose reason %s\n"
                "  time           you %-10s  %s %s\n"
                "  reaction       you %-10s  rival %s   start %s\n"
                "  0-60 mph       you %-10s  rival %s\n"
                "  0-100 mph      you %-10s  rival %s\n"
                "  finish speed   you %-10.0f  rival %.0f mph\n"
                "  perfect shifts %d   shift time %.3f s\n",
                run, o.isLocalPlayerWinner ? "WIN" : "LOSS", o.isLocalPlayerWinner ? "you" : o.opponentName.c_str(),
                s.loseReason.empty() ? "-" : s.loseReason.c_str(), falseStart ? "false start" : Time(s.playerTime).c_str(),
                o.opponentName.c_str(), Time(s.opponentTime).c_str(),
                falseStart ? "false start" : Time(s.playerReactionTime).c_str(), Time(s.opponentReactionTime).c_str(),
                StartTypeName(s.startType), Time(s.playerTimeTo60mph).c_str(), Time(s.opponentTimeTo60mph).c_str(),
                Time(s.playerTimeTo100mph).c_str(), Time(s.opponentTimeTo100mph).c_str(),
                static_cast<double>(s.playerFinishSpeed), static_cast<double>(s.opponentFinishSpeed), s.perfectShifts,
                static_cast<double>(s.playerShiftsTime));
  // The slip's rows are appended one at a time, so their number is not bound by the size of the
  // buffer above.
  std::string slip = text;
  char line[128];
  // The widths 14 and 12 must match those of the rows below, or the columns no longer line up.
  std::snprintf(line, sizeof line, "  %-14s %-12s %s\n", "time slip", "you", o.opponentName.c_str());
  slip += line;
  for (const SlipLine& l : o.slip.Lines()) {
    std::snprintf(line, sizeof line, "  %-14s %-12s %s\n", l.label.c_str(), l.player.c_str(), l.opponent.c_str());
    slip += line;
  }
  return slip;
}

// ordered_json keeps the keys in the order they are added here. Times stay raw numbers, without
// the dash the text slip uses.
nlohmann::ordered_json OutcomeJson(const RaceOutcome& o) {
  const RaceStats& s = o.stats;
  nlohmann::ordered_json j;
  j["playerTime"] = s.playerTime;
  j["opponentTime"] = s.opponentTime;
  j["perfectShifts"] = s.perfectShifts;
  j["usedNitro"] = s.usedNitro;
  j["startType"] = StartTypeName(s.startType);
  j["playerFinishSpeed"] = s.playerFinishSpeed;
  j["opponentFinishSpeed"] = s.opponentFinishSpeed;
  j["playerReactionTime"] = s.playerReactionTime;
  j["opponentReactionTime"] = s.opponentReactionTime;
  j["playerTimeTo60mph"] = s.playerTimeTo60mph;
  j["playerTimeTo100mph"] = s.playerTimeTo100mph;
  j["opponentTimeTo60mph"] = s.opponentTimeTo60mph;
  j["opponentTimeTo100mph"] = s.opponentTimeTo100mph;
  j["playerRollovered"] = s.playerRollovered;
  j["opponentRollovered"] = s.opponentRollovered;
  j["playerShiftsTime"] = s.playerShiftsTime;
  j["opponentShiftsTime"] = s.opponentShiftsTime;
  // No lose reason is written as null, not as an empty string.
  j["loseReason"] = s.loseReason.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s.loseReason);
  j["isRaceFinished"] = s.isRaceFinished;
  j["isLocalPlayerWinner"] = o.isLocalPlayerWinner;
  j["opponentName"] = o.opponentName;
  return j;
}

std::string FormatSummary(const std::vector<RaceOutcome>& outcomes) {
  int wins = 0, falseStarts = 0, rollovers = 0, rivalRollovers = 0;
  std::vector<double> player, rival;
  for (const RaceOutcome& o : outcomes) {
    if (o.isLocalPlayerWinner) ++wins;
    if (o.stats.loseReason == "failstart") ++falseStarts;
    if (o.stats.playerRollovered) ++rollovers;
    if (o.stats.opponentRollovered) ++rivalRollovers;
    // Rollovers and false starts count in the totals above but stay out of the player's mean,
    // which they would distort.
    if (o.finished && !o.stats.playerRollovered && o.stats.loseReason != "failstart") player.push_back(o.stats.playerTime);
    // The rival's times are filtered on their own, so the two finish counts can differ.
    if (o.stats.opponentTime > 0) rival.push_back(o.stats.opponentTime);
  }
  const Spread p = Of(player), r = Of(rival);
  const int n = static_cast<int>(outcomes.size());
  char text[512];
  // The guard on n avoids a division by zero for an empty series; 3 wins in 8 races give 37.5 %.
  std::snprintf(text, sizeof text,
                "Summary of %d races: won %d (%.1f %%), false starts %d, rollovers %d, rival rollovers %d\n"
                "  your time   mean %.3f s  spread %.3f s  over %d finishes\n"
                "  rival time  mean %.3f s  spread %.3f s  over %d finishes\n",
                n, wins, n ? 100.0 * wins / n : 0.0, falseStarts, rollovers, rivalRollovers, p.mean, p.sd, p.n, r.mean,
                r.sd, r.n);
  return text;
}

}  // namespace td
