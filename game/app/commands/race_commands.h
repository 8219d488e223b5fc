#pragma once
// The `race` and `sim` subcommands of tarmacdash.
//
//   tarmacdash race --car NAME --opponent NAME --length 250|500|1000 [--type "QUICK RACE"] [--night]
//                   [--side regular|inverted|random] [--driver SKILL] [--fixed-clock] [--pause-at SECONDS]
//   tarmacdash sim  [--car NAME] [--levels PART=LEVEL,...] [--opponent NAME] [--length N] [--night]
//                   [--driver perfect|good|average|beginner] [--runs K] [--json]
//                   [--list-cars] [--list-opponents]
//
// `race` plays one race in a window and then returns to the menus; without --data-dir it uses a
// throwaway profile that is removed afterwards. `sim` runs races headless with a bot at the pedals
// and prints their time slips. The global options (--seed, --data-dir, --frames, --screenshot...)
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

  GameOptions& options;
  CLI::App* race = nullptr;
  CLI::App* sim = nullptr;
  std::string car, opponent, type = "QUICK RACE", levels, driver;
  int length = 250;
  bool night = false;
  bool fixedClock = false;
  float pauseAt = -1;
  std::string side = "random";
  std::string simDriver = "good";
  int runs = 1;
  bool json = false, listCars = false, listOpponents = false;
  bool bracket = false;
};

}  // namespace td
