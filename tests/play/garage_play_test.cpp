// The garage's shops played headless through the real menus: the car market's list and an offer's
// details, buying for cash and for gems, the upgrade screen's preview, prices and purchase, and the
// upgraded car raced. Each purchase is checked in the wallet, the car and the saved records.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "game/garage/car_market_offer_button.h"
#include "game/garage/car_stat_bar.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "engine/ui/ui_view.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Node names from the canvas down, the form in which ui::Tap and ui::FindNode take them. The tests
// append a child's path to kUpgrade, so renaming a node on the way breaks each lookup that passes
// through it.
constexpr const char* kUpgrade = "MenuCanvas/Safe/Upgrade";
constexpr const char* kCashBuy = "MenuCanvas/Safe/Upgrade/BuyArea/BuyUpgradeButtons/UpgradeButtonHolder/UpgradeButton";
constexpr const char* kGemsBuy =
    "MenuCanvas/Safe/Upgrade/BuyArea/BuyUpgradeButtons/GemsUpgradeButtonHolder/GemsUpgradeButton";

// One running game and the shortcuts the tests below drive it with. It is a plain object rather
// than a gtest fixture, so that a test can prepare a save or a log capture first and pass its own
// options. An ASSERT in SetCash or BuyPip ends that helper and not the test calling it.
class GaragePlay {
 public:
  // The member game is built from the options before the body runs, so Begin already has a game to
  // step.
  explicit GaragePlay(GameOptions options = {}) : game(std::move(options)) { Begin(); }
  // Quits while the harness is still whole; the member itself is destroyed after this body.
  ~GaragePlay() { game.Quit(); }

  // The race state is static and outlives any one harness. A test that ends in the middle of a
  // race, as the engine test does, could otherwise hand it to the next, so it is cleared before
  // the first frame is stepped.
  void Begin() {
    RaceManager::currentRaceData.reset();
    RaceManager::raceStats = {};
    RaceManager::raceType.clear();
    RaceManager::raceStarted = false;
    game.StepSeconds(1.0);  // the start-up scene hands over to the menus
  }
  // A restart comes up in the start-up scene again, so it needs the same reset and the same second
  // of stepping as a first start. Pointers to cards and cars taken before it should be looked up
  // again afterwards.
  void Reboot() {
    game.Reboot();
    Begin();
  }

  GameHarness game;

  // Looked up at each call and not cached, so it stays right across Reboot. The manager has to
  // exist, since the result is dereferenced unchecked; market and inventory work the same way.
  Wallet& wallet() { return *Managers::FindManager<Wallet>(); }
  int Cash() { return wallet().GetCurrencyVariable(Currency::Soft).Value(); }
  int Gems() { return wallet().GetCurrencyVariable(Currency::Premium).Value(); }
  // Leaves exactly this much cash in the wallet.
  void SetCash(int amount) {
    // Empties the wallet and then adds the amount. After BuyPip a new player holds 17000 - 2000 =
    // 15000, so SetCash(599) spends 15000 and adds 599.
    ASSERT_TRUE(wallet().TrySpendSoftCurrency(Cash()));
    wallet().AddSoftCurrency(amount);
  }
  CarMarket& market() { return *Managers::FindManager<CarMarket>(); }
  const PlayerInventory& inventory() { return *Managers::FindManager<PlayerInventory>(); }
  // Returns the inventory's own object, not a copy, so tests can compare it by identity with the
  // selected car or a card's car. Null means the car is not owned.
  std::shared_ptr<CarData> Owned(const std::string& name) {
    for (const auto& car : inventory().Data().cars)
      if (car->carAssetKey == name) return car;
    return nullptr;
  }

  // Steps 0.6 s whether or not the tap landed, giving views time to change before the caller
  // looks. Tests that need two taps with no time between them call ui::Tap directly.
  bool Go(const std::string& path) {
    const bool landed = ui::Tap(path);
    game.StepSeconds(0.6);
    return landed;
  }
  // The view at that path is up (hidden views stay active, undrawn).
  bool ViewUp(const std::string& path) {
    GameObject* node = ui::FindNode(path);
    UIView* view = node ? node->GetComponent<UIView>() : nullptr;
    return view && view->IsVisible();
  }
  // Goes by the car a card is bound to now, because Show can bind the same card to another one.
  // Inactive and unbound cards are passed over, and null means that no card on screen shows the
  // car.
  CarMarketOfferButton* Card(const std::string& carName) {
    for (CarMarketOfferButton* card : FindObjectsOfType<CarMarketOfferButton>())
      if (card->gameObject()->activeInHierarchy() && card->carData && card->carData->carAssetKey == carName) return card;
    return nullptr;
  }
  // The pointer to member lets the caller name which of the card's buttons to press, such as
  // buySoftButton or detailsButton. No frame is stepped here, so callers step themselves before
  // checking what the tap did.
  bool TapCard(const std::string& carName, Ref<Button> CarMarketOfferButton::*button) {
    CarMarketOfferButton* card = Card(carName);
    return card && ui::ClickNode(((*card).*button)->gameObject());
  }
  // From the main menu, the Pip bought on its card in the market.
  void BuyPip() {
    ASSERT_TRUE(Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
    ASSERT_TRUE(TapCard("Pip", &CarMarketOfferButton::buySoftButton));
    // TapCard steps nothing, so the purchase gets two frames before the inventory is read.
    game.StepFrames(2);
    ASSERT_NE(Owned("Pip"), nullptr);
    // Ends on the main menu, where the callers' next path starts.
    ASSERT_TRUE(Go("MenuCanvas/Safe/CarMarket/BackButton"));
  }
  // Dereferences without checks, so the path must name an existing node that carries a Label.
  std::string Text(const std::string& path) { return ui::FindNode(path)->GetComponent<Label>()->text; }
  // Asks whether the node and all its ancestors are active. That suits buttons, markers and texts
  // that are switched on and off; for a whole view use ViewUp, as a hidden view stays active.
  bool Shown(const std::string& path) {
    GameObject* node = ui::FindNode(path);
    return node && node->activeInHierarchy();
  }
  // The asset's base stats serve just to turn the name into a stat type; the number comes from the
  // car, upgrades included. A Pip with engine level 1 gives 52 for Power. A name the asset does
  // not list gives -1, which no expected value equals.
  int Stat(CarData& car, const char* name) {
    for (const BaseStatsValue& v : car.CarAsset->baseStats)
      if (v.statType->name == name) return car.GetCarStat(*v.statType);
    return -1;
  }
  // The part must be in the current catalogue, as the lookup is dereferenced unchecked.
  int Level(CarData& car, const char* part) {
    return car.GetUpgradeData(*CarCatalogue::Current().FindPart(part)).upgradeLevel;
  }
  // Asks for the last popup only while one is visible, so a closed popup's title is never
  // reported. The title is the popup's first label, and an empty string means no popup.
  std::string PopupTitle() {
    UIPopup* popup = UIPopup::AnyPopupVisible() ? UIPopup::LastShown() : nullptr;
    return popup ? popup->labels.at(0)->text : "";
  }
  // Checks before each frame, so a condition that already holds costs no frame, and once more
  // after the last. With maxFrames 120 it steps at most 120 frames and checks at most 121 times.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      game.StepFrames(1);
    }
    return condition();
  }
};

// ---- The upgrade screen ----

TEST(GaragePlay, AnEngineLevelIsPreviewedBoughtAndRacedWithTheContentsNumbers) {
  GaragePlay play;
  play.BuyPip();
  // The pointer Owned returns is gone at the end of this statement; the reference stays good
  // because the inventory keeps its own shared pointer to the car.
  CarData& pip = *play.Owned("Pip");
  // Read after the Pip was paid for, so the checks below see the upgrade's price alone.
  const int cash = play.Cash();
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/CarPanel/CarName"), "Pip");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/CarPanel/CarScore"), "490");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/MaxLevel/Text"), "SELECT A PART");
  EXPECT_FALSE(play.Shown(kCashBuy)) << "no prices before a part is chosen";

  // Engine level 1 of the Pip: Power +12, Acceleration +6, for 6 x 1 x 100 cash or 60 gems.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Engine"));
  EXPECT_TRUE(play.Shown(kCashBuy));
  EXPECT_EQ(play.Text(std::string(kCashBuy) + "/Price"), "600");
  EXPECT_EQ(play.Text(std::string(kGemsBuy) + "/Price"), "60");
  // The score gain is the sum of the stat gains, 12 + 6 = 18, which takes the score from 490 to
  // the 508 checked after the purchase.
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/CarPanel/SimulatedCarScore"), "+18");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/Power/Gain"), "+12");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/Acceleration/Gain"), "+6");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/Grip/Gain"), "");
  EXPECT_FALSE(play.Shown(std::string(kUpgrade) + "/StatsPanel/NitroUpgrade")) << "the engine adds no nitro";
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/CurrentNitro"), "1.12 s");
  const std::string times = std::string(kUpgrade) + "/PredictedTimes/";
  // std::stof reads the number at the front of the text and throws if there is none. The predicted
  // time is kept so that it can be compared with the real one once the level is bought.
  const float now = std::stof(play.Text(times + "QuarterMileNow")), next = std::stof(play.Text(times + "QuarterMileNext"));
  EXPECT_GT(now, 5.0f);
  EXPECT_LT(next, now) << "more power is a faster quarter mile";
  EXPECT_LT(std::stof(play.Text(times + "HalfMileNext")), std::stof(play.Text(times + "HalfMileNow")));

  ASSERT_TRUE(play.Go(kCashBuy));
  EXPECT_EQ(play.Cash(), cash - 600);
  EXPECT_EQ(play.Level(pip, "Engine"), 1);
  // The gains were +12 and +6, so the car had 40 Power and 190 Acceleration before the purchase.
  EXPECT_EQ(play.Stat(pip, "Power"), 52);
  EXPECT_EQ(play.Stat(pip, "Acceleration"), 196);
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/CarPanel/CarScore"), "508");
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/Power/Value"), "52");
  // By the same formula as the first level: 6 x 2 x 100 = 1200.
  EXPECT_EQ(play.Text(std::string(kCashBuy) + "/Price"), "1200") << "the next level's price";
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/Power/Gain"), "+12");
  // The bought car's time is worked out afresh, and must match the one shown beforehand for the
  // unbought level.
  EXPECT_NEAR(std::stof(play.Text(times + "QuarterMileNow")), next, 0.001f) << "the preview came true";

  // The race builds the car's performance record from the upgraded stats.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/BackButton"));
  ASSERT_TRUE(play.ViewUp("MenuCanvas/Safe/MainMenu"));
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/RaceButton"));
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE"));
  auto* view = FindObjectOfType<QuickRaceView>();
  ASSERT_NE(view, nullptr);
  // The lambda below writes to this through a reference, so it is declared before the subscription
  // and outlives it.
  bool drawn = false;
  // Subscribed before the draw button is tapped, so the completion cannot be missed.
  Subscription s = view->DrawComplete.Subscribe([&] { drawn = true; });
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/Stage/Draw/DrawButtonParent/DrawButton"));
  // Up to 1200 frames, which is 20 s at 60 frames a second; the wait ends as soon as the draw
  // reports completion.
  ASSERT_TRUE(play.StepUntil([&] { return drawn; }, 60 * 20));
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  // The instance is tested before its player controller, since it may be null until the race has
  // loaded.
  ASSERT_TRUE(play.StepUntil([] { return GameManager::Instance() && GameManager::Instance()->playerController; }, 120));
  play.game.StepFrames(2);
  const CarInfo& info = GameManager::Instance()->playerController->carInfo;
  // 150 + 150 x 0.052 = 157.8, cut to 157. Rounding to nearest would give 158, so this also pins
  // the truncation.
  EXPECT_EQ(info.MaxSpeed, 157) << "150 + 150 x 52/1000, whole mph";
  // Acceleration 196 counts as 0.196, so the factor is 1 + 1.3 x 0.196 = 1.2548.
  EXPECT_NEAR(info.AccelerationFactor, 1 + 1.3f * 0.196f, 1e-5f);
  // The same 1.12 s that the upgrade screen showed, as the engine level adds no nitro.
  EXPECT_NEAR(info.nitroTime, 1.12f, 1e-5f);
}

// Both balances are set one short of the price, 599 against 600 and 59 against 60, to hit the edge
// of the comparison. Then the cash is raised to exactly the price, which must be enough.
TEST(GaragePlay, AShortWalletOpensThePopupAndChargesNothingInEitherCurrency) {
  GaragePlay play;
  play.BuyPip();
  CarData& pip = *play.Owned("Pip");
  play.SetCash(599);
  // Spends all but 59 gems, so it needs a starting balance of at least that many.
  ASSERT_TRUE(play.wallet().TrySpendPremiumCurrency(play.Gems() - 59));
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Engine"));
  // The dimming is on the CanvasGroup of the button's parent, its holder, and not on the button
  // itself.
  const auto opacity = [](const char* button) {
    return ui::FindNode(button)->parent()->GetComponent<CanvasGroup>()->alpha;
  };
  EXPECT_FLOAT_EQ(opacity(kCashBuy), 0.3f) << "600 cash is more than 599";
  EXPECT_FLOAT_EQ(opacity(kGemsBuy), 0.3f) << "60 gems are more than 59";

  struct Case {
    const char* button;
    const char* title;
  };
  // Both balances are checked in each case, so a refused purchase that charged the other currency
  // would fail too.
  for (const Case c : {Case{kCashBuy, "NOT ENOUGH CASH"}, Case{kGemsBuy, "NOT ENOUGH GEMS"}}) {
    SCOPED_TRACE(c.title);
    ASSERT_TRUE(play.Go(c.button)) << "a dimmed button still takes the tap";
    EXPECT_EQ(play.PopupTitle(), c.title);
    EXPECT_EQ(play.Cash(), 599);
    EXPECT_EQ(play.Gems(), 59);
    EXPECT_EQ(play.Level(pip, "Engine"), 0);
    // Closed before the next case, so that the next title read belongs to the next tap.
    UIPopup::HideLastShown(true);
    play.game.StepFrames(2);
  }

  // With exactly the price the cash button is bright, and buying leaves nothing.
  play.SetCash(600);
  // The wallet changed while the engine was already chosen. Going to another part and back chooses
  // it afresh with 600 in the wallet before the opacity is read.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Tyres"));
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Engine"));
  EXPECT_FLOAT_EQ(opacity(kCashBuy), 1.0f);
  ASSERT_TRUE(play.Go(kCashBuy));
  EXPECT_EQ(play.Cash(), 0);
  EXPECT_EQ(play.Level(pip, "Engine"), 1);
}

// The dimming and the charge treat the fraction differently. 123.4 gems are more than the 123
// held, so the button is dim and has the refusal sound; the charge is the whole 123, so the
// purchase goes through and leaves 0.
TEST(GaragePlay, AGemPriceTruncatedBelowTheBalanceDimsTheButtonYetBuys) {
  GaragePlay play;
  play.BuyPip();
  CarData& pip = *play.Owned("Pip");
  // A first level of 1234 cash: 123.4 gems shown as 123, against a balance of 123.
  Managers::FindManager<UpgradesManager>()->upgradePricePerLevelMultiplier = 12.34f;
  // Leaves exactly the truncated price, the one balance at which the two rules disagree.
  ASSERT_TRUE(play.wallet().TrySpendPremiumCurrency(play.Gems() - 123));
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Tyres"));
  EXPECT_EQ(play.Text(std::string(kCashBuy) + "/Price"), "1234");
  EXPECT_EQ(play.Text(std::string(kGemsBuy) + "/Price"), "123");
  EXPECT_FLOAT_EQ(ui::FindNode(kGemsBuy)->parent()->GetComponent<CanvasGroup>()->alpha, 0.3f);
  EXPECT_EQ(ui::FindNode(kGemsBuy)->GetComponent<Button>()->clickSoundName, "not enough currency");
  ASSERT_TRUE(play.Go(kGemsBuy));
  EXPECT_EQ(play.Level(pip, "Tyres"), 1);
  EXPECT_EQ(play.Gems(), 0);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
}

TEST(GaragePlay, KeysAloneChooseAPartAndBuyItsLevel) {
  GaragePlay play;
  play.BuyPip();
  const int cash = play.Cash();
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  // Holds the key for one frame so that it counts as a single press, then waits half a second for
  // the screen to settle before the focus is read.
  const auto press = [&](Key key) {
    Input::Get().PressKey(key);
    play.game.StepFrames(1);
    Input::Get().ReleaseKey(key);
    play.game.StepSeconds(0.5);
  };
  // A focused button whose ring is hidden counts as none, because the player could not see where
  // the focus is.
  const auto focused = [] {
    Button* b = FocusNavigation::Get().focused();
    return b && FocusNavigation::Get().ringVisible() ? b->gameObject()->name : std::string("<none>");
  };
  // Two presses of Enter are needed to choose a part: the first brings up the ring on Engine, the
  // second presses the button under it.
  press(Key::Enter);
  EXPECT_EQ(focused(), "Engine") << "the ring starts on the first part";
  press(Key::Enter);
  // Compares pointers: the selected part must be the catalogue's own entry.
  EXPECT_EQ(CarVariables::Instance().selectedPart.Value(), CarCatalogue::Current().FindPart("Engine"));
  press(Key::Up);
  EXPECT_EQ(focused(), "UpgradeButton") << "up from the parts is the cash price";
  press(Key::Enter);
  EXPECT_EQ(play.Level(*play.Owned("Pip"), "Engine"), 1);
  EXPECT_EQ(play.Cash(), cash - 600);
}

TEST(GaragePlay, LockedAndTopLevelPartsOfferNoPurchase) {
  GaragePlay play;
  play.BuyPip();
  CarData& pip = *play.Owned("Pip");
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  // The turbo starts locked: a tap lets the engine go and leaves no part chosen.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Engine"));
  // The tap on a locked part still lands; what it must not do is leave a part selected.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Turbo"));
  EXPECT_EQ(CarVariables::Instance().selectedPart.Value(), nullptr);
  EXPECT_FALSE(play.Shown(kCashBuy));
  // The MaxLevel node holds more than one message: it reads SELECT A PART with nothing chosen and
  // MAX LEVEL at the top. Seeing it shown therefore does not mean that the part is fully upgraded.
  EXPECT_TRUE(play.Shown(std::string(kUpgrade) + "/MaxLevel"));
  EXPECT_FALSE(play.Shown(std::string(kUpgrade) + "/Parts/Engine/Name")) << "the engine was deselected";

  // The nitro goes to level 5: the last purchase takes the buy buttons away at once.
  ASSERT_TRUE(play.Go(std::string(kUpgrade) + "/Parts/Nitro"));
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/StatsPanel/NitroUpgrade"), "+0.09 s");
  // Taps directly with one frame between, so the screen has to keep up with quick purchases. All
  // five prices must fit in the 15000 cash left after the Pip, or the level check below fails.
  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(ui::Tap(kCashBuy)) << "level " << level;
    play.game.StepFrames(1);
  }
  EXPECT_EQ(play.Level(pip, "Nitro"), 5);
  EXPECT_FALSE(play.Shown(kCashBuy));
  EXPECT_EQ(play.Text(std::string(kUpgrade) + "/MaxLevel/Text"), "MAX LEVEL");
  // The button is no longer shown, so the tap finds nothing to land on and reports false.
  EXPECT_FALSE(ui::Tap(kCashBuy)) << "nothing left to buy";
  EXPECT_EQ(play.Level(pip, "Nitro"), 5);
  // The purchases were a frame apart, so the pips get half a second to reach their final colour.
  play.game.StepSeconds(0.5);
  for (int i = 0; i < 5; ++i) {
    // The markers count from 0, so level 5 lights Pip0 to Pip4. Inside this loop pip is a marker's
    // colour and hides the car of the same name.
    const glm::vec4 pip = ui::FindNode(std::string(kUpgrade) + "/Parts/Nitro/Pip" + std::to_string(i))->GetComponent<Shape>()->color;
    EXPECT_EQ(pip, glm::vec4(1, 1, 1, 1)) << "pip " << i << " is lit";
  }
}

// ---- The car market ----

TEST(GaragePlay, TheMarketSellsForCashAndGemsOnceEachAndRemembersWhatWasSold) {
  GaragePlay play;
  const int cash = play.Cash(), gems = play.Gems();
  ASSERT_EQ(cash, 17000) << "a new player";
  // Counts navigation events that mention the market anywhere in their JSON. They are read from
  // the game's data directory, so events written before a restart are still counted after it.
  const auto marketShowings = [&] {
    int n = 0;
    for (const auto& event : AnalyticsEvents(play.game.dataDir()))
      if (event.value("name", "") == "navigation" && event.dump().find("carmarket") != std::string::npos) ++n;
    return n;
  };
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  // Measured and not assumed, because one showing may write more than one event. The second
  // showing after the restart must then bring the total to exactly twice this.
  const int perShowing = marketShowings();
  EXPECT_GT(perShowing, 0) << "opening the market is a navigation event";
  ASSERT_NE(play.Card("Pip"), nullptr);
  EXPECT_EQ(play.Card("Pip")->carPriceText->text, "2000");
  EXPECT_FALSE(play.Card("Pip")->owned);

  // A double tap on the cash price buys the Pip once.
  CarMarketOfferButton* pipCard = play.Card("Pip");
  ASSERT_TRUE(ui::ClickNode(pipCard->buySoftButton->gameObject()));
  // The result is ignored: whether the second click lands does not matter, as long as it neither
  // charges nor adds a car. No frame passes between the two.
  ui::ClickNode(pipCard->buySoftButton->gameObject());
  play.game.StepFrames(2);
  EXPECT_EQ(play.Cash(), cash - 2000);
  EXPECT_EQ(play.Gems(), gems);
  EXPECT_EQ(play.inventory().Data().cars.size(), 1u);
  EXPECT_TRUE(pipCard->owned);
  EXPECT_TRUE(pipCard->ownedMarker->activeInHierarchy());
  EXPECT_FALSE(pipCard->buySoftButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(pipCard->magnifierParent->activeInHierarchy());
  EXPECT_FALSE(pipCard->detailsButton->interactable);
  // Pointer comparison: the bought car's own record is selected for both the race and the menu.
  EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value(), play.Owned("Pip"));
  EXPECT_EQ(CarVariables::Instance().selectedCarInMenu.Value(), play.Owned("Pip"));

  // The Brickhouse for its 35 gems, and the focus lost straight after the tap.
  ASSERT_TRUE(play.TapCard("Brickhouse", &CarMarketOfferButton::buyPremiumButton));
  // No frame is stepped after the tap, so the purchase must be complete within the tap itself for
  // the checks below to hold.
  play.game.Focus(false);
  EXPECT_EQ(play.Gems(), gems - 35);
  EXPECT_EQ(play.Cash(), cash - 2000) << "gems leave the cash alone";
  play.game.Focus(true);

  // After a restart both are owned, neither is offered, and the save kept the purchases once.
  play.Reboot();
  EXPECT_EQ(play.Cash(), cash - 2000);
  EXPECT_EQ(play.Gems(), gems - 35);
  ASSERT_EQ(play.inventory().Data().cars.size(), 2u);
  // The sales are kept in the order they were made, each car once despite the double tap.
  EXPECT_EQ(play.market().Data().carsSold, (std::vector<std::string>{"Pip", "Brickhouse"}));
  for (const auto& offer : play.market().availableOffers) EXPECT_NE(offer->carAssetKey, "Pip");
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  EXPECT_EQ(marketShowings(), 2 * perShowing) << "once per showing";
  // The cards are found again by name, as the restart built the menus anew.
  ASSERT_NE(play.Card("Brickhouse"), nullptr);
  EXPECT_TRUE(play.Card("Brickhouse")->owned);
  EXPECT_TRUE(play.Card("Pip")->ownedMarker->activeInHierarchy());
  EXPECT_EQ(play.Card("Pip")->carData, play.Owned("Pip")) << "the card shows the player's own car";
}

TEST(GaragePlay, ACardBoundAgainAndAgainPulsesItsMagnifierOnce) {
  GaragePlay play;
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  CarMarketOfferButton* card = play.Card("Vesper");
  ASSERT_NE(card, nullptr);
  for (int i = 0; i < 4; ++i) card->Show(card->carData);  // as the list rebinds a card scrolled back and forth
  play.game.StepFrames(2);
  // Killing returns how many tweens the card had. One is left after the list's own binding and
  // four more calls of Show, so repeated binding does not pile up pulses.
  EXPECT_EQ(Tweens::KillTweensOf(card), 1);
}

TEST(GaragePlay, AnOffersDetailsStepThroughTheOffersAndBuyOrOpenThePopup) {
  GaragePlay play;
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  ASSERT_TRUE(play.TapCard("Vesper", &CarMarketOfferButton::detailsButton));
  // TapCard steps nothing, so the details view gets its opening time here.
  play.game.StepSeconds(0.6);
  const std::string details = "MenuCanvas/Safe/CarOfferDetails";
  ASSERT_TRUE(play.ViewUp(details));
  EXPECT_TRUE(play.Shown(details + "/Showroom"));
  EXPECT_EQ(play.Text(details + "/CarName"), "Vesper");
  EXPECT_EQ(play.Text(details + "/BuySoftButton/Price"), "6000");
  EXPECT_EQ(play.Text(details + "/BuyPremiumButton/Price"), "60");

  // Left twice reaches the first offer and once more wraps to the last; right comes back.
  ASSERT_TRUE(play.Go(details + "/LeftArrow"));
  ASSERT_TRUE(play.Go(details + "/LeftArrow"));
  EXPECT_EQ(play.Text(details + "/CarName"), "Pip");
  EXPECT_EQ(play.Text(details + "/BuySoftButton/Price"), "2000") << "the prices follow the car";
  ASSERT_TRUE(play.Go(details + "/LeftArrow"));
  // The last offer is taken from the market and not by name, so adding cars to the content does
  // not break the wrap check.
  EXPECT_EQ(play.Text(details + "/CarName"), play.market().availableOffers.back()->carAssetKey);
  ASSERT_TRUE(play.Go(details + "/RightArrow"));
  EXPECT_EQ(play.Text(details + "/CarName"), "Pip");
  ASSERT_TRUE(play.Go(details + "/RightArrow"));
  ASSERT_TRUE(play.Go(details + "/RightArrow"));
  EXPECT_EQ(play.Text(details + "/CarName"), "Vesper");

  // 60 gems are more than 59: the popup, and nothing bought.
  ASSERT_TRUE(play.wallet().TrySpendPremiumCurrency(play.Gems() - 59));
  const int cash = play.Cash();
  ASSERT_TRUE(play.Go(details + "/BuyPremiumButton"));
  EXPECT_EQ(play.PopupTitle(), "NOT ENOUGH GEMS");
  EXPECT_EQ(play.Gems(), 59);
  // No car is bought earlier in this test, so both lists must still be empty, not merely
  // unchanged.
  EXPECT_TRUE(play.market().Data().carsSold.empty());
  EXPECT_TRUE(play.inventory().Data().cars.empty());
  // The popup is closed first, so that the cash purchase starts from the details view alone.
  UIPopup::HideLastShown(true);
  play.game.StepFrames(2);

  // For cash, with a double tap: bought once, and back to the list with the card owned.
  ASSERT_TRUE(ui::Tap(details + "/BuySoftButton"));
  // The second tap may land or miss; neither way may it charge again, add a second car or open a
  // popup.
  ui::Tap(details + "/BuySoftButton");
  play.game.StepSeconds(0.6);
  EXPECT_EQ(play.Cash(), cash - 6000);
  EXPECT_EQ(play.Gems(), 59);
  EXPECT_EQ(play.inventory().Data().cars.size(), 1u);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_FALSE(play.ViewUp(details));
  EXPECT_FALSE(play.Shown(details + "/Showroom"));
  ASSERT_TRUE(play.ViewUp("MenuCanvas/Safe/CarMarket"));
  ASSERT_NE(play.Card("Vesper"), nullptr);
  EXPECT_TRUE(play.Card("Vesper")->owned);
}

TEST(GaragePlay, ASoldCarTheMarketNoLongerListsIsKeptInTheSaveAndReported) {
  // Declared before the game that uses the directory, so it is destroyed after it.
  TempDir profile;
  {
    // The inner scope closes this store before the game opens the same file.
    PreferenceStore store(profile.File("prefs.json"));
    store.SetString("CarMarket", R"({"carsSold":["Pip","Phantom"]})");
    ASSERT_TRUE(store.Save());
  }
  // Starts before the game is built, because the warning comes during start-up.
  LogCapture log;
  GameOptions options;
  options.dataDir = profile.path();
  GaragePlay play(options);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Phantom"), 1);
  // The name the market does not know is still in the list after loading, in its old place.
  EXPECT_EQ(play.market().Data().carsSold, (std::vector<std::string>{"Pip", "Phantom"}));
  ASSERT_TRUE(play.Go("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  ASSERT_NE(play.Card("Pip"), nullptr);
  EXPECT_TRUE(play.Card("Pip")->owned) << "sold, though no Pip is in the garage";
  // Losing the focus makes the game write its state, so the check below reads what was saved and
  // not merely what was loaded.
  play.game.Focus(false);
  EXPECT_NE(PreferenceStore::Current().GetString("CarMarket", "").find("Phantom"), std::string::npos);
}

}  // namespace
}  // namespace td::test
