// Energy: the offline catch-up, the per-frame refill, spending, adding and cap raises, on the real
// registry and store with the manual clock.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/storage/date_time.h"
#include "game/data/energy_manager.h"
#include "tests/game/data/registry_fixture.h"

namespace td::test {
namespace {

// Record ages, frame lengths and SecondsToNextEnergy are in seconds, so 25 * kMinute is 1500.
constexpr double kMinute = 60;

std::string Moment(WallTime t) { return DateTimeToText(t); }
// A floating-point duration does not convert implicitly to an integer one, so the cast to the
// clock's own tick is spelled out.
WallTime Ago(WallTime now, double seconds) {
  return now - std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

// A test that needs a saved record calls StoreRecord before Start, because the manager takes its
// state from the store as it starts. The events of both subscriptions land in one list, which
// keeps their relative order. Since subs is declared last it is destroyed first, before the list
// its callbacks write to.
class Energy : public ::testing::Test {
 protected:
  // A run of an energy manager with a 10-minute interval and a cap of 5 for a new player.
  EnergyManager& Start() {
    // A second Start after run.Quit() gets a new manager, so what it knows can only come from the
    // saved record.
    energy = std::make_shared<EnergyManager>();
    energy->name = "EnergyManager";
    energy->initialMaxEnergy = 5;
    energy->initialEnergy = 5;
    energy->energyGainIntervalInMinutes = 10;
    // Subscribed before run.Start so that changes made while the manager loads and catches up are
    // recorded too.
    subs += energy->IsRefilling.Subscribe([this](bool on) { events.push_back(on ? "refilling" : "idle"); });
    subs += energy->EnergyChanged.Subscribe([this](int e) { events.push_back("energy " + std::to_string(e)); });
    run.Start({energy});
    return *energy;
  }
  // The age counts back from the manual clock, so the elapsed time is exact: (0, 5, 1500) means
  // empty, cap 5, last refill 25 minutes ago.
  void StoreRecord(int amount, int cap, double secondsAgo) {
    run.Store("EnergyManager", R"({"energy":)" + std::to_string(amount) + R"(,"maxEnergy":)" +
                                   std::to_string(cap) + R"(,"lastEnergyRefill":")" +
                                   Moment(Ago(run.Now(), secondsAgo)) + R"("})");
  }
  WallTime LastRefill() const { return DateTimeFromText(energy->Data().lastEnergyRefill).value(); }

  RegistryFixture run;
  std::shared_ptr<EnergyManager> energy;
  std::vector<std::string> events;
  Subscriptions subs;
};

TEST_F(Energy, ANewPlayerStartsFullWithNoCountdown) {
  EnergyManager& e = Start();
  EXPECT_EQ(e.Data().energy, 5);
  EXPECT_EQ(e.MAXEnergy(), 5);
  EXPECT_FALSE(e.IsRefiling());
  EXPECT_EQ(LastRefill(), run.Now());
}

TEST_F(Energy, TwentyFiveMinutesOfflineCreditTwoUnitsAndCountTheRestTowardTheNext) {
  StoreRecord(0, 5, 25 * kMinute);
  EnergyManager& e = Start();
  EXPECT_EQ(e.Data().energy, 2);
  EXPECT_TRUE(e.IsRefiling());
  EXPECT_EQ(e.SecondsToNextEnergy(), 300);
  // The refill moment moves on by the two credited intervals, from 25 to 5 minutes ago. Moving it
  // to now would lose the 5 minutes already waited.
  EXPECT_EQ(LastRefill(), Ago(run.Now(), 5 * kMinute));

  run.Quit();
  // This replaces the manager that e refers to, so the checks below go through energy.
  Start();
  EXPECT_EQ(energy->Data().energy, 2) << "reopening at once credits nothing more";
  EXPECT_EQ(energy->SecondsToNextEnergy(), 300);

  // The remaining 300 seconds run out on the last frame, which adds the third unit and begins a
  // full 600 second countdown.
  run.StepFrames(300, 1.0);
  EXPECT_EQ(energy->Data().energy, 3);
  EXPECT_EQ(energy->SecondsToNextEnergy(), 600);
}

TEST_F(Energy, ACatchUpBeyondTheCapStopsThereWithNoCountdown) {
  // Three hours hold 18 intervals, but only 2 units fit between 3 and the cap of 5.
  StoreRecord(3, 5, 3 * 60 * kMinute);
  EnergyManager& e = Start();
  EXPECT_EQ(e.Data().energy, 5);
  EXPECT_FALSE(e.IsRefiling());
  // The catch-up reports its final amount once, not unit by unit.
  EXPECT_EQ(events, (std::vector<std::string>{"idle", "energy 5"}));
}

TEST_F(Energy, SpendingFromAFullTankStartsOneIntervalFromTheSpendingMoment) {
  // The old refill moment must not count once energy is spent, or the spent unit would come
  // straight back.
  StoreRecord(5, 5, 3 * 60 * kMinute);
  EnergyManager& e = Start();
  // Time passes while full, so the spending moment differs from the start and the check on
  // LastRefill can tell them apart.
  run.StepFrames(90, 1.0);
  events.clear();

  ASSERT_TRUE(e.TrySpendEnergy(1));
  EXPECT_EQ(events, (std::vector<std::string>{"energy 4", "refilling"}));
  EXPECT_EQ(LastRefill(), run.Now());
  EXPECT_EQ(e.SecondsToNextEnergy(), 600);

  // 120 of the 600 seconds pass, then 4 drops to 2. The refill moment stays, which leaves 480
  // seconds until the third unit.
  run.StepFrames(120, 1.0);
  const std::string lastBefore = e.Data().lastEnergyRefill;
  ASSERT_TRUE(e.TrySpendEnergy(2));
  EXPECT_EQ(e.Data().lastEnergyRefill, lastBefore) << "a running countdown goes on";
  EXPECT_EQ(e.SecondsToNextEnergy(), 480);

  run.StepFrames(480, 1.0);
  EXPECT_EQ(e.Data().energy, 3);
  EXPECT_EQ(e.SecondsToNextEnergy(), 600);
}

TEST_F(Energy, SpendingTheExactAmountLeavesZeroAndMoreIsRefused) {
  EnergyManager& e = Start();
  EXPECT_TRUE(e.HaveEnoughEnergy(5));
  ASSERT_TRUE(e.TrySpendEnergy(5));
  EXPECT_EQ(e.Data().energy, 0);
  events.clear();
  EXPECT_FALSE(e.HaveEnoughEnergy(1));
  EXPECT_FALSE(e.TrySpendEnergy(1));
  EXPECT_EQ(e.Data().energy, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(Energy, TheLastUnitToTheCapStopsTheCountdown) {
  // Nine of the ten minutes are gone, so the fifth unit is due after 60 frames of one second.
  StoreRecord(4, 5, 9 * kMinute);
  EnergyManager& e = Start();
  int ticks = 0;
  auto counting = e.RefillTimeUpdated.Subscribe([&] { ++ticks; });
  run.StepFrames(59, 1.0);
  EXPECT_EQ(e.Data().energy, 4);
  EXPECT_TRUE(e.IsRefiling());
  run.StepFrames(1, 1.0);
  EXPECT_EQ(e.Data().energy, 5);
  EXPECT_FALSE(e.IsRefiling());
  run.StepFrames(10, 1.0);
  EXPECT_EQ(ticks, 60) << "no tick once idle";
}

TEST_F(Energy, BuyingTheCapRaiseAndRefillFromCapTenAndEnergyThree) {
  StoreRecord(3, 10, 0);
  EnergyManager& e = Start();
  int capRaised = 0;
  auto listening = e.onIncreaseEnergyCap.Subscribe([&] { ++capRaised; });
  ASSERT_TRUE(e.IsEnergyCapAvailable(15));
  events.clear();

  e.IncreaseMaxEnergyCap(15);
  EXPECT_EQ(e.Data().energy, 3);
  // At 3 of 10 the countdown was already running, so the higher cap raises no refilling event
  // either.
  EXPECT_TRUE(events.empty()) << "raising the cap changes no energy";
  e.RefillEnergyToMax();
  EXPECT_EQ(e.MAXEnergy(), 15);
  EXPECT_EQ(e.Data().energy, 15);
  EXPECT_EQ(capRaised, 1);
  EXPECT_FALSE(e.IsEnergyCapAvailable(15));
  EXPECT_TRUE(e.IsEnergyCapAvailable(20));
  EXPECT_FALSE(e.IsRefiling());
}

TEST_F(Energy, RaisingTheCapOfAFullTankStartsTheRefill) {
  EnergyManager& e = Start();
  // The tank was full and idle at 5 of 5. A cap of 7 makes room, and one interval later the energy
  // is 6.
  e.IncreaseMaxEnergyCap(7);
  EXPECT_TRUE(e.IsRefiling());
  run.StepFrames(600, 1.0);
  EXPECT_EQ(e.Data().energy, 6);
}

TEST_F(Energy, AddingClampsToTheCapUnlessOverflowIsAllowed) {
  StoreRecord(1, 5, 0);
  EnergyManager& e = Start();
  e.AddEnergy(2, false);
  EXPECT_EQ(e.Data().energy, 3);
  EXPECT_TRUE(e.IsRefiling());
  // 3 + 9 is cut to 5, while the overflowing call below takes 5 + 3 to 8, above the cap and with
  // no countdown.
  e.AddEnergy(9, false);
  EXPECT_EQ(e.Data().energy, 5);
  e.AddEnergy(3, true);
  EXPECT_EQ(e.Data().energy, 8);
  EXPECT_FALSE(e.IsRefiling());
}

TEST_F(Energy, ASavedCapOfZeroBecomesTheInitialCapBeforeTheCatchUp) {
  // Against a cap of 0 the two units earned in 25 minutes would have no room, so the cap has to be
  // repaired first.
  StoreRecord(0, 0, 25 * kMinute);
  EnergyManager& e = Start();
  EXPECT_EQ(e.MAXEnergy(), 5);
  EXPECT_EQ(e.Data().energy, 2);
  EXPECT_TRUE(e.IsRefiling());
}

TEST_F(Energy, BackFromTheBackgroundEveryIntervalGoneIsCredited) {
  StoreRecord(0, 5, 0);
  EnergyManager& e = Start();
  // One frame of 2100 seconds must credit three units, not one, and keep the 5 minutes left over.
  run.StepFrames(1, 35 * kMinute);
  EXPECT_EQ(e.Data().energy, 3);
  EXPECT_EQ(e.SecondsToNextEnergy(), 300);
}

TEST_F(Energy, AnUnreadableRefillMomentRestartsTheInterval) {
  run.Store("EnergyManager", R"({"energy":1,"maxEnergy":5,"lastEnergyRefill":"soon"})");
  LogCapture log;
  // Quiet mode does not hide lines from LogCapture, which still counts the warning.
  Log::SetQuiet(true);
  EnergyManager& e = Start();
  Log::SetQuiet(false);
  EXPECT_EQ(log.Count(LogLevel::Warning, "last refill"), 1);
  EXPECT_EQ(e.Data().energy, 1);
  EXPECT_EQ(e.SecondsToNextEnergy(), 600);
  EXPECT_EQ(LastRefill(), run.Now());
}

TEST_F(Energy, TheRecordIsSavedWithTheRestOnQuit) {
  StoreRecord(2, 5, 0);
  Start();
  ASSERT_TRUE(energy->TrySpendEnergy(1));
  run.Quit();
  const std::string saved = run.SavedText("EnergyManager");
  // A result of 0 from rfind with position 0 means the text starts with this prefix; the rest of
  // the refill moment is not compared.
  EXPECT_EQ(saved.rfind(R"({"energy":1,"maxEnergy":5,"lastEnergyRefill":"-)", 0), 0u) << saved;
}

}  // namespace
}  // namespace td::test
