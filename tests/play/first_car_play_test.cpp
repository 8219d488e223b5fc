// A new player's way to the first race, played headless through the real menus: Parker offers the
// starter car on the RACE tap, the purchase goes through the car market, and the quick race then
// starts with that car.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

int Cash() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).Value(); }

bool StepUntil(GameHarness& game, const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    game.StepFrames(1);
  }
  return condition();
}

std::string PopupText(UIPopup& popup, size_t i) { return popup.labels.at(i)->text; }

TEST(FirstCarPlay, ANewPlayerBuysTheStarterCarFromParkerOnTheWayToTheFirstQuickRace) {
  RaceManager::currentRaceData.reset();
  RaceManager::raceType.clear();
  RaceManager::raceStarted = false;
  GameHarness game;
  game.StepSeconds(1.0);  // the start-up scene hands over to the menus
  ASSERT_TRUE(Managers::FindManager<PlayerInventory>()->Data().cars.empty());
  const int cashBefore = Cash();

  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  game.StepSeconds(0.6);
  UIPopup* popup = UIPopup::LastShown();
  ASSERT_NE(popup, nullptr) << "Parker offers the starter car";
  EXPECT_EQ(PopupText(*popup, 0), "PARKER");
  EXPECT_EQ(PopupText(*popup, 3), "FIRST CAR");
  EXPECT_NE(PopupText(*popup, 2).find("Pip"), std::string::npos);
  EXPECT_EQ(popup->buttons.at(0)->GetComponentInChildren<Label>()->text, "BUY 2000");
  EXPECT_FALSE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE")) << "no mode selection before a car";

  // A double tap buys once.
  GameObject* buy = popup->buttons.at(0)->gameObject();
  ASSERT_TRUE(ui::ClickNode(buy));
  ui::ClickNode(buy);
  game.StepSeconds(0.6);
  EXPECT_EQ(Cash(), cashBefore - 2000);
  const PlayerInventory& inventory = *Managers::FindManager<PlayerInventory>();
  ASSERT_EQ(inventory.Data().cars.size(), 1u);
  const std::shared_ptr<CarData> pip = inventory.Data().cars.front();
  EXPECT_EQ(pip->carAssetKey, "Pip");
  EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value(), pip);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());

  // The purchase is in the saved records once the game loses focus.
  game.Focus(false);
  PreferenceStore& store = PreferenceStore::Current();
  EXPECT_NE(store.GetString("CarMarket", "").find("\"Pip\""), std::string::npos);
  EXPECT_NE(store.GetString("PlayerInventory", "").find("\"Pip\""), std::string::npos);
  EXPECT_NE(store.GetString("Wallet", "").find(std::to_string(cashBefore - 2000)), std::string::npos);
  game.Focus(true);

  // The player is at the mode selection as usual, and the quick race starts with the Pip.
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE"));
  game.StepSeconds(0.6);
  auto* view = FindObjectOfType<QuickRaceView>();
  ASSERT_NE(view, nullptr);
  bool drawn = false;
  Subscription s = view->DrawComplete.Subscribe([&] { drawn = true; });
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/Stage/Draw/DrawButtonParent/DrawButton"));
  ASSERT_TRUE(StepUntil(game, [&] { return drawn; }, 60 * 20));
  LogCapture log;
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ASSERT_TRUE(StepUntil(game, [] { return GameManager::Instance() != nullptr; }, 60));
  game.StepSeconds(1.0);
  ASSERT_NE(GameManager::Instance(), nullptr) << "the race goes on with a car";
  EXPECT_NE(GameManager::Instance()->playerController.get(), nullptr) << "the player's car is on the strip";
  EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value(), pip);
  EXPECT_EQ(log.Count(LogLevel::Error, "no car to race"), 0);
  game.Quit();
}

}  // namespace
}  // namespace td::test
