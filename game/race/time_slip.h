#pragma once
// The time slip of a race as a drag strip prints it: each driver's reaction time, the times at the
// strip's marks (60 ft, 330 ft, half the race, 1000 ft), the elapsed time and the trap speed.
//
// Distances are fractions of the race's nominal length as the menus label it: a 250 race is a
// quarter mile of 1,320 ft, so its 60 ft mark lies 60/1320 of the way from the start line to the
// finish line; a 500 race is 2,640 ft and a 1000 race 5,280 ft. Times at the marks and the elapsed
// time run from the launch (the race clock minus the driver's reaction), as on a real slip where
// the reaction is printed apart. The trap speed is the mean speed over the last 66 ft.
//
// Computed from the recorded trace and the race statistics; the result screen's Details page and
// the simulator's report both print it.
#include <optional>
#include <string>
#include <vector>

namespace td {

struct RaceStats;
struct RaceTrace;
class DriverTrace;

struct SlipMark {
  std::string label;  // "60 FT", "1/8 MILE", ...
  float feet = 0;
};

struct DriverSlip {
  std::optional<float> reaction;  // negative: a red light (pressed before "GO!")
  std::vector<std::optional<float>> marks;  // one per mark; empty where the car never got there
  std::optional<float> elapsedTime;
  std::optional<float> trapSpeed;
};

struct SlipLine {
  std::string label, player, opponent;
};

struct TimeSlip {
  int raceLength = 250;
  float nominalFeet = 1320;
  std::vector<SlipMark> marks;  // in order along the strip
  DriverSlip player, opponent;

  // Label, the player's and the rival's column: reaction, the marks, elapsed time, trap speed.
  std::vector<SlipLine> Lines() const;
};

// 1,320 ft for a length code up to 250, 2,640 up to 500, else 5,280.
float NominalFeet(int raceLength);
// The strip's marks for a length, in order.
std::vector<SlipMark> SlipMarks(int raceLength);
TimeSlip MakeTimeSlip(const RaceTrace& trace, const RaceStats& stats);
// Race clock at which the trace first reached a fraction of the way, between two samples; empty
// when it never did.
std::optional<float> ClockAtDistance(const DriverTrace& trace, float fraction);

}  // namespace td
