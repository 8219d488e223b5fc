#pragma once
// A race named by its place in the game's content rather than by rival and length: a rung of the
// career's ladder (numbered from 1, as the city map shows them). The race comes with the record of
// its mode (its rewards) and the mode's race type, and becomes the mode's current race, so the
// result screen shows what it pays; it is no rung of the profile's own ladder, so winning it opens
// nothing there.
#include <memory>
#include <string>

#include "game/race/race_data.h"

namespace td {

struct ContentRaceChoice {
  int careerRung = 0;  // 1..ladder length; 0: none
};

struct ContentRace {
  std::shared_ptr<RaceData> race;
  std::string type;  // the race type the mode starts it with
  int careerIndex = -1;
};

// False, with the reason, when the choice names no race of the loaded content. Needs the booted game.
bool ChooseContentRace(const ContentRaceChoice& choice, ContentRace& chosen, std::string& error);

// The cash the game has paid a player who beat every rung before this career index: each win's
// "soft" reward and the race bonus of a win.
int CareerEarningsBefore(int careerIndex);

}  // namespace td
