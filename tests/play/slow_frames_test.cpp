// A race on slow frames keeps fair time: the race clock counts only the time the cars' physics has
// simulated, and the finish is timed to the physics step the car crossed in, not to the frame that
// first saw it across. Played whole through the real race scene with the perfect bot at the pedals.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/race/car_helper.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

// Notes, after every physics step, when the player's car is first within a unit of the finish (the
// race's own finish rule); made after the cars, so it runs after their step.
class LineWatch : public Component {
 public:
  Ref<GameObject> car, flag;
  double crossedAt = -1;
  void FixedUpdate() override {
    GameObject* c = car.get();
    GameObject* f = flag.get();
    if (crossedAt >= 0 || !c || !f) return;
    if (CarHelper::Distance(c->transform, f->transform.position()) <= 1) crossedAt = Time::timeAsDouble();
  }
};

TEST(SlowFrames, TheRaceClockStopsAtThePhysicsStepTheCarCrossedIn) {
  for (const int fps : {60, 20, 5}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    GameOptions options;
    options.fixedFrameTime = 1.0f / static_cast<float>(fps);
    RaceHarness h({}, {}, options);
    h.SeatBot("perfect");
    ASSERT_TRUE(h.ToGrid());
    GameManager& race = h.race();
    LineWatch* watch = GameObject::Create("LineWatch")->AddComponent<LineWatch>();
    watch->car = race.playerController->gameObject();
    watch->flag = race.finishFlag;
    ASSERT_TRUE(h.StepUntil([&] { return race.gameStarted; }, 60 * fps));
    // The clock counts from the frame after "GO!", as do the cars.
    const double go = h.game().engine().time.time;
    ASSERT_TRUE(h.StepUntil([&] { return race.hasPlayerFinished; }, 60 * fps));
    ASSERT_GE(watch->crossedAt, 0);
    const double step = h.game().engine().time.fixedDeltaTime;
    EXPECT_NEAR(race.playerTime, watch->crossedAt - go, step + 1e-4);
    EXPECT_GT(race.playerTime, 9) << "a whole quarter mile was raced";
  }
}

}  // namespace
}  // namespace td::test
