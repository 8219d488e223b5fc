#pragma once
// After a lost race, one coaching text picked from the race's statistics, shown in a one-button
// popup that Parker the mechanic speaks. The texts are fields so that a scene can change them.
#include <string>

#include "game/data/car_variables.h"
#include "engine/core/game_object.h"
#include "game/race/race_stats.h"

namespace td {

class Opponent;

class RaceResultHints : public Component {
 public:
  const CarDataVariable* playerCar = nullptr;

  std::string falseStart =
      "Our race rules indicate that in order to start you must press and hold the gas pedal <b>AFTER</b> the "
      "countdown. \n This is different than in other competitions, but it makes your skills more important than "
      "yours car performance";
  std::string rolledOver = "To avoid rolling over, balance the speed of the car by releasing the gas pedal";
  std::string opponentsCarWasBetter = "{0}'s car score is {1}higher than your car's. You need to upgrade your car to win.";
  std::string slowReactionTime = "You got the reaction time of {0} sec. Next time start right after the countdown is over.";
  std::string slowShifts = "You need to shift gears faster. Release and hold gas pedal quicker to get better elapsed times.";
  std::string perfectShiftsLessThan3 =
      "You need to shift gears more precisely. Shift when the pointer is in the green area.";
  std::string perfectShiftsLessThan4 =
      "You shifted at the right time {0} times. Not bad but remember to always shift in the green zone.";
  std::string notBadShiftsTime =
      "You shift gears pretty fast but there is still room for improvement. Shift quicker to get better elapsed "
      "times.";
  std::string perfectShiftsLessThan5 =
      "You shifted at the right time {0} times. It's good! Remember to always shift in the green zone to get "
      "better elapsed times.";
  std::string whenAllConditionsPassed =
      "You did everything perfectly! Although {0} was still better... Upgrade your car and repeat that!";

  // Shows the hint popup, only after a finished race.
  void Show();
  std::string GetHintText() const;

  bool WasFalseStart() const;
  bool WasPlayerRolledOver() const;
  bool WasOpponentsCarBetterBy(int scoreDifference) const;
  bool WasReactionTimeSlowerThan(float reactionTime) const;
  bool WasPlayersShiftsSlowerThan(float shiftsTime) const;
  bool WasPerfectShiftsLessThan(int perfectShifts) const;

 private:
  const Opponent* Rival() const;
};

}  // namespace td
