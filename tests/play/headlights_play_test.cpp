// The cars' headlights, as a player sees a race: by night both cars throw their beams on the road
// ahead all the way down the strip; by day there are none.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "game/data/strip_rules.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/headlight_beams.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

// Runs the same race by day and by night, letting both cars drive for two seconds and then judging
// each car's beams against the path it really took. The beams must exist and lie in place in both
// runs; only their enabled state follows the night flag.
TEST(HeadlightsPlay, BothCarsLightTheRoadAheadByNightAndNotByDay) {
  for (bool night : {false, true}) {
    SCOPED_TRACE(night ? "night" : "day");
    RaceSetup setup;
    setup.night = night;
    RaceHarness race(setup);
    race.SeatBot();
    ASSERT_TRUE(race.ToGo());
    GameManager& flow = race.race();
    CarController* cars[] = {flow.playerController.get(), flow.opponentController.get()};
    // Taken before the clock steps, so the direction of travel comes from movement, not an assumed
    // axis.
    glm::vec3 start[2];
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(cars[i]);
      start[i] = cars[i]->transform().position();
    }
    race.game().StepSeconds(2.0);

    EXPECT_EQ(FindObjectsOfType<HeadlightBeams>().size(), 2u) << "one pair of beams a car";
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "the player's car" : "the rival's car");
      const HeadlightBeams* beams = cars[i]->GetComponent<HeadlightBeams>();
      ASSERT_TRUE(beams && beams->beams);
      EXPECT_EQ(beams->beams->enabled(), night);
      const glm::vec3 car = cars[i]->transform().position();
      const glm::vec3 travelled = car - start[i];
      // Stops here if the car barely moved, since normalizing a near-zero vector below would give
      // a meaningless direction.
      ASSERT_GT(glm::length(travelled), 5.0f) << "the car drives off";
      const glm::vec3 pool = beams->beams->transform().position() - car;
      EXPECT_GT(glm::dot(pool, glm::normalize(travelled)), 8.0f) << "the light lies ahead of the car";
      // The cross product with up points sideways: travelling (0,0,20) gives (-1,0,0), so a pool
      // at (0.3,0,10) is 10 ahead and 0.3 aside, and passes.
      EXPECT_LT(std::abs(glm::dot(pool, glm::normalize(glm::cross(travelled, glm::vec3(0, 1, 0))))), 0.5f)
          << "in the car's own lane";
      EXPECT_NEAR(beams->beams->transform().position().y, strip::kSurfaceY, 0.1f) << "on the tarmac";
    }
  }
}

}  // namespace
}  // namespace td::test
