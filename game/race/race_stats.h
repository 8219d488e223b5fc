#pragma once
// Statistics of one race, fresh for every start and restart. Written by the race flow and the
// driving model, read by the result screen and the driver panels. Speeds in mph, times in seconds.
#include <string>

namespace td {

enum class StartType : int { Regular = 0, Good = 1, Perfect = 2 };

struct RaceStats {
  float playerTime = 0;  // from "GO!" to the finish; 1000 after a false start
  float opponentTime = 0;
  int perfectShifts = 0;
  float usedNitro = 0;   // seconds: nitroTime minus what was left
  StartType startType = StartType::Regular;
  float playerFinishSpeed = 0;
  float opponentFinishSpeed = 0;
  float playerReactionTime = 0;  // negative after a false start: how early the gas was pressed
  float opponentReactionTime = 0;
  float playerTimeTo60mph = 0;   // race clock when 60 mph was first reached; 0 until then
  float playerTimeTo100mph = 0;
  float opponentTimeTo60mph = 0;
  float opponentTimeTo100mph = 0;
  bool playerRollovered = false;
  bool opponentRollovered = false;
  float playerShiftsTime = 0;    // time off the gas after the launch in gears 1 to 5
  float opponentShiftsTime = 0;  // made up by the driver result panels
  std::string loseReason;        // "time", "failstart" or "rollover"; empty (none) after a win
  bool isRaceFinished = false;
};

}  // namespace td
