// The driving model's speed, needle, shifting and nitro, driven through the stand-in race flow.
#include <gtest/gtest.h>

#include "engine/ui/messages.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "tests/game/race/race_fixture.h"
#include "tests/game/race/race_flow_stand_in.h"

namespace td {
namespace {

CarInfo Car300() {
  CarInfo info;
  info.MaxSpeed = 300;
  return info;
}

struct Driving : ::testing::Test {
  // These statics outlast a test, so each test sets them back to a quick race with no race data
  // and empty marks.
  Driving() {
    RaceManager::raceType = "QUICK RACE";
    RaceManager::currentRaceData = nullptr;
    RaceManager::raceStats = RaceStats{};
  }
  // One engine at a time: a table case gets a fresh track by replacing this one.
  std::unique_ptr<test::TestTrack> fresh = std::make_unique<test::TestTrack>(Car300());
  // This and the two references below are bound once, to the first track, and must come after
  // fresh, which they are read from.
  test::TestTrack& track = *fresh;
  CarController& car = *track.player;
  test::RaceFlowStandIn& flow = *track.flow;
  // After this call track, car and flow refer to a destroyed track, so a table case uses only the
  // returned one. The old track is destroyed before the new one is built.
  test::TestTrack& Renew() {
    fresh.reset();
    fresh = std::make_unique<test::TestTrack>(Car300());
    return *fresh;
  }

  // Past "GO!" with the car driving at `speed` in `gear`.
  void Launch(CarController& c, int gear, float speed) {
    // The start comes first because the steps run the car's own logic; gear and speed set earlier
    // could be changed by it. Launch works on the fixture's own track and so cannot follow Renew.
    flow.Go();
    track.Steps(2);
    c.currentTransmission = gear;
    // Brings maxTransferSpeed in line with the gear just set: 97.5 in gear 1, 142.5 in gear 2,
    // 187.5 in gear 3.
    CarHelper::CalculateTransferValues(gear, c.maxTransferSpeed, static_cast<float>(c.carInfo.MaxSpeed), c.ai);
    c.currentSpeed = speed;
  }
};

TEST_F(Driving, GainPerStepByGearNitroAndDriver) {
  struct Case {
    bool ai;
    int gear;
    bool nitro;
    float gain;
  };
  // The gain of one step in gear 1, about 0.667. Gear n gives 1/n of it, and a computer driver
  // 0.86 of that. Nitro multiplies by 0.35 n for the player and 0.5 n for the driver, so the gear
  // cancels out: the player gains 0.233 in gears 1, 3 and 6 alike.
  const float first = 2.0f / 3.0f;
  for (const Case& c : {Case{false, 1, false, first}, Case{false, 2, false, first / 2},
                        Case{true, 1, false, first * 0.86f}, Case{true, 2, false, first / 2 * 0.86f},
                        Case{false, 1, true, first * 0.35f}, Case{false, 3, true, first / 3 * 1.05f},
                        Case{false, 6, true, first / 6 * 2.1f}, Case{true, 1, true, first * 0.86f * 0.5f},
                        Case{true, 3, true, first / 3 * 0.86f * 1.5f}, Case{true, 6, true, first / 6 * 0.86f * 3}}) {
    test::TestTrack& t = Renew();
    CarController& driven = c.ai ? *t.SpawnOpponent(Car300()) : *t.player;
    driven.randomNitroChance = 100;  // no random nitro from the driver
    t.flow->Go();
    t.Steps(3);
    driven.currentTransmission = c.gear;
    CarHelper::CalculateTransferValues(c.gear, driven.maxTransferSpeed, 300, c.ai);
    driven.currentSpeed = 20;
    driven.isNitro = c.nitro;
    // Far more than one step burns, so the nitro cannot run out during the measured step.
    driven.currentNitro = 10;
    // The gas belongs to the player alone; the computer driver speeds up without it.
    t.flow->pressGas = !c.ai;
    t.Steps(1);
    EXPECT_NEAR(driven.currentSpeed - 20, c.gain, 1e-4) << "ai " << c.ai << " gear " << c.gear << " nitro " << c.nitro;
  }
}

TEST_F(Driving, GasHeldAtTheGearTopKeepsTheSpeed) {
  Launch(car, 2, 100);
  flow.pressGas = true;
  // At 1/3 per step the 42.5 up to the gear top take 128 steps, so 200 are enough to settle there.
  track.Steps(200);
  const float top = car.maxTransferSpeed;  // 142.5
  EXPECT_GT(car.currentSpeed, top);
  // The speed is checked before a gain, not after, so it may pass the top by at most one step's
  // gain.
  EXPECT_LE(car.currentSpeed, top + 1.0f / 3.0f);
  const float held = car.currentSpeed;
  track.Steps(50);
  EXPECT_FLOAT_EQ(car.currentSpeed, held);
  EXPECT_EQ(car.currentTransmission, 2);
}

// The loss per step is a rate times 18 - 2.5 x gear, with a rate of 0.05 above the gear top and
// 0.03 below it. In gear 3 that is 0.525 at 190 but 0.315 at 150, and in gear 6 at 250 only 0.09.
TEST_F(Driving, CoastingLosesMoreAboveTheGearTop) {
  struct Case {
    int gear;
    float speed;
    float loss;
  };
  // Gear 3 tops out at 187.5 for this car.
  for (const Case& c : {Case{3, 190, 0.05f * (18 - 7.5f)}, Case{3, 150, 0.03f * (18 - 7.5f)},
                        Case{1, 50, 0.03f * 15.5f}, Case{6, 250, 0.03f * 3}}) {
    test::TestTrack& t = Renew();
    t.flow->Go();
    t.Steps(2);
    CarController& p = *t.player;
    p.currentTransmission = c.gear;
    CarHelper::CalculateTransferValues(c.gear, p.maxTransferSpeed, 300, false);
    p.currentSpeed = c.speed;
    t.Steps(1);  // gas off and nothing to judge: no shift
    EXPECT_NEAR(c.speed - p.currentSpeed, c.loss, 1e-4) << c.gear << " at " << c.speed;
    EXPECT_EQ(p.currentTransmission, c.gear);
  }
}

// The needle falls from 135 at rest to -70 at the gear top, a span of 205. Half the top speed
// therefore puts it at 135 - 102.5 = 32.5.
TEST_F(Driving, NeedleAndRpmFromRestToTheGearTop) {
  track.Steps(1);
  EXPECT_FLOAT_EQ(car.currentTacho, 135);
  EXPECT_EQ(flow.rpm, 800);
  car.currentSpeed = car.maxTransferSpeed;  // gear 1 top, 97.5
  car.CalculateTachometerArrowAngle(car.currentSpeed);
  EXPECT_FLOAT_EQ(car.currentTacho, -70);
  EXPECT_EQ(flow.rpm, 8000);
  // After "GO!" every gear but the first revs from 0.
  Launch(car, 2, 0);
  car.CalculateTachometerArrowAngle(car.maxTransferSpeed / 2);
  EXPECT_EQ(flow.rpm, 4000);
  EXPECT_FLOAT_EQ(car.currentTacho, 135 - 102.5f);
}

TEST_F(Driving, ReleaseIsJudgedByTheNeedle) {
  struct Case {
    float tacho;
    int gear;           // after the release
    const char* message;  // last message, "" for none
    bool cleared;       // the message line was cleared (a normal shift)
    int perfect;
  };
  // The bands from the top: down to -2 is too early and the gear stays; below that a normal shift;
  // -15 to -41 perfect; -45 normal again; -46 to -100 bad; -101 normal once more. The rows sit on
  // both sides of the limits.
  for (const Case& c : {Case{-1.9f, 1, "Too early!", false, 0}, Case{-2, 1, "Too early!", false, 0},
                        Case{-2.1f, 2, "", true, 0}, Case{-14.9f, 2, "", true, 0}, Case{-15, 2, "Perfect Shift", false, 1},
                        Case{-30, 2, "Perfect Shift", false, 1}, Case{-41, 2, "Perfect Shift", false, 1},
                        Case{-45, 2, "", true, 0}, Case{-46, 2, "Bad Shift", false, 0},
                        Case{-70, 2, "Bad Shift", false, 0}, Case{-100, 2, "Bad Shift", false, 0},
                        Case{-101, 2, "", true, 0}}) {
    test::TestTrack& t = Renew();
    CarController& p = *t.player;
    t.flow->Go();
    t.Steps(2);
    p.currentSpeed = 60;
    // Otherwise a hint could become the last message and hide the verdict on the shift.
    p.getReadyShown = p.shiftNowShown = true;  // the hints have had their turn
    // Gas off while moved is still set is what counts as a release; judging it clears moved, so
    // one release is judged once.
    t.flow->moved = true;
    t.flow->pressGas = false;
    // Set last and judged by a direct call, because a step would work out the needle from the
    // speed again.
    p.currentTacho = c.tacho;
    p.Driving();
    EXPECT_EQ(p.currentTransmission, c.gear) << c.tacho;
    EXPECT_EQ(t.flow->messages.empty() ? "" : t.flow->messages.back(), std::string(c.message)) << c.tacho;
    EXPECT_EQ(t.flow->Called("ClearMessage"), c.cleared) << c.tacho;
    EXPECT_EQ(t.flow->perfectShifts, c.perfect) << c.tacho;
    EXPECT_FALSE(t.flow->moved);
    if (c.gear == 1) {
      EXPECT_TRUE(t.flow->Called("sound warning")) << c.tacho;
    }
  }
}

// The target is 100 x 1.2 = 120, which has to build up over about half a second instead of
// arriving in one jump. reached keeps the time of the first frame within 0.5 of it.
TEST_F(Driving, PerfectShiftBuildsTheSpeedUpToTheFactorInHalfASecond) {
  car.carInfo.PerfectShiftFactor = 1.2f;
  Launch(car, 1, 100);
  car.maxTransferSpeed = 110;
  car.currentTacho = -30;
  flow.moved = true;
  car.Driving();
  ASSERT_EQ(flow.perfectShifts, 1);
  flow.pressGas = true;  // straight back on the gas, as a player does
  double reached = -1;
  for (int frame = 1; frame <= 60 && reached < 0; ++frame) {
    track.Frame();
    if (std::fabs(car.currentSpeed - 120) < 0.5f) reached = frame / 60.0;
  }
  EXPECT_GT(reached, 0.4);
  EXPECT_LT(reached, 0.6);
}

TEST_F(Driving, BadShiftKeepsLessOfTheSpeedTheStrongerTheCar) {
  for (auto [score, kept] : {std::pair{800, 90.0f}, std::pair{1200, 90.0f}, std::pair{350, 98.0f}, std::pair{100, 98.0f}}) {
    test::RaceFixtureCatalogue cat(score, 0, 0, 0, 0);
    CarDataVariable selected;
    selected.SetValue(cat.NewCar());
    test::TestTrack& t = Renew();
    // The penalty depends on the selected car's score, so it is linked before the shift: from 800
    // up the car falls to 90 of its 100, at 350 and below only to 98.
    t.flow->selectedCar = &selected;
    CarController& p = *t.player;
    t.flow->Go();
    t.Steps(2);
    p.currentSpeed = 100;
    p.maxTransferSpeed = 100;
    p.currentTacho = -60;
    t.flow->moved = true;
    p.Driving();
    ASSERT_EQ(t.flow->messages.back(), "Bad Shift");
    t.flow->pressGas = true;
    // With the gas down the speed climbs again once the penalty ends, so the lowest value is
    // tracked and not the final one.
    float lowest = p.currentSpeed;
    for (int frame = 0; frame < 36; ++frame) {
      t.Frame();
      lowest = std::min(lowest, p.currentSpeed);
    }
    EXPECT_NEAR(lowest, kept, 0.5f) << score;  // the penalty ends within 0.5 mph of its target
  }
}

TEST_F(Driving, GearStopsAtSixAndNeverShiftsNearTheTopSpeed) {
  Launch(car, 6, 200);
  car.currentTacho = -30;
  car.NextTransmission();
  EXPECT_EQ(car.currentTransmission, 6);

  // The limit lies 5 below the top speed of 300: at 296 the shift is refused, at exactly 295 it
  // goes through.
  Launch(car, 4, 296);
  car.NextTransmission();
  EXPECT_EQ(car.currentTransmission, 4);
  car.currentSpeed = 295;
  car.NextTransmission();
  EXPECT_EQ(car.currentTransmission, 5);
}

TEST_F(Driving, UpshiftTellsItsListenersAndTheHud) {
  std::vector<int> gears;
  Subscription s = car.TransmisionChanged.Subscribe([&](int g) { gears.push_back(g); });
  Launch(car, 1, 60);
  car.currentTacho = -20;
  car.NextTransmission();
  car.currentTacho = -20;
  car.NextTransmission();
  EXPECT_EQ(gears, (std::vector<int>{2, 3}));
  EXPECT_EQ(flow.gear, 3);
  EXPECT_FLOAT_EQ(car.maxTransferSpeed, 187.5f);
}

TEST_F(Driving, NitroBurnsUntilEmptyAndNotBeforeGoOrAfterTheFinish) {
  car.carInfo.nitroTime = 0.1f;
  Launch(car, 3, 100);
  car.currentNitro = 0.1f;
  car.EnableNitro();
  EXPECT_TRUE(car.isNitro);
  // A tenth of a second of nitro lasts through 4 steps and is gone by the 6th.
  track.Steps(4);
  EXPECT_TRUE(car.isNitro);
  track.Steps(2);
  EXPECT_FALSE(car.isNitro);
  EXPECT_TRUE(flow.Called("HideNitroPedal"));
  EXPECT_FLOAT_EQ(flow.nitro, 0);

  // There is nitro left again, so only the finish can be what refuses it, and the steps after it
  // must not burn any.
  car.currentNitro = 1;
  car.Finish();
  car.EnableNitro();
  EXPECT_FALSE(car.isNitro);
  track.Steps(10);
  EXPECT_FLOAT_EQ(car.currentNitro, 1);
}

TEST_F(Driving, SpeedMarksTakeTheRaceClock) {
  // One step in gear 2 adds a third, which takes 59.9 to about 60.23.
  Launch(car, 2, 59.9f);
  flow.pressGas = true;
  track.Steps(1);  // over 60 at the end of this step; marked in the next
  // A step looks for marks before it adds speed, so the mark takes the clock as it stands between
  // the two steps.
  const float clockAt60 = flow.playerTime;
  track.Steps(1);
  EXPECT_FLOAT_EQ(RaceManager::raceStats.playerTimeTo60mph, clockAt60);
  // Exactly 100 already counts as reached.
  car.currentSpeed = 100;
  const float clockAt100 = flow.playerTime;
  track.Steps(1);
  EXPECT_FLOAT_EQ(RaceManager::raceStats.playerTimeTo100mph, clockAt100);
  EXPECT_GT(RaceManager::raceStats.playerTimeTo100mph, RaceManager::raceStats.playerTimeTo60mph);
}

TEST_F(Driving, FinishedCarBrakesToAHaltAndLevelsOut) {
  Launch(car, 3, 5);
  car.Finish();
  track.Steps(1);
  // Braking takes 0.2 per step, so 5 is used up after 25 steps; the 31 run here show that the
  // speed stops at 0 and does not turn negative.
  EXPECT_NEAR(car.currentSpeed, 4.8f, 1e-4);
  track.Steps(30);
  EXPECT_EQ(car.currentSpeed, 0);
  EXPECT_EQ(car.currentAngle, 0);
}

TEST_F(Driving, OpponentReactsAfterItsDrawnTimeThenDrivesAndShiftsItself) {
  Opponent rival;
  // No perfect shifts and no nitro, so the drive below does not depend on luck.
  rival.opponentPerfectShiftChance = 0;
  rival.usesNitro = false;
  auto data = std::make_shared<RaceData>();
  data->opponent = &rival;
  data->raceLength = 1000;
  RaceManager::currentRaceData = data;
  flow.currentOpponent = &rival;
  CarController& opponent = *track.SpawnOpponent(Car300());
  // The argument is the reaction time drawn for the opponent. It must still stand after 0.45 s and
  // have reacted by 0.55 s.
  flow.Go(0.5f);
  track.Seconds(0.45);
  EXPECT_FALSE(opponent.opponentReacted);
  EXPECT_EQ(opponent.currentSpeed, 0);
  track.Seconds(0.1);
  EXPECT_TRUE(opponent.opponentReacted);
  // The statistics get the drawn time itself, not the later moment of the step that noticed it.
  EXPECT_FLOAT_EQ(RaceManager::raceStats.opponentReactionTime, 0.5f);
  track.Seconds(10);
  EXPECT_GE(opponent.currentTransmission, 3);
  EXPECT_GT(opponent.currentSpeed, 100);
  EXPECT_GT(opponent.transform().position().z, 50);
  EXPECT_FALSE(opponent.isDestroyed);
}

}  // namespace
}  // namespace td
