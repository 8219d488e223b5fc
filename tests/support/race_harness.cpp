/*
 * Plays races inside a booted game. The constructor readies the rival, hooks the race log,
 * prepares the session and starts the first race; the step methods then run frames until the game
 * reaches a wanted state. The race state and the log hook are shared beyond this object, so the
 * destructor clears them once the game has quit. The current GameManager is looked up on each use,
 * so no pointer to it is kept across scene changes.
 */
#include "tests/support/race_harness.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/race/game_manager.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/app/commands/sim_driver.h"

namespace td::test {

GameOptions WithDevelopmentKeys() {
  GameOptions options;
  options.dev = true;
  return options;
}

RaceHarness::RaceHarness(RaceSetup setup, const std::function<void(Opponent&)>& rival, GameOptions options)
    : harness(std::move(options)), session(harness.app()) {
  if (rival) {
    const OpponentCatalogue& rivals = OpponentCatalogue::Current();
    const Opponent* named = setup.opponent.empty() ? rivals.opponents.front().get() : rivals.Find(setup.opponent);
    if (!named) throw std::runtime_error("no opponent named " + setup.opponent);
    // The changes go to a copy, so the catalogue's opponent stays as authored for later tests. The
    // setup gets a plain pointer to it, and ownRival keeps it alive.
    ownRival = std::make_unique<Opponent>(*named);
    ownRival->OnEnable();  // its own car, not the authored rival's
    rival(*ownRival);
    setup.rival = ownRival.get();
  }
  // Every test races as the first race after a launch.
  RaceManager::racesFromLastRollover = 5;
  // The game's own analytics still get every record; the harness keeps a copy.
  RaceFlowLinks::Get().LogRaceResult = [this, game = RaceFlowLinks::Get().LogRaceResult](
                                           const std::string& mode, const std::string& result, const RaceResult& record) {
    logged.push_back({mode, result, record});
    if (game) game(mode, result, record);
  };
  std::string error;
  if (!session.Prepare(setup, error)) throw std::runtime_error(error);
  session.StartFirstRace();
}

RaceHarness::~RaceHarness() {
  harness.Quit();
  // The hook captures `this`, so it must not outlast the harness. It is dropped after Quit, so a
  // record sent while quitting is still logged.
  RaceFlowLinks::Get().LogRaceResult = nullptr;
  // The race state outlives the game; the next test must not meet this test's rival in it.
  RaceManager::currentRaceData.reset();
  RaceManager::raceStats = {};
  RaceManager::raceStarted = false;
}

bool RaceHarness::inRace() { return GameManager::Instance() != nullptr; }

GameManager& RaceHarness::race() {
  GameManager* race = GameManager::Instance();
  if (!race) throw std::runtime_error("no race scene");
  return *race;
}

bool RaceHarness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    harness.StepFrames(1);
  }
  // One more check after the last step: with maxFrames 1 the condition is tested, a frame runs,
  // and it is tested again.
  return condition();
}

bool RaceHarness::ToGrid() {
  return StepUntil([this] { return inRace() && race().playerController && race().opponentController; });
}

// The grid comes first because race() throws while there is no race scene.
bool RaceHarness::ToGo() { return ToGrid() && StepUntil([this] { return race().gameStarted; }); }

bool RaceHarness::ToMenus(int maxFrames) {
  // Right after the start the race scene may not have loaded yet, and menus still active would
  // pass for a finished race. So the race must appear within 10 frames, or the result is false.
  if (!inRace() && !StepUntil([this] { return inRace(); }, 10)) return false;
  return StepUntil(
      [this] {
        Scene* active = harness.engine().scenes.GetActiveScene();
        return active && active->buildIndex == 1;
      },
      maxFrames);
}

void RaceHarness::Gas(bool down) {
  if (down)
    Input::Get().PressKey(Key::Up);
  else
    Input::Get().ReleaseKey(Key::Up);
}

void RaceHarness::SeatBot(const std::string& skill) {
  // Captures the skill by value, since the subscription below calls it after SeatBot has returned.
  auto seat = [skill] {
    GameObject* bot = GameObject::Create("SimDriver");
    bot->AddComponent<SimDriver>()->skill = *DriverSkill::Named(skill);
  };
  // A race already running gets its bot now, as its scene has loaded; later ones get theirs when
  // "Gameplay" loads.
  if (inRace()) seat();
  botSeat = harness.engine().scenes.sceneLoaded.Subscribe([seat](Scene& scene, LoadSceneMode) {
    if (scene.name == "Gameplay") seat();
  });
}

}  // namespace td::test
