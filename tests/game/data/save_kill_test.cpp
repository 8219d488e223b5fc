// Kills a game that saves in a loop at random moments (kill -9) and loads what it left: every load
// must succeed and hold the state of the save before the kill or of the one it interrupted.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "tests/support/child_process.h"
#include "tests/support/game_harness.h"
#include "tests/support/source_content.h"

namespace td::test {
namespace {

TEST(SaveKill, EveryLoadAfterAKillHoldsTheSaveBeforeOrTheInterruptedOne) {
  constexpr int kKills = 300;
  TempDir dir;
  std::mt19937 rng(20260601);
  // Each kill waits for a few saves to return, so that saves land however slow the disk, and then a
  // moment that is mostly spent in the next save.
  std::uniform_int_distribution<int> savesFirst(0, 2);
  std::uniform_int_distribution<int> delayMicros(0, 2000);
  int known = 0;                 // the counter of the last save known to have returned
  bool interruptedSave = false;  // the last kill came between a "saving" line and its "saved"
  int killsInASave = 0;
  int interrupted = 0;           // loads that found the save the kill interrupted
  for (int k = 0; k < kKills; ++k) {
    ChildProcess helper(TD_SAVE_LOOP, {SourceContentDir(), dir.path()});
    std::istringstream loaded(helper.ReadLine());
    std::string word;
    int cash = -1, gems = -2, opens = -3, cap = -4;
    loaded >> word >> cash >> gems >> opens >> cap;
    ASSERT_EQ(word, "loaded") << "kill " << k << ": the game did not boot";
    ASSERT_TRUE(cash == gems && gems == opens && opens == cap)
        << "kill " << k << ": records from different saves: " << cash << " " << gems << " " << opens << " " << cap;
    ASSERT_TRUE(cash == known || (interruptedSave && cash == known + 1))
        << "kill " << k << ": loaded " << cash << ", last save " << known;
    if (cash == known + 1) ++interrupted;
    known = cash;

    interruptedSave = false;
    auto readLine = [&](const std::string& line) {
      interruptedSave = line.rfind("saving ", 0) == 0;
      if (line.rfind("saved ", 0) == 0) known = std::stoi(line.substr(6));
    };
    for (const int saves = savesFirst(rng), from = known; known < from + saves;) {
      const std::string line = helper.ReadLine();
      ASSERT_FALSE(line.empty()) << "kill " << k << ": the game stopped by itself";
      readLine(line);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ASSERT_TRUE(helper.Kill()) << "kill " << k << ": the game stopped by itself";
    for (std::string line = helper.ReadLine(); !line.empty(); line = helper.ReadLine()) readLine(line);
    killsInASave += interruptedSave;
  }
  GameOptions options;
  options.dataDir = dir.path();
  GameHarness game(options);
  const int cash = Managers::GetManager<Wallet>()->softCurrency->Value() - 17000;
  EXPECT_TRUE(cash == known || (interruptedSave && cash == known + 1));
  EXPECT_GT(killsInASave, kKills / 2) << "too few kills came in the middle of a save";
  std::printf("%d kills: %d inside a save, %d saves returned, %d loads found the save the kill interrupted\n",
              kKills, killsInASave, known, interrupted);
}

}  // namespace
}  // namespace td::test
