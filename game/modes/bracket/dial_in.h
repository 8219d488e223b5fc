#pragma once
// Dial-ins: the elapsed time each driver of a bracket race names before the start.
//
// A rival's comes from the driving model: PredictElapsedTime runs the rival's driver over the strip
// step by step with the model's own rules (the acceleration per step and gear, the gears' top
// speeds, the shift at nine tenths of the gear's top after the driver's mean shift delay, the
// perfect-shift bonus weighed by the driver's chance of it, and nitro weighed by the chance that its
// once-a-second dice have fired it by then), less a small safety margin. The player's comes from
// their own last runs with the car, its upgrades and the length: the mean elapsed time less a
// safety margin the player sets. The margin goes that way because a run quicker than the dial-in
// loses: a dial a little under the usual time keeps a driver from breaking out on a good run, at
// the cost of the margin at the line.
#include <optional>
#include <vector>

#include "game/race/car_helper.h"

namespace td {

class CarData;
class Opponent;
struct LoggedRun;

struct DialInRules {
  static constexpr int kRunsAveraged = 5;
  static constexpr float kRivalMargin = 0.05f;
  static constexpr float kDefaultMargin = 0.10f;
  static constexpr float kMarginStep = 0.05f;
  static constexpr float kMaxMargin = 0.50f;
};

// Seconds from the launch to the line for that car under that driver: the rival's driving law, or
// with `isAi` false the player's car's full acceleration (a first guess for a player without runs).
float PredictElapsedTime(const CarHelper::CarInfo& car, const Opponent& driver, int raceLength, bool isAi = true);
// A rival's dial-in for that race: the prediction for its car and driver less the rival's margin.
float RivalDialIn(const Opponent& rival, int raceLength);
// The player's dial-in with that car: the mean of its last runs (same upgrades, same length) less
// the margin; without runs, the guess from the car. `runsUsed` says how many runs went into it.
float PlayerDialIn(const CarData& car, int raceLength, float margin, int& runsUsed);
// The mean elapsed time of those runs; nothing without one.
std::optional<float> MeanElapsedTime(const std::vector<const LoggedRun*>& runs);
// A dial-in as the tree shows it: to the hundredth.
float RoundDial(float seconds);

}  // namespace td
