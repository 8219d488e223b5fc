// Experience, levels and unlocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/data/tutorial_progress.h"
#include "tests/game/data/registry_fixture.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Records the progress events in the order they are raised.
struct EventLog {
  // The handlers capture this, so a log has to stay at the address where it was built. subs is
  // declared after lines and is therefore destroyed first, while lines still exists.
  explicit EventLog(ProgressManager& p) {
    subs += p.NewLevelAchieved.Subscribe([this](int l) { lines.push_back("level " + std::to_string(l)); });
    subs += p.ExpGained.Subscribe([this](int e) { lines.push_back("exp " + std::to_string(e)); });
    subs += p.NewModeUnlocked.Subscribe([this](const std::string& m) { lines.push_back("mode " + m); });
    // CustomEvent is reached through the class and not through p, so it is shared rather than tied
    // to one manager. A line is the event's name and value, as in "lvl-up 2".
    subs += ProgressManager::CustomEvent.Subscribe(
        [this](const std::string& name, int value) { lines.push_back(name + " " + std::to_string(value)); });
  }
  std::vector<std::string> lines;
  Subscriptions subs;
};

// One call pays for one level at most and carries the rest over. With 350 at level 1 the first
// call takes 100 and leaves 250 on level 2. Although 250 already covers the next 200, only the
// following call, adding 0, takes it and leaves 50 on level 3.
TEST(Progress, ExperienceGainsAtMostOneLevelPerCall) {
  // level and experience are the totals expected after the add, not the change. An empty events
  // list marks a call that is refused.
  struct Step {
    int add;
    int level;
    int experience;
    std::vector<std::string> events;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"150 at level 1", {{150, 2, 50, {"level 2", "lvl-up 2", "exp 50"}}}},
      {"350 stays on level 2 until the next call",
       {{350, 2, 250, {"level 2", "lvl-up 2", "exp 250"}}, {0, 3, 50, {"level 3", "lvl-up 3", "exp 50"}}}},
      {"0 below the threshold", {{0, 1, 0, {"exp 0"}}}},
      {"the highest level refuses more",
       {{100, 2, 0, {"level 2", "lvl-up 2", "exp 0"}}, {200, 3, 0, {"level 3", "lvl-up 3", "exp 0"}}, {500, 3, 0, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    ProgressManager& progress = *Managers::GetManager<ProgressManager>();
    // The entry at index n is the price of leaving level n: 100 from level 1, 200 from level 2.
    // With three entries, level 3 is the highest.
    progress.expPerLevelTresholds = {0, 100, 200};
    for (const Step& step : c.steps) {
      // A new log for each step holds that step's events alone, while the manager carries its
      // level and experience on to the next step.
      EventLog events(progress);
      LogCapture log;
      Log::SetQuiet(true);
      progress.AddExperience(step.add);
      Log::SetQuiet(false);
      EXPECT_EQ(progress.CurrentLevel(), step.level);
      EXPECT_EQ(progress.CurrentExp(), step.experience);
      EXPECT_EQ(events.lines, step.events);
      // An accepted call raises at least the "exp" event, even when it adds 0, so an empty list
      // can stand for the refusal and its error.
      EXPECT_EQ(log.Contains(LogLevel::Error, "MaxLevelReached!"), step.events.empty());
    }
  }
}

TEST(Progress, ALevelBeyondTheThresholdListCountsAsTheHighest) {
  GameHarness game;
  ProgressManager& progress = *Managers::GetManager<ProgressManager>();
  progress.expPerLevelTresholds = {0, 100, 200};
  // Level 7 has no entry in a list of three, so the manager must not index the list with it.
  progress.Data().level = 7;
  LogCapture log;
  Log::SetQuiet(true);
  progress.AddExperience(50);
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "MaxLevelReached!"));
  EXPECT_EQ(progress.Data().experience, 0);
  // Past the end of the list the last threshold, 200, is reported.
  EXPECT_EQ(progress.ExpForNextLevel(), 200);
}

// Five calls give four lines: unlocking the upgrades raises no mode event, and unlocking the
// career a second time announces it again although the flag is already set.
TEST(Progress, UnlocksSetTheirFlagAndAnnounceTheModeEveryTime) {
  GameHarness game;
  ProgressManager& progress = *Managers::GetManager<ProgressManager>();
  EventLog events(progress);
  progress.UnlockCareerMode();
  progress.UnlockBettingMode();
  progress.UnlockTournamentMode();
  progress.UnlockUpgrades();
  progress.UnlockCareerMode();
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"mode CAREER", "mode BET RACE", "mode TOURNAMENT", "mode CAREER"}));
  const auto& d = progress.Data();
  EXPECT_TRUE(d.careerUnlocked && d.bettingUnlocked && d.tournamentUnlocked && d.upgradesUnlocked);
  EXPECT_FALSE(d.pvpUnlocked);

  // The flag must come back from the saved record, so the manager is looked up again instead of
  // using the reference taken before the restart.
  game.Reboot();
  EXPECT_TRUE(Managers::GetManager<ProgressManager>()->Data().tournamentUnlocked);
}

// A tutorial manager that comes up only when the test says so.
struct FakeTutorialData : SOManagerData {};
TD_JSON_RECORD(FakeTutorialData)

class FakeTutorial : public SOManager<FakeTutorialData>, public TutorialProgress {
 public:
  // Does nothing, so the registry's own start leaves this manager down. ComeUp later runs the base
  // class version by its qualified name, which bypasses this override.
  void Initialize() override {}
  void ComeUp() { SOManager::Initialize(); }
  void SkipTutorial() override {}
  bool IsPartFinished(const std::string& part) const override {
    return std::find(finished.begin(), finished.end(), part) != finished.end();
  }
  std::vector<std::string> finished;
};

TEST(Progress, ASavedPlayerWhoFinishedTheUpgradePartGetsTheUpgradesOnceTheTutorialIsUp) {
  for (const bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "part finished" : "part not finished");
    RegistryFixture run;
    auto progress = std::make_shared<ProgressManager>();
    progress->name = "ProgressManager";
    progress->partNeededToUnlockUpgrades = "4_Career_A";
    auto tutorial = std::make_shared<FakeTutorial>();
    tutorial->name = "TutorialManager";
    // The needed part is second in the list, so matching only the first finished part would not be
    // enough.
    if (finished) tutorial->finished = {"3_QuickRace", "4_Career_A"};
    run.Start({progress, tutorial});

    // The part may already be finished here, yet three frames must pass without an unlock because
    // the tutorial has not come up.
    run.StepFrames(3);
    EXPECT_FALSE(progress->Data().upgradesUnlocked) << "the tutorial is not up yet";
    tutorial->ComeUp();
    // A single frame after the tutorial comes up has to be enough for the check to run.
    run.StepFrames(1);
    EXPECT_EQ(progress->Data().upgradesUnlocked, finished);

    // Checked once: the tutorial finishing the part later does not flip it here.
    tutorial->finished = {"4_Career_A"};
    run.StepFrames(2);
    EXPECT_EQ(progress->Data().upgradesUnlocked, finished);
  }
}

}  // namespace
}  // namespace td::test
