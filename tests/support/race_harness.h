#pragma once
// A whole race played headless through the real race scene: boots the game (GameHarness), gives the
// player a car, starts the race the way the menus do and steps frames. The gas goes down and up
// through the Up key, as a player on a keyboard; a bot can take the pedals instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/race/opponent.h"
#include "game/race/race_result.h"
#include "tests/support/game_harness.h"
#include "game/app/commands/race_session.h"

namespace td {
class GameManager;
}

namespace td::test {

// Options that switch the development keys on (the W key wins a race).
GameOptions WithDevelopmentKeys();

class RaceHarness {
 public:
  // `rival`, when given, races a copy of the setup's opponent changed by it.
  explicit RaceHarness(RaceSetup setup = {}, const std::function<void(Opponent&)>& rival = {},
                       GameOptions options = {});
  ~RaceHarness();

  GameHarness& game() { return harness; }
  // The race flow of the race scene; fails the test when there is none.
  GameManager& race();
  bool inRace();

  // Steps until the condition holds; false after maxFrames frames without it.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);
  // Until both cars stand on the grid (the countdown runs).
  bool ToGrid();
  // Until "GO!".
  bool ToGo();
  // Until the menus are back after the race.
  bool ToMenus(int maxFrames = 60 * 60);
  void Gas(bool down);
  // Puts the perfect bot at the pedals of this and every later race.
  void SeatBot(const std::string& skill = "perfect");

  // Every analytics race record sent, with its mode and result.
  struct LoggedResult {
    std::string mode, result;
    RaceResult record;
  };
  std::vector<LoggedResult> logged;

 private:
  GameHarness harness;
  RaceSession session;
  std::unique_ptr<Opponent> ownRival;
  Subscription botSeat;
};

}  // namespace td::test
