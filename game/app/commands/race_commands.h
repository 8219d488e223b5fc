#pragma once
// The `race` and `sim` subcommands of tarmacdash.
//
//   tarmacdash race --car NAME --opponent NAME --length 250|500|1000 [--type "QUICK RACE"] [--night]
//                   [--side regular|inverted|random] [--driver SKILL] [--fixed-clock] [--pause-at SECONDS]
//   tarmacdash sim  [--car NAME] [--levels PART=LEVEL,...] [--opponent NAME] [--length N] [--night]
//                   [--career RUNG | --bet SLOT --rung N | --tournament T --phase P --race R]
//                   [--driver perfect|good|average|beginner] [--runs K] [--json]
//                   [--list-cars] [--list-opponents]
//   tarmacdash journey [--driver perfect|good|average|beginner] [--until career-end|tutorial-race|hours=N]
//                      [--json] [--sound]
//
// `race` plays one race in a window and then returns to the menus; without --data-dir it uses a
// throwaway profile that is removed afterwards. `sim` runs races headless with a bot at the pedals
// and prints their time slips. `--career RUNG` races that rung of the ladder as the content has it;
// without --car the player brings the garage a new player buys with what the game paid for beating
// the rungs before it (BringEarnedGarage), or, in a profile given with --data-dir, its selected car.
// `--bet SLOT --rung N` races a bet driver the same way, with the garage of the career rung whose
// rival's car first scores as much as the bet driver's; `--tournament T --phase P --race R` a
// tournament race, as a plain race, likewise. `journey` plays a new profile through the tutorial and
// the menus with a bot (Journey) and prints what it went through; with --sound it plays in real time
// with the game's sound on the sound device. The global options (--seed, --data-dir, --frames, --screenshot...)
// come before or after the subcommand.
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/app/game_options.h"

namespace td {

class RaceCommands {
 public:
  RaceCommands(CLI::App& cli, GameOptions& options);
  // A subcommand was given on the command line.
  bool Chosen() const;
  // Runs it; the process's exit status.
  int Run();

 private:
  int RunRace();
  int RunSim();
  int RunJourney();

  GameOptions& options;
  CLI::App* race = nullptr;
  CLI::App* sim = nullptr;
  CLI::App* journey = nullptr;
  std::string journeyDriver = "good", until = "career-end";
  std::string car, opponent, type = "QUICK RACE", levels, driver;
  int length = 250;
  bool night = false;
  bool fixedClock = false;
  float pauseAt = -1;
  std::string side = "random";
  std::string simDriver = "good";
  int runs = 1;
  int careerRung = 0, betSlot = 0, betRung = 0, tournament = 0, phase = 0, tournamentRace = 0;
  bool json = false, listCars = false, listOpponents = false;
  bool bracket = false;
  bool journeySound = false;
};

}  // namespace td
