/*
 * Turns a finished journey's record into two reports: JSON that keeps the full data for tools, and
 * a plain text summary for reading. Both only read the record and can be called in either order.
 * They share the race total, but the JSON rounds its fractions to hundredths while the text leaves
 * precision to its format strings. The text also leaves out detail that the JSON keeps, such as
 * rungs never tried and all purchases but the last.
 */
#include "game/app/commands/journey_report.h"

#include <cmath>
#include <cstdio>

namespace td {

namespace {

// Hundredths are enough for hours and minutes, and keep the JSON readable.
double Round(double value) { return std::round(value * 100) / 100; }

// Sums the tallies made as results are collected, so the tutorial race and a race that never
// reached its result screen are not in it. A rung's attempts count from the start of the race and
// can therefore be one ahead.
int TotalRaces(const JourneyRecord& record) {
  int races = 0;
  for (const auto& [type, tally] : record.modes) races += tally.races;
  return races;
}

}  // namespace

// Keys come out in the order they are assigned here, so moving a line moves its field in the
// output.
nlohmann::ordered_json JourneyJson(const JourneyRecord& r) {
  nlohmann::ordered_json j;
  j["driver"] = r.driver;
  j["seed"] = r.seed;
  j["until"] = r.until;
  j["stoppedBecause"] = r.stoppedBecause;
  j["hours"] = {{"played", Round(r.hoursPlayed)}, {"waited", Round(r.hoursWaited)}};
  j["longestWaitMinutes"] = {{"firstHour", Round(r.longestWaitFirstHourMinutes)}, {"any", Round(r.longestWaitMinutes)}};
  // Made an object explicitly: with no races played it is written as {} and not as null. The
  // arrays below are set up the same way to give [].
  nlohmann::ordered_json modes = nlohmann::ordered_json::object();
  for (const auto& [type, tally] : r.modes) modes[type] = {{"races", tally.races}, {"wins", tally.wins}};
  j["races"] = {{"total", TotalRaces(r)}, {"byMode", modes}};
  const JourneyTutorial& t = r.tutorial;
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (const JourneyTutorial::Finished& f : t.finished) parts.push_back({{"part", f.part}, {"hours", Round(f.hours)}});
  nlohmann::ordered_json popups = nlohmann::ordered_json::array();
  for (const JourneyTutorial::Popup& p : t.popups)
    popups.push_back({{"step", p.step}, {"seconds", Round(p.seconds)}, {"sound", p.sound}});
  j["tutorial"] = {{"raceTries", t.raceTries},          {"raceSeconds", Round(t.raceSeconds)},
                   {"popupsAnswered", t.popupsAnswered}, {"taps", t.taps},
                   {"finished", parts},                  {"unfinished", t.unfinished},
                   {"done", t.done()},                   {"popups", popups}};
  j["rungs"] = nlohmann::ordered_json::array();
  for (size_t i = 0; i < r.rungs.size(); ++i) {
    const JourneyRung& rung = r.rungs[i];
    nlohmann::ordered_json row;
    // Counted from 1, as in the text table: index 0 is rung 1.
    row["rung"] = i + 1;
    row["opponent"] = rung.opponent;
    row["attempts"] = rung.attempts;
    row["wins"] = rung.wins;
    // Null without attempts, which also avoids dividing by zero. Wins stop at 1, so a rung beaten
    // on the third try gives 1 / 3 = 0.33. The explicit JSON type gives both arms of the
    // conditional a common type.
    row["winRate"] = rung.attempts ? nlohmann::ordered_json(Round(double(rung.wins) / rung.attempts)) : nullptr;
    row["beaten"] = rung.wins > 0;
    // Null marks a rung not beaten, so its default 0 can't be read as a time. Both hours are
    // running totals since the start, not the time spent on this rung alone.
    row["hoursPlayed"] = rung.wins ? nlohmann::ordered_json(Round(rung.hoursPlayed)) : nullptr;
    row["hoursWaited"] = rung.wins ? nlohmann::ordered_json(Round(rung.hoursWaited)) : nullptr;
    row["car"] = rung.wins ? nlohmann::ordered_json(rung.car) : nullptr;
    row["carScore"] = rung.wins ? nlohmann::ordered_json(rung.carScore) : nullptr;
    j["rungs"].push_back(row);
  }
  j["timeline"] = nlohmann::ordered_json::array();
  for (const JourneyPoint& p : r.timeline)
    j["timeline"].push_back({{"hours", Round(p.hours)}, {"cash", p.cash}, {"gems", p.gems}, {"races", p.races},
                             {"rungsBeaten", p.rungsBeaten}});
  j["purchases"] = nlohmann::ordered_json::array();
  for (const JourneyRecord::TimedPurchase& p : r.purchases)
    j["purchases"].push_back({{"hours", Round(p.hours)}, {"what", p.purchase.what}, {"price", p.purchase.price},
                              {"scoreAfter", p.purchase.scoreAfter}});
  return j;
}

// One buffer serves every formatted line, so each must be appended to the result before the next
// is written. Lists of any length go straight into the string instead.
std::string FormatJourney(const JourneyRecord& r) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "Journey of the %s bot (seed %llu), until %s: stopped at %s\n", r.driver.c_str(),
                static_cast<unsigned long long>(r.seed), r.until.c_str(), r.stoppedBecause.c_str());
  out += line;
  std::snprintf(line, sizeof line,
                "  %d of %zu rungs beaten in %.2f h, %.2f h of it waiting for energy; longest wait %.1f min "
                "(%.1f min in the first hour)\n",
                r.rungsBeaten(), r.rungs.size(), r.hoursPlayed, r.hoursWaited, r.longestWaitMinutes,
                r.longestWaitFirstHourMinutes);
  out += line;
  const JourneyTutorial& t = r.tutorial;
  // No line break yet: the time of the last lesson, if there is one, and the popup counts continue
  // this line.
  std::snprintf(line, sizeof line, "  tutorial: race %.0f s on the game's clock (%d %s), %zu lessons finished",
                t.raceSeconds, t.raceTries, t.raceTries == 1 ? "try" : "tries", t.finished.size());
  out += line;
  // The parts are stored in finishing order, so the last one holds the latest time; back() needs a
  // list that isn't empty.
  if (!t.finished.empty()) {
    std::snprintf(line, sizeof line, " by %.2f h", t.finished.back().hours);
    out += line;
  }
  std::snprintf(line, sizeof line, ", %d popups answered, %d taps where a lesson pointed\n", t.popupsAnswered, t.taps);
  out += line;
  if (!t.done()) {
    out += "  tutorial unfinished:";
    for (const std::string& part : t.unfinished) out += " " + part;
    out += "\n";
  }
  out += "  races " + std::to_string(TotalRaces(r)) + ":";
  for (const auto& [type, tally] : r.modes)
    out += " " + type + " " + std::to_string(tally.races) + " (" + std::to_string(tally.wins) + " won)";
  out += "\n\n  rung  driver             tries  win rate  beaten at  waited   car (score)\n";
  for (size_t i = 0; i < r.rungs.size(); ++i) {
    const JourneyRung& rung = r.rungs[i];
    // Untried rungs get no row, yet still count in the total at the top, and the rows shown keep
    // their real rung numbers.
    if (!rung.attempts) continue;
    if (rung.wins)
      std::snprintf(line, sizeof line, "  %4zu  %-18s %5d  %7.0f%%  %7.2f h  %5.2f h  %s (%d)\n", i + 1,
                    rung.opponent.c_str(), rung.attempts, 100.0 * rung.wins / rung.attempts, rung.hoursPlayed,
                    rung.hoursWaited, rung.car.c_str(), rung.carScore);
    else
      std::snprintf(line, sizeof line, "  %4zu  %-18s %5d  %7.0f%%  not beaten\n", i + 1, rung.opponent.c_str(),
                    rung.attempts, 0.0);
    out += line;
  }
  out += "\n  hours    cash   gems  races  rungs\n";
  for (const JourneyPoint& p : r.timeline) {
    std::snprintf(line, sizeof line, "  %5.2f  %6d  %5d  %5d  %5d\n", p.hours, p.cash, p.gems, p.races,
                  p.rungsBeaten);
    out += line;
  }
  // Only the count and the newest purchase; back() is again guarded against an empty list.
  out += "\n  purchases " + std::to_string(r.purchases.size());
  if (!r.purchases.empty()) out += ", the last " + r.purchases.back().purchase.what;
  out += "\n";
  return out;
}

}  // namespace td
