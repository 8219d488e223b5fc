#pragma once
// A race named by its place in the game's content rather than by rival and length: a rung of the
// career's ladder (numbered from 1, as the city map shows them), a driver of a bet slot's ladder
// (slot and rung from 1), or a race of a tournament's phase (all three from 1). The race comes with the record of its mode and the mode's race type. A
// career rung becomes the career's current race, so the result screen shows what it pays; it is no
// rung of the profile's own ladder, so winning it opens nothing there. A bet driver is raced with no
// stake: no bet is open, so the result screen pays and books no bet. A tournament race is raced as a
// plain race: the tournament's own rules would hold the race scene for the phase's next race and
// book the outcome into the profile's phase.
#include <memory>
#include <string>

#include "game/race/race_data.h"

namespace td {

struct ContentRaceChoice {
  int careerRung = 0;  // 1..ladder length; 0: none
  int betSlot = 0;     // 1..3; 0: none
  int betRung = 0;     // 1..the slot's ladder length
  int tournament = 0;  // 1..; 0: none
  int phase = 0;       // 1..3
  int race = 0;        // 1..3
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
// Where on the career a player meets a rival: the first rung whose rival's car scores at least as
// much as this one's (the ladder's length when none does).
int CareerIndexMatching(const RaceData& race);

}  // namespace td
