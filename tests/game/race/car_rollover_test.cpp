// Body pitch, the rollover warning and the rollover, the opponent's fated rollover and the early
// presses before "GO!", driven through the stand-in race flow.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/messages.h"
#include "game/race/opponent.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"
#include "tests/game/race/race_flow_stand_in.h"

namespace td {
namespace {

// The sixth-gear test passes this same 200 by hand when it recalculates the shift point, so the
// two numbers have to change together.
CarInfo Car200() {
  CarInfo info;
  info.MaxSpeed = 200;
  return info;
}

// The race state is static and outlives a test, so the constructor puts back a quick race with no
// race data and empty stats. Members are initialised before the constructor's body runs, so the
// track is already built when that happens. The two references point into the track and must stay
// declared after it.
struct Rollover : ::testing::Test {
  Rollover() {
    RaceManager::raceType = "QUICK RACE";
    RaceManager::currentRaceData = nullptr;
    RaceManager::raceStats = RaceStats{};
  }
  test::TestTrack track{Car200()};
  CarController& car = *track.player;
  test::RaceFlowStandIn& flow = *track.flow;

  // Flat out in first gear, past the shift point: the nose lifts from here on.
  void OverRev() {
    flow.Go();
    flow.pressGas = true;
    track.Steps(2);
    // Writing the speed directly puts the car at the shift point without the steps of acceleration
    // it would otherwise take.
    car.currentSpeed = car.maxTransferSpeed;
  }
};

// Twenty-five steps make half a second, so one step is 0.02 s and lifts the nose by 36 * 0.02 =
// 0.72 degrees, counted downwards from zero: 25 * 0.72 = 18. A grip factor of 2 halves the rate,
// which leaves 9 degrees for the same time.
TEST_F(Rollover, NoseLiftsAt36DegreesPerSecondPastTheShiftPoint) {
  OverRev();
  track.Steps(1);
  const float start = car.overspeedingRotation;
  track.Steps(25);  // half a second
  EXPECT_NEAR(car.overspeedingRotation - start, -18, 1e-3);
  // A grippier car lifts slower.
  car.carInfo.GripFactor = 2;
  const float before = car.overspeedingRotation;
  track.Steps(25);
  EXPECT_NEAR(car.overspeedingRotation - before, -9, 1e-3);
}

TEST_F(Rollover, WarningPastFiftyDegreesThenRolloverASecondLater) {
  CarController& opponent = *track.SpawnOpponent(Car200());
  // Set to a gear here so that finding it empty at the end shows that the player's crash cleared
  // it.
  opponent.opponentRolloverGear = 5;
  auto* body = car.gameObject()->AddComponent<Rigidbody>();
  // Kinematic and without gravity to begin with, so that both flags reading the other way at the
  // end shows the rollover handed the car to physics.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  car.rigidbody = body;
  std::vector<std::string> messages;
  Subscription s = Messages::OnMessage().Subscribe([&](const UIMessage& m) { messages.push_back(m.name); });
  int aboutToFlip = 0, crashed = 0;
  Subscription f = CarController::CarIsAboutToFlip.Subscribe([&] { ++aboutToFlip; });
  Subscription c = CarController::CarCrashed.Subscribe([&] { ++crashed; });

  OverRev();
  double warnedAt = -1, rolledAt = -1, t = 0;
  float angleAtWarning = 0;
  // The cap is 600 frames of 1/60 s, ten seconds, and -1 stands for a moment not seen yet. The
  // angle is taken on the first frame that shows the warning; as a step lifts by 0.72 degrees, it
  // should lie less than one degree past -50.
  for (int frame = 0; frame < 600 && rolledAt < 0; ++frame) {
    track.Frame();
    t += 1.0 / 60.0;
    if (warnedAt < 0 && car.rolloverWarningShown) {
      warnedAt = t;
      angleAtWarning = car.actualCurrentAngle;
    }
    if (car.isDestroyed) rolledAt = t;
  }
  ASSERT_GT(warnedAt, 0);
  EXPECT_LT(angleAtWarning, -50);
  EXPECT_GT(angleAtWarning, -51);
  EXPECT_GT(aboutToFlip, 0);
  ASSERT_GT(rolledAt, 0);
  EXPECT_NEAR(rolledAt - warnedAt, 1.0, 0.05);
  EXPECT_EQ(flow.loseReason, "rollover");
  EXPECT_TRUE(RaceManager::raceStats.playerRollovered);
  EXPECT_EQ(messages, std::vector<std::string>{"CarCrash"});
  EXPECT_FALSE(opponent.opponentRolloverGear.has_value());  // the opponent no longer crashes
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(body->useGravity());
  EXPECT_GT(body->velocity().y, 10.9f);

  // The car is no longer simulated; 3 s later the first tutorial part hears of the crash.
  const int shownSpeed = flow.speed;
  // The two waits end 2.9 and 3.1 seconds after the crash, so the event has to come between them.
  track.Seconds(2.9, 0.05);
  EXPECT_EQ(crashed, 0);
  EXPECT_TRUE(flow.Called("ui sound General/lose"));
  track.Seconds(0.2, 0.05);
  EXPECT_EQ(crashed, 1);
  EXPECT_FALSE(flow.Called("GameOver"));
  EXPECT_EQ(flow.speed, shownSpeed);
}

TEST_F(Rollover, ReleasingDuringTheWarningSavesTheCar) {
  OverRev();
  for (int frame = 0; frame < 600 && !car.rolloverWarningShown; ++frame) track.Frame();
  ASSERT_TRUE(car.rolloverWarningShown);
  // Half a second stays inside the one second between warning and rollover. If the nose is then at
  // -60, the step after the release must leave it at -60 + 10 - 0.72 = -50.72.
  track.Seconds(0.5);
  const float nose = car.overspeedingRotation;
  flow.pressGas = false;
  track.Steps(1);
  // The nose drops by 10 (less this step's lift, judged on the needle from before the shift)...
  EXPECT_NEAR(car.overspeedingRotation, nose + 10 - 0.72f, 1e-3);
  EXPECT_EQ(car.currentTransmission, 2);  // the release was a (bad) shift
  // ...and by 10 again on every step that still finds the body past the take-off angle.
  track.Seconds(0.3);
  EXPECT_FALSE(car.rolloverWarningShown);
  EXPECT_GT(car.actualCurrentAngle, -50);
  // Longer than the second a warning lasts, so a countdown that survived the release would still
  // destroy the car here.
  track.Seconds(2);
  EXPECT_FALSE(car.isDestroyed);
}

TEST_F(Rollover, TutorialHoldsTheBodyAt37Degrees) {
  RaceManager::raceType = "TUTORIAL";
  int aboutToFlip = 0;
  Subscription f = CarController::CarIsAboutToFlip.Subscribe([&] { ++aboutToFlip; });
  OverRev();
  float steepest = 0;
  // At 36 degrees a second the nose needs about one second to reach the limit, so the rest of
  // these ten seconds tests that it is held there.
  for (int frame = 0; frame < 600; ++frame) {
    track.Frame();
    steepest = std::min(steepest, car.actualCurrentAngle);
  }
  EXPECT_FALSE(car.isDestroyed);
  EXPECT_FALSE(car.rolloverWarningShown);
  EXPECT_GE(steepest, -37.01f);
  EXPECT_LT(steepest, -36);
  EXPECT_GT(aboutToFlip, 0);
}

TEST_F(Rollover, SixthGearLiftsOnlyWhileTheGasIsHeld) {
  OverRev();
  car.currentTransmission = 6;
  // The gear was changed by hand, so the shift point still belongs to first gear until it is
  // recalculated; the speed must be set after that.
  CarHelper::CalculateTransferValues(6, car.maxTransferSpeed, 200, false);
  car.currentSpeed = car.maxTransferSpeed;
  // Five steps of 0.72 degrees make 3.6, just enough to pass -3.
  track.Steps(5);
  EXPECT_LT(car.overspeedingRotation, -3);
  flow.pressGas = false;
  flow.moved = false;  // nothing to judge
  track.Steps(50);
  EXPECT_EQ(car.overspeedingRotation, 0);
}

TEST_F(Rollover, OpponentNeverLeavesItsRolloverGearAndRollsOverThere) {
  Opponent rival;
  rival.usesNitro = false;
  rival.opponentPerfectShiftChance = 1;
  auto data = std::make_shared<RaceData>();
  data->opponent = &rival;
  data->raceLength = 1000;
  RaceManager::currentRaceData = data;
  flow.currentOpponent = &rival;
  CarController& opponent = *track.SpawnOpponent(Car200());
  opponent.opponentRolloverGear = 3;
  flow.Go(0.2f);
  std::vector<int> gears;
  Subscription s = opponent.TransmisionChanged.Subscribe([&](int g) { gears.push_back(g); });
  for (int frame = 0; frame < 60 * 60 && !opponent.isDestroyed; ++frame) track.Frame();
  EXPECT_TRUE(opponent.isDestroyed);
  // The car starts in first, so the changes reported are into 2 and 3; leaving the rollover gear
  // would add a 4.
  EXPECT_EQ(gears, (std::vector<int>{2, 3}));
  EXPECT_TRUE(RaceManager::raceStats.opponentRollovered);
  EXPECT_FALSE(RaceManager::raceStats.playerRollovered);
  EXPECT_LT(opponent.actualCurrentAngle, -50);
}

TEST_F(Rollover, OpponentOutsideItsRolloverGearKeepsItsNoseDown) {
  Opponent rival;
  rival.usesNitro = false;
  auto data = std::make_shared<RaceData>();
  data->opponent = &rival;
  data->raceLength = 250;  // the 1/4 mile: the nose stays within 20 degrees
  RaceManager::currentRaceData = data;
  flow.currentOpponent = &rival;
  CarController& opponent = *track.SpawnOpponent(Car200());
  opponent.changeGearBlocked = true;  // a driver that forgets to shift
  flow.Go(0);
  float steepest = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    track.Frame();
    steepest = std::min(steepest, opponent.actualCurrentAngle);
  }
  EXPECT_FALSE(opponent.isDestroyed);
  EXPECT_EQ(opponent.opponentAngleReduction, 40);
  EXPECT_LT(steepest, -15);
  EXPECT_GE(steepest, -20.5f);
}

TEST_F(Rollover, FirstEarlyPressWarnsTheSecondIsAFalseStart) {
  CarController& opponent = *track.SpawnOpponent(Car200());
  track.Steps(3);
  flow.pressGas = true;
  track.Steps(1);
  EXPECT_TRUE(flow.Called("ShowWarning"));
  // The warning takes the press back, so the test has to press again to make the second early
  // start.
  EXPECT_FALSE(flow.pressGas);
  EXPECT_FALSE(car.isDestroyed);
  EXPECT_EQ(car.currentSpeed, 0);

  flow.pressGas = true;
  track.Steps(1);
  EXPECT_TRUE(flow.playerFalstarted);
  EXPECT_EQ(flow.playerTime, 1000);
  EXPECT_EQ(flow.opponentTime, 0);
  EXPECT_TRUE(car.isDestroyed);
  EXPECT_TRUE(flow.Called("ShowFalstart"));
  EXPECT_FALSE(flow.pressGas);
  // The waits end 1.9 and 2.1 seconds after the false start, on either side of the moment the game
  // is declared over.
  track.Seconds(1.9, 0.05);
  EXPECT_FALSE(flow.Called("GameOver"));
  EXPECT_TRUE(flow.Called("ui sound General/lose"));
  track.Seconds(0.2, 0.05);
  EXPECT_TRUE(flow.Called("GameOver"));
  EXPECT_TRUE(opponent.isFinished);
}

TEST_F(Rollover, EarlyPressesInTheTutorialAreLeftToTheTutorial) {
  RaceManager::raceType = "TUTORIAL";
  flow.pressGas = true;
  track.Steps(5);
  EXPECT_FALSE(flow.Called("ShowWarning"));
  EXPECT_FALSE(car.isDestroyed);
  EXPECT_TRUE(flow.pressGas);
}

}  // namespace
}  // namespace td
