/*
 * Looks up debug options by name and checks that using them changes the game itself. Numbers are
 * compared with the static parameters they write to, including what happens beyond either end of
 * their range, and the order of the categories is compared with the options page. Switches and
 * buttons are tried in a booted headless game, because the cash button needs the wallet and the
 * tutorial button changes the scene. The parameters are shared by the whole process, so the number
 * test puts back what it changes.
 */
#include "game/race/debug_options.h"

#include <gtest/gtest.h>

#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td {
namespace {

// The expected limits of one option, with a pointer to the parameter itself, so that a write is
// seen in the game's own value and not just through the option's getter.
struct Range {
  const char* name;
  float* value;
  float step, min, max;
};

TEST(DebugOptions, EveryNumberWritesItsParameterWithinItsRange) {
  using P = Parameters;
  const Range ranges[] = {
      {"TestAcceleration", &P::testAcceleration, 0.1f, 0.1f, 10},
      {"TestMaxSpeed", &P::testMaxSpeed, 1, 100, 500},
      {"TestGrip", &P::testGrip, 0.1f, 0.1f, 10},
      {"TestGear", &P::testGear, 0.1f, 1, 10},
      {"TestNitroTime", &P::testNitroTime, 0.1f, 0, 20},
      {"TestOpponentAcceleration", &P::testOpponentAcceleration, 0.1f, 0.1f, 10},
      {"TestOpponentMaxSpeed", &P::testOpponentMaxSpeed, 1, 100, 500},
      {"TestOpponentGrip", &P::testOpponentGrip, 0.1f, 0.1f, 10},
      {"TestOpponentGear", &P::testOpponentGear, 0.1f, 1, 10},
      {"TestOpponentNitroTime", &P::testOpponentNitroTime, 0.1f, 0, 20},
      {"NitroPower", &P::NitroPower, 0.1f, 0.1f, 5},
      {"BadShiftFactorMax", &P::BadShiftFactorMax, 0.05f, 0, 1},
  };
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.name);
    const float saved = *r.value;
    EXPECT_GE(saved, r.min) << "the game's own value lies in the range, so a step from it stays near it";
    EXPECT_LE(saved, r.max);
    const DebugOption* option = DebugOptions::Current().Find(r.name);
    // A missing option ends the test here, before its parameter has been written, so nothing is
    // left to restore.
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->kind, DebugOption::Kind::Number);
    EXPECT_FLOAT_EQ(option->step, r.step);
    EXPECT_FLOAT_EQ(option->min, r.min);
    EXPECT_FLOAT_EQ(option->max, r.max);
    // The middle of the range must go through unchanged, while the two values after it are cut to
    // the limits. For TestMaxSpeed, 300 stays 300, 600 becomes 500 and 0 becomes 100.
    const float inside = (r.min + r.max) / 2;
    option->set(inside);
    EXPECT_FLOAT_EQ(*r.value, inside);
    EXPECT_FLOAT_EQ(option->get(), inside);
    option->set(r.max + 100);
    EXPECT_FLOAT_EQ(*r.value, r.max);
    option->set(r.min - 100);
    EXPECT_FLOAT_EQ(*r.value, r.min);
    *r.value = saved;
  }
}

TEST(DebugOptions, CategoriesFollowTheOptionsPage) {
  std::vector<std::string> categories;
  // Neighbours of the same category are merged, so a category whose options are split up would be
  // listed twice and fail.
  for (const DebugOption& o : DebugOptions::Current().Options())
    if (categories.empty() || categories.back() != o.category) categories.push_back(o.category);
  EXPECT_EQ(categories, (std::vector<std::string>{"TestParameters", "TestOpponentParameters", "Car", "Quality", ""}));
}

TEST(DebugOptions, SwitchesAndButtonsWorkInAHeadlessGame) {
  test::GameHarness game;
  game.StepFrames(2);
  const DebugOptions& options = DebugOptions::Current();

  options.Find("TestParametersEnabled")->set(1);
  EXPECT_TRUE(Parameters::testParametersEnabled);
  options.Find("TestParametersEnabled")->set(0);
  EXPECT_FALSE(Parameters::testParametersEnabled);
  options.Find("AntiAliasingEnabled")->set(0);
  EXPECT_FALSE(Parameters::AntiAliasingEnabled());
  options.Find("AntiAliasingEnabled")->set(1);
  EXPECT_TRUE(Parameters::AntiAliasingEnabled());

  Wallet* wallet = Managers::FindManager<Wallet>();
  ASSERT_NE(wallet, nullptr);
  const int before = wallet->softCurrency->Value();
  options.Find("AddCash")->press();
  EXPECT_EQ(wallet->softCurrency->Value(), before + 300000);

  // Raised by hand so that the button has a running race to end.
  RaceManager::raceStarted = true;
  options.Find("SkipTutorial")->press();
  game.StepFrames(2);
  EXPECT_FALSE(RaceManager::raceStarted);
  ASSERT_NE(game.engine().scenes.GetActiveScene(), nullptr);
  EXPECT_EQ(game.engine().scenes.GetActiveScene()->buildIndex, 1);
}

}  // namespace
}  // namespace td
