/*
 * Turns a recorded race into the slip's numbers and then into printable text. MakeTimeSlip picks
 * the length and its marks, decides from the statistics which reactions and finishes count, and
 * hands each driver's trace to SlipOf. That function subtracts the launch from the clocks
 * ClockAtDistance finds and adds the trap speed. Missing values travel as empty optionals and
 * become "-" only when TimeSlip::Lines formats the rows.
 */
#include "game/race/time_slip.h"

#include <cstdio>

#include "game/race/race_stats.h"
#include "game/race/race_trace.h"

namespace td {

namespace {

constexpr float kTrapFeet = 66;

}  // namespace

// The half-way mark goes before or after the 1000 ft one so that the list stays in order along the
// strip: 250 gives 60, 330, 660, 1000, while 500 gives 60, 330, 1000, 1320.
std::vector<SlipMark> SlipMarks(int raceLength) {
  const float feet = NominalFeet(raceLength);
  const char* half = raceLength <= 250 ? "1/8 MILE" : raceLength <= 500 ? "1/4 MILE" : "1/2 MILE";
  std::vector<SlipMark> marks{{"60 FT", 60}, {"330 FT", 330}};
  if (feet / 2 < 1000) marks.push_back({half, feet / 2});
  if (feet > 1000) marks.push_back({"1000 FT", 1000});
  if (feet / 2 > 1000) marks.push_back({half, feet / 2});
  return marks;
}

namespace {

std::optional<float> TrapSpeed(const DriverTrace& trace, float nominalFeet) {
  // For 1,320 ft this is 1 - 66/1320 = 0.95, for 2,640 ft 0.975. The mean below weighs each sample
  // equally.
  const float from = 1 - kTrapFeet / nominalFeet;
  double sum = 0;
  int n = 0;
  for (const TraceSample& s : trace.Samples())
    if (s.distance >= from) {
      sum += s.speed;
      ++n;
    }
  if (n == 0) return std::nullopt;
  return static_cast<float>(sum / n);
}

DriverSlip SlipOf(const DriverTrace& trace, const std::vector<SlipMark>& marks, float nominalFeet,
                  const std::optional<float>& reaction, const std::optional<float>& raceClockAtFinish) {
  DriverSlip slip;
  slip.reaction = reaction;
  // A missing or negative reaction means no valid launch: the marks stay empty, and so do elapsed
  // time and trap speed, but the reaction itself is kept for printing.
  const bool launched = reaction && *reaction >= 0;
  const float launch = launched ? *reaction : 0;
  for (const SlipMark& mark : marks) {
    const std::optional<float> clock = launched ? ClockAtDistance(trace, mark.feet / nominalFeet) : std::nullopt;
    slip.marks.push_back(clock ? std::optional<float>(*clock - launch) : std::nullopt);
  }
  if (launched && raceClockAtFinish) {
    slip.elapsedTime = *raceClockAtFinish - launch;
    slip.trapSpeed = TrapSpeed(trace, nominalFeet);
  }
  return slip;
}

std::string Seconds(const std::optional<float>& value) {
  if (!value) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(*value));
  return text;
}

std::string Reaction(const std::optional<float>& value) {
  if (!value) return "-";
  if (*value < 0) return Seconds(value) + " RED";
  return Seconds(value);
}

std::string Mph(const std::optional<float>& value) {
  if (!value) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(*value));
  return text;
}

}  // namespace

float NominalFeet(int raceLength) { return raceLength <= 250 ? 1320.0f : raceLength <= 500 ? 2640.0f : 5280.0f; }

std::optional<float> ClockAtDistance(const DriverTrace& trace, float fraction) {
  const std::vector<TraceSample>& samples = trace.Samples();
  for (size_t i = 0; i < samples.size(); ++i) {
    // The first sample at or past the fraction ends the search, so the one before it lies short.
    // Reaching 0.48 at 6.0 s and 0.52 at 6.2 s puts 0.5 at 6.1 s.
    if (samples[i].distance < fraction) continue;
    if (i == 0) return samples[0].time;
    const TraceSample& a = samples[i - 1];
    const TraceSample& b = samples[i];
    const float span = b.distance - a.distance;
    const float t = span > 0 ? (fraction - a.distance) / span : 1;
    return a.time + (b.time - a.time) * t;
  }
  return std::nullopt;
}

TimeSlip MakeTimeSlip(const RaceTrace& trace, const RaceStats& stats) {
  TimeSlip slip;
  slip.raceLength = trace.raceLength > 0 ? trace.raceLength : 250;
  slip.nominalFeet = NominalFeet(slip.raceLength);
  slip.marks = SlipMarks(slip.raceLength);
  if (!stats.isRaceFinished) {
    // Empty entries, one per mark, keep both drivers' lists as long as the marks.
    slip.player.marks.assign(slip.marks.size(), std::nullopt);
    slip.opponent.marks.assign(slip.marks.size(), std::nullopt);
    return slip;
  }
  const bool redLight = stats.loseReason == "failstart";
  // A zero reaction counts as not recorded, except after a red light, where the value is kept as
  // it is.
  const std::optional<float> playerReaction =
      redLight || stats.playerReactionTime != 0 ? std::optional<float>(stats.playerReactionTime) : std::nullopt;
  std::optional<float> playerFinish;
  if (stats.playerFinishSpeed > 0) playerFinish = stats.playerTime;
  slip.player = SlipOf(trace.player, slip.marks, slip.nominalFeet, playerReaction, playerFinish);

  // Only a positive reaction counts for the rival, so its column never shows RED.
  const std::optional<float> rivalReaction =
      stats.opponentReactionTime > 0 ? std::optional<float>(stats.opponentReactionTime) : std::nullopt;
  std::optional<float> rivalFinish;
  if (stats.opponentTime > 0 && stats.opponentFinishSpeed > 0) rivalFinish = stats.opponentTime;
  slip.opponent = SlipOf(trace.opponent, slip.marks, slip.nominalFeet, rivalReaction, rivalFinish);
  return slip;
}

std::vector<SlipLine> TimeSlip::Lines() const {
  std::vector<SlipLine> lines;
  lines.push_back({"REACTION", Reaction(player.reaction), Reaction(opponent.reaction)});
  for (size_t i = 0; i < marks.size(); ++i)
    lines.push_back({marks[i].label, Seconds(i < player.marks.size() ? player.marks[i] : std::nullopt),
                     Seconds(i < opponent.marks.size() ? opponent.marks[i] : std::nullopt)});
  lines.push_back({"ELAPSED TIME", Seconds(player.elapsedTime), Seconds(opponent.elapsedTime)});
  lines.push_back({"TRAP SPEED", Mph(player.trapSpeed), Mph(opponent.trapSpeed)});
  return lines;
}

}  // namespace td
