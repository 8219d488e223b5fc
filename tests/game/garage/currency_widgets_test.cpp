// The top bar's currency and profile widgets on their own: the counting balance label, the flying
// coins and gems, the level and experience panel, and the progress-bar-to-slider bridge.
#include <gtest/gtest.h>

#include "engine/ui/ui_factory.h"
#include "game/data/currency_flight.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/garage/credits_label.h"
#include "game/garage/currency_animation_controller.h"
#include "game/garage/profile_panel.h"
#include "game/garage/progress_target_slider.h"
#include "game/shell/game_icons.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Every test gets its own game and an empty canvas. The canvas pointer does not own anything: the
// object belongs to the game's scene.
struct Widgets : ::testing::Test {
  GameHarness game;
  Canvas* canvas = nullptr;
  Widgets() {
    game.HoldAtStartup();
    BuildScope scope;
    canvas = ui::CreateCanvas();
  }
};

// Follows one balance from 1000 up to 2000 and, in the middle of the count, down to 500.
TEST_F(Widgets, ABalanceCountsFromWhatIsShownAndOnlyADropFlashes) {
  auto balance = std::make_shared<IntVariable>(1000);
  CreditsLabel* credits = nullptr;
  Shape* glow = nullptr;
  {
    BuildScope scope;
    Label* label = ui::CreateLabel(canvas->gameObject(), "Cash", "", 32, {300, 50});
    // The shape starts with alpha 0, so any alpha above that later comes from the effect.
    glow = ui::CreateShape(canvas->gameObject(), "Glow", Shape::Kind::Rect, {300, 60}, {1, 0, 0, 0});
    credits = label->gameObject()->AddComponent<CreditsLabel>();
    credits->currency = balance;
    credits->decreaseCurrencyParticles = Ref<Graphic>(glow);
  }
  game.StepFrames(1);
  EXPECT_EQ(credits->label->text, "1,000");

  balance->SetValue(2000);
  // Three frames leave the count under way, so the number shown has to lie strictly between the
  // old and the new balance.
  game.StepFrames(3);
  EXPECT_EQ(glow->color.a, 0) << "a rise plays no effect";
  const int midway = credits->currentValue;
  EXPECT_GT(midway, 1000);
  EXPECT_LT(midway, 2000);
  // A second change before the count ends starts from the number shown, not from 2000.
  balance->SetValue(500);
  game.StepFrames(2);
  // Two frames are too few to reach 500, so the number must be below midway yet still above the
  // target.
  EXPECT_LT(credits->currentValue, midway);
  EXPECT_GT(credits->currentValue, 500);
  EXPECT_GT(glow->color.a, 0) << "a drop flashes";
  // Long enough for both the count and the flash to finish, which leaves the exact balance and an
  // invisible shape.
  game.StepSeconds(0.5);
  EXPECT_EQ(credits->label->text, "500");
  EXPECT_EQ(glow->color.a, 0);
}

TEST_F(Widgets, TenFlyingIconsFromFivePooledMakeFiveMoreAndOnePulseAtATime) {
  CurrencyAnimationController* flights = nullptr;
  RectTransform* coins = nullptr;
  {
    BuildScope scope;
    coins = ui::CreateNode(canvas->gameObject(), "CoinIcon", {50, 50}, {600, 450});
    Canvas* layer = ui::CreateCanvas("Flights", 200);
    flights = canvas->gameObject()->AddComponent<CurrencyAnimationController>();
    // Half of the ten icons requested below, so the flight has to enlarge the pool.
    flights->initPoolCount = 5;
    flights->flightLayer = Ref<RectTransform>(layer->GetComponent<RectTransform>());
    flights->coinSprite = GameIcon(IconKind::Cash);
    flights->coinsTransform = Ref<RectTransform>(coins);
  }
  EXPECT_EQ(flights->pool.size(), 5u);
  int pulses = 0;
  CurrencyFlight::Requested.Invoke({960, 300, 0}, 10, Currency::Soft);
  // Checked before any frame is stepped, so the five extra icons must be made during the request
  // itself.
  EXPECT_EQ(flights->pool.size(), 10u);
  // Early enough that the icons are still scattered round the payout and have not set off for the
  // counter.
  game.StepSeconds(0.15);
  for (const Ref<GameObject>& icon : flights->pool) {
    ASSERT_TRUE(icon->activeSelf());
    const glm::vec2 at = icon->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_LE(glm::length(at - glm::vec2(960, 300)), 36) << "a small scatter round the payout";
  }
  // The icons land one after another; every landing during a pulse only switches the icon off.
  bool wasPulsing = false;
  for (int frame = 0; frame < 90; ++frame) {
    game.StepFrames(1);
    const bool pulsing = flights->scaleTween.IsActive();
    // Counts only the frames on which a pulse begins, so one that lasts several frames adds 1.
    pulses += pulsing && !wasPulsing;
    wasPulsing = pulsing;
  }
  for (const Ref<GameObject>& icon : flights->pool) EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(flights->pool.size(), 10u) << "the new icons stay in the pool";
  EXPECT_GE(pulses, 1);
  // Ten landings with fewer than ten pulses mean that some icons landed during a pulse and did not
  // start another.
  EXPECT_LT(pulses, 10);
  // The icon returns to its exact size, so repeated pulses do not leave it enlarged.
  EXPECT_EQ(coins->localScale, glm::vec2(1.0f));
}

TEST_F(Widgets, TheProfileShowsTheLevelAndFillsTowardsTheNextOne) {
  ProgressManager* progress = Managers::GetManager<ProgressManager>();
  ProfilePanel* panel = nullptr;
  {
    BuildScope scope;
    Label* level = ui::CreateLabel(canvas->gameObject(), "Level", "", 40, {90, 90});
    Slider* exp = ui::CreateSlider(canvas->gameObject(), "Exp", {250, 18}, 0, 1, false);
    panel = canvas->gameObject()->AddComponent<ProfilePanel>();
    panel->progressManager = progress;
    panel->levelLabel = Ref<Label>(level);
    panel->expSlider = Ref<Slider>(exp);
  }
  // Lets the panel settle on the starting level before experience is added.
  game.StepSeconds(0.5);
  EXPECT_EQ(panel->levelLabel->text, "1");
  // Half of what the level needs puts the slider at 0.5. The tolerance leaves room for the integer
  // division.
  progress->AddExperience(progress->ExpForNextLevel() / 2);
  game.StepSeconds(0.5);
  EXPECT_NEAR(panel->expSlider->value(), 0.5f, 0.02f);
  // The need is read before the call, so the total becomes one and a half times the threshold:
  // enough for level 2, with about half of the old threshold left over.
  progress->AddExperience(progress->ExpForNextLevel());
  game.StepSeconds(0.5);
  EXPECT_EQ(panel->levelLabel->text, "2");
  EXPECT_EQ(panel->levelLabel->GetComponent<RectTransform>()->localScale, glm::vec2(1.0f)) << "the punch settles";
}

TEST_F(Widgets, AProgressBarDrivesItsSlider) {
  ProgressBar* bar = nullptr;
  Slider* slider = nullptr;
  {
    BuildScope scope;
    bar = ui::CreateProgressBar(canvas->gameObject(), "Bar", {300, 20});
    // The bar's maximum matches the slider's range of 0 to 10, so a bar value of 4 should read as
    // 4 on the slider.
    bar->maxValue = 10;
    slider = ui::CreateSlider(canvas->gameObject(), "Slider", {300, 20}, 0, 10, false);
    auto* bridge = slider->gameObject()->AddComponent<ProgressTargetSlider>();
    bridge->bar = Ref<ProgressBar>(bar);
  }
  bar->SetValue(4);
  // No frame is stepped after SetValue, so the bridge has to pass the value on at once instead of
  // waiting for an update.
  EXPECT_FLOAT_EQ(slider->value(), 4);
}

}  // namespace
}  // namespace td::test
