// The bet races' manager: the shipped drivers, broken content reported at load with the file and
// the JSON path, saved records the slots cannot use repaired with a log line, the wait measured
// on a clock the player cannot wind back, the endless draw, and a bet left open settled once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preference_store.h"
#include "game/app/content_loading.h"
#include "game/data/manager_assets.h"
#include "game/data/wallet.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/result/result_mode_links.h"
#include "game/race/opponent.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Runs the real BettingManager on the shipped content, with the clock, wallet and preference store
// all owned by the test. A boot loads the manager, hands it the clock and the wallet, then
// initializes it from the saved record. A test shapes that record beforehand or changes the slots
// afterwards, and reads the result from the slots, the wallet balance and the captured log. A
// restart is a save followed by a boot, so whatever is checked after one has passed through the
// record.
std::string ContentDir() { return std::string(std::getenv("TD_SOURCE_DIR")) + "/content"; }

// In seconds, the unit ManualClock's advances take: five of these leave 10 * 60 of a 15 * 60 wait.
constexpr double kMinute = 60;

// Member order matters. The manager holds plain pointers to the clock and the wallet, so it is
// declared last and destroyed first; the store's file lies in the temporary directory, so the
// directory is declared first and outlives the store.
class Bets : public ::testing::Test {
 protected:
  // The store becomes current before the wallet initializes, because the wallet reads its saved
  // balance there. The 5000 is set after that, so every test counts from a known sum.
  void SetUp() override {
    ASSERT_TRUE(LoadContent(ContentDir()));
    PreferenceStore::SetCurrent(&prefs);
    wallet.name = "Wallet";
    wallet.softCurrency = std::make_shared<IntVariable>();
    wallet.premiumCurrency = std::make_shared<IntVariable>();
    wallet.Initialize();
    wallet.softCurrency->SetValue(5000);
  }
  void TearDown() override {
    // There is no manager if the content failed to load, since a fatal failure in SetUp skips the
    // test body but still runs TearDown. The manager lets go while the store is still current.
    if (bets) bets->Deinitialize();
    PreferenceStore::SetCurrent(nullptr);
  }

  // The shipped manager on this test's clock and wallet, reading whatever the store holds.
  BettingManager& Boot() {
    // Replacing the manager ends the life of the previous one, so a reference kept from an earlier
    // Boot must not be used after this call.
    if (bets) bets->Deinitialize();
    bets = BettingManager::Load(ContentDir());
    // Clock and wallet must be in place before Initialize: that call checks saved deadlines
    // against the clock and pays a bet left open into the wallet.
    bets->clock.source = &clock;
    bets->wallet = &wallet;
    bets->Initialize();
    return *bets;
  }
  // Saves, then boots a new manager on the saved record (as a new process would).
  BettingManager& Restart() {
    // Only the bets are saved here. The clock keeps its time and the wallet its value in memory,
    // so a test that needs the wallet reloaded has to save and initialize it itself.
    bets->SaveData();
    return Boot();
  }
  // Gives a moment in the number form the record stores, so a case can place a deadline relative
  // to the test clock.
  static int64_t At(WallTime moment) { return DateTimeToBinary(moment); }

  TempDir dir;
  PreferenceStore prefs{dir.File("prefs.json")};
  ManualClock clock;
  Wallet wallet;
  std::shared_ptr<BettingManager> bets;
};

TEST_F(Bets, TheShippedDriversFillThreeLaddersAndAnEndlessListOfInventedRivals) {
  BettingManager& b = Boot();
  ASSERT_EQ(b.orderedOpponentsLists.size(), 3u);
  EXPECT_GE(b.endlessBettingOpponentsList.size(), 8u);
  std::set<std::string> names;
  // Counts places in all the lists while the set counts distinct names. The two agree only if no
  // driver appears twice, either within a list or across lists.
  size_t drivers = b.endlessBettingOpponentsList.size();
  for (const auto& ladder : b.orderedOpponentsLists) {
    drivers += ladder.opponentList.size();
    // The same rule the loader enforces on content: the endless list is at least as long as the
    // longest ladder.
    EXPECT_LE(ladder.opponentList.size(), b.endlessBettingOpponentsList.size());
    for (const auto& d : ladder.opponentList) names.insert(d->opponent->opponentName);
  }
  for (const auto& d : b.endlessBettingOpponentsList) names.insert(d->opponent->opponentName);
  EXPECT_EQ(names.size(), drivers) << "every bet driver is someone else";
  EXPECT_EQ(names.count("Alex"), 0u) << "Alex is the career's first rival";
  // A new player's record, once the slots exist.
  b.GetBettingPanelsData();
  b.SaveData();
  const std::string saved = prefs.GetString("BettingManager", "");
  // Compares the text up to the clock field, whose value depends on the time of the run. Renaming,
  // reordering or adding a field before it fails here. A panelIndex of -1 is what the record holds
  // when no bet is open.
  EXPECT_EQ(saved.substr(0, saved.find(",\"clockDateTimeBinary\"")),
            R"({"bettingPanelsData":[{"isActive":true,"unlockDateTimeBinary":0,"driverId":0,"defeatedDrivers":0},)"
            R"({"isActive":true,"unlockDateTimeBinary":0,"driverId":0,"defeatedDrivers":0},)"
            R"({"isActive":true,"unlockDateTimeBinary":0,"driverId":0,"defeatedDrivers":0}],"racesWon":0,)"
            R"("openBet":{"panelIndex":-1,"stake":0,"outcome":0,"driverLocked":false})");
}

TEST_F(Bets, BrokenBetContentStopsTheBootWithTheFileAndThePath) {
  // One valid driver, from which the cases build valid ladders and lists, so each case differs
  // from good content in a single point.
  const std::string driver = R"({"opponent": "Dizzy Dana", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular", "maxBet": 1000})";
  const std::string ladder = R"({"opponentList": [)" + driver + "]}";
  const std::string three = "[" + ladder + "," + ladder + "," + ladder + "]";
  const std::string endless = "[" + driver + "," + driver + "," + driver + "]";
  // Each pair is the rest of a JSON object, whose opening is written below, and the error expected
  // for it. The least endless length is the larger of 3 and the longest ladder: ladders of one
  // driver ask for 3, while the last case's ladder of four asks for 4 and finds 3.
  const std::string cases[][2] = {
      {R"("orderedOpponentsLists": )" + three + R"(, "endlessBettingOpponentsList": []})",
       "$.endlessBettingOpponentsList: must hold at least 3 drivers (3, and as many as the longest ladder)"},
      {R"("orderedOpponentsLists": [)" + ladder + "," + ladder + R"(], "endlessBettingOpponentsList": )" + endless + "}",
       "$.orderedOpponentsLists: must hold 3 ladders, one per slot"},
      {R"("orderedOpponentsLists": [)" + ladder + "," + ladder + R"(, {"opponentList": [{"opponent": "Nobody", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular", "maxBet": 1000}]}], "endlessBettingOpponentsList": )" + endless + "}",
       "$.orderedOpponentsLists[2].opponentList[0].opponent: no opponent is named \"Nobody\""},
      {R"("orderedOpponentsLists": [{"opponentList": []},)" + ladder + "," + ladder + R"(], "endlessBettingOpponentsList": )" + endless + "}",
       "$.orderedOpponentsLists[0].opponentList: a ladder must hold at least one driver"},
      {R"("orderedOpponentsLists": )" + three + R"(, "endlessBettingOpponentsList": [)" + driver + "," + driver + R"(, {"opponent": "Dizzy Dana", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular", "maxBet": 0}]})",
       "$.endlessBettingOpponentsList[2].maxBet: must be at least 1"},
      {R"("orderedOpponentsLists": [{"opponentList": [)" + driver + "," + driver + "," + driver + "," + driver + "]}," + ladder + "," + ladder + R"(], "endlessBettingOpponentsList": )" + endless + "}",
       "$.endlessBettingOpponentsList: must hold at least 4 drivers (3, and as many as the longest ladder)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[1]);
    TempDir content;
    for (const char* folder : {"career", "quick_race", "bets"}) std::filesystem::create_directories(content.File(folder));
    // The career and the quick race get their shipped files, so the bets file is the only broken
    // one when all the modes load.
    for (const char* file : {"career/career.json", "quick_race/quick_race.json"})
      std::filesystem::copy_file(ContentDir() + "/" + file, content.File(file));
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the loader opens it.
    std::ofstream(content.File("bets/bets.json")) << R"({"name": "BettingManager", )" << c[0];
    ManagerAssets managers;
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(AddModeManagers(managers, content.path()));
    Log::SetQuiet(false);
    // One broken file leaves the list empty, without even the managers whose own files are valid.
    EXPECT_TRUE(managers.soManagers.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Content error: bets/bets.json: " + c[1]), 1);
  }
}

TEST_F(Bets, ASavedRecordTheSlotsCannotUseIsRepairedAndLogged) {
  const WallTime now = clock.Now();
  // 400 days lies past both limits the cases probe, the length of a whole wait and the year
  // allowed to the saved clock. Five minutes lies within a wait and must be kept.
  const std::string farFuture = std::to_string(At(now + std::chrono::hours(24 * 400)));
  const std::string soon = std::to_string(At(now + std::chrono::minutes(5)));
  struct Case {
    std::string saved;
    std::string field;  // the repair's note
    std::function<void(BettingManager&)> check;
  };
  // A ladder of 4 takes ids 0 to 3, so 9 is out. With 4 defeated, slot 1 indexes the endless list
  // of 10, and 99 becomes its last index, 9. An unusable deadline restarts the full 15 minutes. In
  // the last case only the clock is wrong: 400 days ahead would put the five-minute deadline long
  // in the past, yet the five minutes must remain.
  const Case cases[] = {
      {R"({"bettingPanelsData":[{"driverId":9},{},{}]})", "bettingPanelsData[0].driverId: 9 is past the slot's 4 drivers",
       [](BettingManager& b) { EXPECT_EQ(b.GetOpponentData(0).opponent->opponentName, "Iris Vale"); }},
      {R"({"bettingPanelsData":[{},{"defeatedDrivers":4,"driverId":99},{}]})", "bettingPanelsData[1].driverId: 99 is past the slot's 10 drivers",
       [](BettingManager& b) { EXPECT_EQ(b.GetBettingPanelsData()[1].driverId, 9); }},
      {R"({"bettingPanelsData":[{},{},{"defeatedDrivers":-2}]})", "bettingPanelsData[2].defeatedDrivers",
       [](BettingManager& b) { EXPECT_EQ(b.GetBettingPanelsData()[2].defeatedDrivers, 0); }},
      {R"({"bettingPanelsData":[{"isActive":false,"unlockDateTimeBinary":)" + farFuture + R"(},{},{}]})",
       "bettingPanelsData[0].unlockDateTimeBinary: lies further ahead than a whole wait",
       [](BettingManager& b) { EXPECT_EQ(b.SecondsUntilNewDriver(0), 15 * 60); }},
      {R"({"bettingPanelsData":[{"isActive":false,"unlockDateTimeBinary":12},{},{}]})",
       "bettingPanelsData[0].unlockDateTimeBinary: is not a date-time",
       [](BettingManager& b) { EXPECT_EQ(b.SecondsUntilNewDriver(0), 15 * 60); }},
      {R"({"bettingPanelsData":[{},{}],"racesWon":-4})", "bettingPanelsData: holds 2 slots, not 3",
       [](BettingManager& b) {
         // The missing slot is added, and the negative win count in the same record is raised to 0
         // in the same boot.
         EXPECT_EQ(b.GetBettingPanelsData().size(), 3u);
         EXPECT_EQ(b.Data().racesWon, 0);
       }},
      {R"({"openBet":{"panelIndex":1,"stake":-500,"outcome":1}})", "openBet.stake",
       [this](BettingManager& b) {
         EXPECT_EQ(wallet.softCurrency->Value(), 5000) << "a negative stake pays nothing";
         EXPECT_FALSE(b.HasOpenBet());
       }},
      {R"({"openBet":{"panelIndex":7,"stake":300,"outcome":0}})", "openBet.panelIndex: 7 is no slot; the stake is returned",
       [this](BettingManager& b) {
         // The stake had left the wallet when the bet began, so it comes back, 5000 + 300, and no
         // win is counted.
         EXPECT_EQ(wallet.softCurrency->Value(), 5300);
         EXPECT_EQ(b.Data().racesWon, 0);
       }},
      {R"({"clockDateTimeBinary":)" + farFuture + R"(,"bettingPanelsData":[{"isActive":false,"unlockDateTimeBinary":)" + soon + R"(},{},{}]})",
       "clockDateTimeBinary: lies more than a year ahead",
       [](BettingManager& b) { EXPECT_EQ(b.SecondsUntilNewDriver(0), 5 * 60); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // The wallet is shared by the cases, and a case that returns a stake would otherwise shift the
    // next one's balance.
    wallet.softCurrency->SetValue(5000);
    prefs.SetString("BettingManager", c.saved);
    LogCapture log;
    Log::SetQuiet(true);
    BettingManager& b = Boot();
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count(LogLevel::Warning, "BettingManager record: " + c.field), 1);
    EXPECT_TRUE(prefs.HasKey("BettingManager.corrupt-1")) << "the text as saved is kept aside";
    c.check(b);
    // What was mended stays mended: the next boot reads it without a word.
    LogCapture again;
    Restart();
    EXPECT_EQ(again.Count(LogLevel::Warning, "record"), 0);
    // Without this, the copy left by one case would satisfy the next case's check, and that case's
    // own copy might not get this key.
    prefs.DeleteKey("BettingManager.corrupt-1");
  }
}

// A win locks the slot for 15 minutes. Five minutes of running time leave 10, whether or not the
// device clock was put back meanwhile. Twenty minutes on the wall clock alone end the wait, which
// then reads 0 and not a negative number.
TEST_F(Bets, TheWaitCannotBeCutByWindingTheClockBackButPassesWhileTheGameIsClosed) {
  struct Case {
    const char* what;
    std::function<void(ManualClock&, BettingManager&)> play;
    int secondsLeft;
  };
  const Case cases[] = {
      {"real time", [](ManualClock& c, BettingManager&) { c.Advance(5 * kMinute); }, 10 * 60},
      {"the clock put back an hour while waiting",
       [](ManualClock& c, BettingManager&) {
         c.AdvanceWall(-60 * kMinute);
         c.Advance(5 * kMinute);
       },
       10 * 60},
      {"put back a day, beaten, put right: no skip", nullptr, 15 * 60},
      {"the game closed twenty minutes", [](ManualClock& c, BettingManager&) { c.AdvanceWall(20 * kMinute); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteKey("BettingManager");
    // Every case starts from the same moment with no saved record; otherwise a bet clock that had
    // seen a later time would carry over into the next case.
    clock.SetNow(ManualClock::DefaultStart());
    BettingManager& b = Boot();
    b.GetBettingPanelsData();
    if (c.play) {
      b.LockDriver(0);
      c.play(clock, b);
    } else {
      // The bet clock has seen today; the device clock goes back a day for the win.
      Restart();
      clock.AdvanceWall(-24 * 60 * kMinute);
      // Goes through the fixture's pointer because the restart above replaced the manager that b
      // refers to. A deadline taken from the device clock would now be yesterday plus 15 minutes,
      // and putting the clock right would skip the wait; the full 15 minutes are expected instead.
      bets->LockDriver(0);
      bets->SaveData();
      clock.AdvanceWall(24 * 60 * kMinute);
    }
    // Read after a restart, so the remaining time has to come from the saved record and not from
    // the manager's memory.
    EXPECT_EQ(Restart().SecondsUntilNewDriver(0), c.secondsLeft);
  }
}

TEST_F(Bets, ABeatenLadderDrawsEndlessDriversNoOtherEndlessSlotHolds) {
  BettingManager& b = Boot();
  // A reference to the manager's own slots: writing to them sets up the state directly, without
  // racing for it.
  std::vector<BettingPanelData>& slots = b.GetBettingPanelsData();
  for (int slot = 0; slot < 3; ++slot) slots[static_cast<size_t>(slot)].defeatedDrivers = 4;
  // Slot 2 still on its ladder: its id indexes the ladder and blocks nothing.
  slots[2].defeatedDrivers = 1;
  slots[2].driverId = 1;
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random::InitState(seed);
    // Moves slot 1 through all ten endless ids, each held for six of the sixty seeds, so the id
    // that must be avoided keeps changing and every driver gets its chance to be drawn.
    slots[1].driverId = static_cast<int>(seed % 10);
    b.LockDriver(0);
    b.SetNewDriver(0);
    ASSERT_TRUE(slots[0].isActive);
    EXPECT_NE(slots[0].driverId, slots[1].driverId);
    drawn.insert(slots[0].driverId);
  }
  EXPECT_EQ(drawn.size(), 10u) << "slot 2's ladder id 1 is no reason to leave endless driver 1 out";
  // The slot's next ladder rung while its ladder lasts.
  b.SetNewDriver(2);
  // On a ladder the next driver follows from the number defeated: one beaten means index 1, with
  // no draw.
  EXPECT_EQ(slots[2].driverId, 1);
  EXPECT_EQ(b.GetOpponentData(2).opponent->opponentName, "Lena Park");
}

// StartBet takes the 400 at once, 5000 to 4600. The next boot settles by the recorded outcome:
// none or a loss pays nothing, a draw returns the 400, and a win pays twice the stake, 4600 + 800
// = 5400, and counts one race won.
TEST_F(Bets, TheStakeIsTakenOnceAndABetLeftOpenIsSettledOnceAsItWasRaced) {
  struct Case {
    const char* what;
    std::function<void(BettingManager&)> race;
    int balance;
    int racesWon;
  };
  ResultModeLinks& links = ResultModeLinks::Get();
  const Case cases[] = {
      {"killed before the result", [](BettingManager&) {}, 4600, 0},
      {"lost", [](BettingManager& b) { b.RecordOutcome(false, false); }, 4600, 0},
      {"drawn", [](BettingManager& b) { b.RecordOutcome(false, true); }, 5000, 0},
      {"won", [](BettingManager& b) { b.RecordOutcome(true, false); }, 5400, 1},
      // The result screen had booked the win (the slot waits) when the game ended.
      {"won and booked",
       [&links](BettingManager& b) {
         // Booking twice must count one win, and settling at the next boot must pay the money
         // without counting it again.
         b.RecordOutcome(true, false);
         links.LockBetDriver();
         links.LockBetDriver();
       },
       5400, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteKey("BettingManager");
    wallet.softCurrency->SetValue(5000);
    BettingManager& b = Boot();
    LogCapture refusals;
    Log::SetQuiet(true);
    EXPECT_EQ(b.StartBet(0, 1001), nullptr) << "more than the driver takes";
    const std::shared_ptr<BettingRaceData> race = b.StartBet(0, 400);
    EXPECT_EQ(b.StartBet(1, 400), nullptr) << "one bet at a time";
    Log::SetQuiet(false);
    // One warning for each refused bet. A refusal also takes no money, as the balance below shows
    // only the 400 gone.
    EXPECT_EQ(refusals.Count(LogLevel::Warning), 2);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->currentBet, 400);
    EXPECT_EQ(race->currentDriverIndex, 0);
    EXPECT_EQ(links.CurrentBet(), 400);
    EXPECT_EQ(wallet.softCurrency->Value(), 4600);
    c.race(b);
    // A new process: the wallet reads back what was saved, then the bets settle into it.
    wallet.SaveData();
    b.SaveData();
    wallet.Deinitialize();
    wallet.Initialize();
    // Still 4600 for every outcome, the booked win included: recording a result moves no money, so
    // the whole payment comes from the settling at the next boot.
    ASSERT_EQ(wallet.softCurrency->Value(), 4600);
    LogCapture log;
    Log::SetQuiet(true);
    BettingManager& after = Boot();
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count(LogLevel::Warning, "BettingManager: the last bet race"), 1);
    EXPECT_EQ(wallet.softCurrency->Value(), c.balance);
    EXPECT_FALSE(after.HasOpenBet());
    EXPECT_EQ(after.Data().racesWon, c.racesWon);
    EXPECT_EQ(after.GetBettingPanelsData()[0].defeatedDrivers, c.racesWon);
    EXPECT_EQ(links.CurrentBet(), 0);
    // Settled once: the next process finds nothing to settle.
    wallet.SaveData();
    // The settled record is saved and booted again; a bet still marked open would pay a second
    // time here.
    Restart();
    EXPECT_EQ(wallet.softCurrency->Value(), c.balance);
  }
}

}  // namespace
}  // namespace td::test
