#pragma once
// Races from the command line, before the menus exist: resolves the car, its upgrade levels and the
// opponent by name, gives the player that car, and starts the race the way the menus will, through
// RaceManager.StartRace. The simulator and the benchmark also run a race here to its result.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/race/race_data.h"
#include "game/app/commands/time_slip.h"

namespace td {

class GameApp;
class Opponent;

struct RaceSetup {
  std::string car;                                  // empty: the catalogue's first car
  std::vector<std::pair<std::string, int>> levels;  // part name, upgrade level
  std::string opponent;                             // empty: the first (easiest) rival
  const Opponent* rival = nullptr;                  // a rival of the caller's own instead of a name
  // A race of the content (a career rung...) raced as it stands, rival, length and scenery included.
  std::shared_ptr<RaceData> contentRace;
  int length = 250;
  bool night = false;
  std::string type = "QUICK RACE";
  RaceData::EnviroSide side = RaceData::EnviroSide::Random;
};

// "Engine=3,Turbo=2" into pairs; false with the reason on a malformed list.
bool ParseLevels(const std::string& text, std::vector<std::pair<std::string, int>>& levels, std::string& error);

class RaceSession {
 public:
  explicit RaceSession(GameApp& app) : game(app) {}

  // Checks every name against the content; false with the reason when one is unknown.
  bool Prepare(const RaceSetup& setup, std::string& error);
  // Opens the menu scene (it holds the race flow's scene changes) and starts the race.
  void StartFirstRace();
  // The same race again from the menus, once the result screen of the last one is closed.
  void StartNextRace();
  // Steps frames until the race scene has handed back to the menus with a result, or the game quits.
  RaceOutcome RunToResult(int maxFrames = 60 * 60 * 5);

 private:
  void GiveCar();
  // A bracket race: a fresh race with both dial-ins, the player's from the runs so far.
  void DialIn();
  GameApp& game;
  RaceSetup setup;
  std::shared_ptr<RaceData> race;
};

}  // namespace td
