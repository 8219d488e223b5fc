// The bet races played headless through the real scenes: the mode card, the three slots and the
// stake slider, a bet won, drawn and lost with what each pays, the beaten driver's countdown and
// the gem skip, no restart from the result screen, and the stake surviving a process that ends
// mid-race (a new process on the data a kill leaves behind settles the bet once). The saved
// record's JSON is checked after each.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/app/commands/sim_driver.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/garage/main_store_view.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/bets/opponent_driver_selection_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/game_manager.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_manager.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kView = "MenuCanvas/Safe/OpponentDriverSelection/";

std::string Slot(int slot) { return kView + "Slots/Slot" + std::to_string(slot + 1) + "/"; }

std::string Text(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  Label* label = node ? node->GetComponent<Label>() : nullptr;
  return label ? label->text : "<no label at " + path + ">";
}

bool Shown(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  return node && node->activeInHierarchy();
}

// A fresh process starts with no race; tests in one process share the race state.
void FreshRaceState() {
  RaceManager::currentRaceData.reset();
  RaceManager::raceStats = {};
  RaceManager::raceType.clear();
  RaceManager::raceStarted = false;
  RaceManager::isLocalPlayerWinner = false;
  RaceManager::racesFromLastRollover = 0;
}

// A player who has beaten Alex (bets are open) with a car in the menus and 3000 cash.
class BetPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshRaceState();
    game = std::make_unique<GameHarness>();
    Prepare("Wraith", true);
  }
  void TearDown() override {
    if (game) game->Quit();
  }

  std::unique_ptr<GameHarness> game;
  Subscription seat;

  // The city's best car at its top upgrades wins every bet; a stock car is for the races that are not won.
  void Prepare(const std::string& carName, bool topUpgrades) {
    game->StepSeconds(1.0);
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar(carName));
    const std::map<std::string, int> top = {{"Engine", 10}, {"Turbo", 8}, {"Gearbox", 6},
                                            {"Tyres", 10}, {"Chassis", 5}, {"Nitro", 5}};
    if (topUpgrades)
      for (UpgradeData& upgrade : car->upgrades) upgrade.upgradeLevel = top.at(upgrade.upgradeKey);
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    Managers::FindManager<ProgressManager>()->Data().bettingUnlocked = true;
    Purse().softCurrency->SetValue(3000);
  }
  void SeatBot(const std::string& skill) {
    seat = game->engine().scenes.sceneLoaded.Subscribe([skill](Scene& scene, LoadSceneMode) {
      if (scene.name == "Gameplay") GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named(skill);
    });
  }

  BettingManager& Bets() { return *Managers::FindManager<BettingManager>(); }
  Wallet& Purse() { return *Managers::FindManager<Wallet>(); }
  EnergyManager& Energy() { return *Managers::FindManager<EnergyManager>(); }
  OpponentDriverSelectionView& View() { return *ui::FindNode(kView)->GetComponent<OpponentDriverSelectionView>(); }
  DriverPanel& Panel(int slot) { return *View().driverPanels[static_cast<size_t>(slot)]; }
  Slider& BetSlider(int slot) { return *ui::FindNode(Slot(slot) + "Details/BetSlider")->GetComponent<Slider>(); }
  void Settle() { game->StepSeconds(0.8); }

  bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) game->StepFrames(1);
    return condition();
  }
  bool InMenus() {
    Scene* active = game->engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }
  json Record() {
    game->Focus(false);
    return json::parse(PreferenceStore::Current().GetString("BettingManager", "{}"));
  }

  void OpenBets() {
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
    Settle();
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/BET RACE"));
    Settle();
    ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "BET RACE");
  }
  // Expands the slot and moves the stake one step down from its middle; returns the stake.
  int SetStake(int slot) {
    EXPECT_TRUE(ui::Tap(Slot(slot) + "Header/ExpandButton"));
    Settle();
    EXPECT_TRUE(ui::Tap(Slot(slot) + "Details/StakeDown"));
    game->StepFrames(2);
    return Panel(slot).currentBet();
  }
  // Starts the race from the expanded slot and waits for the race scene.
  void Race() {
    ASSERT_TRUE(ui::Tap(kView + "RaceControls/StartRaceButton"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() != nullptr; }, 60));
    ASSERT_EQ(RaceManager::raceType, "BET RACE");
  }
  // Waits for the result screen in the menus and its buttons.
  RaceResultView& AwaitResult() {
    EXPECT_TRUE(StepUntil([&] { return InMenus() && Result(); }, 60 * 150));
    EXPECT_TRUE(StepUntil([&] { return Result() && Result()->greenButtonParent->activeInHierarchy(); }, 60 * 30));
    return *Result();
  }
  // The store came up on that tab; back to the bets, as the player goes back.
  void ExpectStoreOn(StoreTab tab) {
    Settle();
    EXPECT_EQ(NavigationController::Find("MainMenu")->activeNode(), "STORE");
    if (GameObject* store = ui::FindNode("MenuCanvas/Safe/MainStore"))
      EXPECT_EQ(store->GetComponent<MainStoreView>()->GetCurrentTab(), static_cast<int>(tab));
    else
      ADD_FAILURE() << "no store view";
    Messages::SendGameEvent("ShowBetting");
    Settle();
  }
  void Collect(RaceResultView& result) {
    ASSERT_TRUE(ui::ClickNode(result.gameObject()->Find("GreenButtonParent/GreenButton")));
    Settle();
  }
};

TEST_F(BetPlay, TheSlotsAndTheStakeSliderAsAPlayerFindsThem) {
  OpenBets();
  int betNavigation = 0;
  for (const auto& e : EventsNamed(game->dataDir(), "navigation")) betNavigation += e["params"]["af_value"] == "bet-race";
  EXPECT_EQ(betNavigation, 1) << "the view tells the analytics it was opened";
  EXPECT_EQ(Text(Slot(0) + "Header/DriverName"), "Dizzy Dana");
  EXPECT_EQ(Text(Slot(1) + "Header/DriverName"), "Slowpoke Sam");
  EXPECT_EQ(Text(Slot(2) + "Header/DriverName"), "Hank Holloway");
  EXPECT_FALSE(Shown(kView + "RaceControls"));
  EXPECT_FALSE(Shown(kView + "Lock"));

  // 3000 cash against a driver who takes at most 1000: 1 to 1000, starting at 500, a win pays 1000.
  ASSERT_TRUE(ui::Tap(Slot(0) + "Header/ExpandButton"));
  Settle();
  EXPECT_EQ(BetSlider(0).minValue, 1);
  EXPECT_EQ(BetSlider(0).maxValue, 1000);
  EXPECT_EQ(Text(Slot(0) + "Details/BetValue"), "500");
  EXPECT_EQ(Text(Slot(0) + "Details/RewardValue"), "1000");
  EXPECT_EQ(Text(Slot(0) + "Details/Distance1/Label"), "1/4 mile");
  EXPECT_NE(Panel(0).distanceImages[0]->color, Panel(0).distanceImages[1]->color) << "Dana races a quarter mile";
  EXPECT_FALSE(Shown(Slot(1)));
  EXPECT_FALSE(Shown(Slot(2)));
  EXPECT_TRUE(Panel(0).HintPlaying()) << "a player who has not won a bet yet is shown the slider";
  EXPECT_TRUE(Shown(kView + "RaceControls/StartRaceButton/SetBet"));
  EXPECT_FALSE(Shown(kView + "RaceControls/StartRaceButton/Play"));
  EXPECT_FALSE(View().startRaceButton->interactable);

  ASSERT_TRUE(ui::Tap(Slot(0) + "Details/StakeUp"));
  game->StepFrames(2);
  EXPECT_EQ(Text(Slot(0) + "Details/BetValue"), "600");
  EXPECT_EQ(Text(Slot(0) + "Details/RewardValue"), "1200");
  EXPECT_FALSE(Panel(0).HintPlaying());
  EXPECT_TRUE(Shown(kView + "RaceControls/StartRaceButton/Play"));
  EXPECT_TRUE(View().startRaceButton->interactable);

  // Collapsing shows all three again and takes the race controls away.
  ASSERT_TRUE(ui::Tap(Slot(0) + "Header/ExpandButton"));
  Settle();
  EXPECT_TRUE(Shown(Slot(1)) && Shown(Slot(2)));
  EXPECT_FALSE(Shown(kView + "RaceControls"));

  // 1500 cash against a driver who takes 5000: 1 to 1500, starting at 750.
  Bets().orderedOpponentsLists[1].opponentList[0]->maxBet = 5000;
  Purse().softCurrency->SetValue(1500);
  Messages::SendGameEvent("ShowMainMenu");
  Settle();
  Messages::SendGameEvent("ShowBetting");
  Settle();
  ASSERT_TRUE(ui::Tap(Slot(1) + "Header/ExpandButton"));
  Settle();
  EXPECT_EQ(BetSlider(1).maxValue, 1500);
  EXPECT_EQ(Text(Slot(1) + "Details/BetValue"), "750");

  // Out of energy: RACE opens the store and takes no stake.
  Energy().Data().energy = 0;
  ASSERT_TRUE(ui::Tap(Slot(1) + "Details/StakeUp"));
  game->StepFrames(2);
  EXPECT_NE(View().raceImages[0]->color, View().activeRaceButtonColor) << "grey without the energy";
  ASSERT_TRUE(ui::Tap(kView + "RaceControls/StartRaceButton"));
  ExpectStoreOn(StoreTab::Energy);
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(Purse().softCurrency->Value(), 1500);
  EXPECT_FALSE(Bets().HasOpenBet());

  // A player with two bets won is no longer shown how the slider moves.
  Bets().Data().racesWon = 2;
  ASSERT_TRUE(ui::Tap(Slot(2) + "Header/ExpandButton"));
  Settle();
  EXPECT_FALSE(Panel(2).HintPlaying());

  // Under the least balance the lock covers the slots; its button leads to the store.
  Purse().softCurrency->SetValue(999);
  Messages::SendGameEvent("ShowMainMenu");
  Settle();
  Messages::SendGameEvent("ShowBetting");
  Settle();
  EXPECT_TRUE(Shown(kView + "Lock"));
  EXPECT_EQ(Text(kView + "Lock/Text"), "You need at least 1000 cash to place a bet");
  ASSERT_TRUE(ui::Tap(kView + "Lock/RefreshButton"));
  ExpectStoreOn(StoreTab::Cash);
}

TEST_F(BetPlay, AWonBetPaysTwiceTheStakeAndTheBeatenDriverComesBackAfterTheWaitOrForGems) {
  SeatBot("perfect");
  OpenBets();
  const int stake = SetStake(0);
  ASSERT_EQ(stake, 400);
  const int energy = Energy().Data().energy;
  Race();
  // The stake is gone and saved with the open bet before the race runs.
  EXPECT_EQ(Purse().softCurrency->Value(), 2600);
  EXPECT_EQ(Energy().Data().energy, energy - 1);
  const json staked = json::parse(PreferenceStore::Current().GetString("BettingManager", "{}"));
  EXPECT_EQ(staked["openBet"], json::parse(R"({"panelIndex":0,"stake":400,"outcome":0,"driverLocked":false})"));
  EXPECT_EQ(json::parse(PreferenceStore::Current().GetString("Wallet", "{}"))["softCurrencyValue"], 2600);
  // The game loses the focus mid-race and saves: the same bet, the same balance.
  game->StepSeconds(2);
  game->Focus(false);
  game->Focus(true);
  EXPECT_EQ(json::parse(PreferenceStore::Current().GetString("BettingManager", "{}"))["openBet"], staked["openBet"]);
  EXPECT_EQ(json::parse(PreferenceStore::Current().GetString("Wallet", "{}"))["softCurrencyValue"], 2600);

  RaceResultView& result = AwaitResult();
  ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(result.raceTypeCashBarLabel->text, "BET REWARD");
  EXPECT_EQ(result.coinsForRace, 800);
  EXPECT_FALSE(result.redButtonParent->activeSelf()) << "a bet race is never raced again from the result screen";
  const int paid = result.coinsToAdd;
  Collect(result);
  EXPECT_EQ(Purse().softCurrency->Value(), 2600 + paid);
  EXPECT_GE(paid, 800);

  // Dana waits 15 minutes; the record says so, and the stake is settled.
  const json record = Record();
  EXPECT_EQ(record["racesWon"], 1);
  EXPECT_EQ(record["openBet"]["panelIndex"], -1);
  EXPECT_EQ(record["bettingPanelsData"][0]["isActive"], false);
  EXPECT_EQ(record["bettingPanelsData"][0]["defeatedDrivers"], 1);
  EXPECT_LT(record["bettingPanelsData"][0]["unlockDateTimeBinary"].get<int64_t>(), 0) << "a local date-time value";
  EXPECT_EQ(record["bettingPanelsData"][1], json::parse(R"({"isActive":true,"unlockDateTimeBinary":0,"driverId":0,"defeatedDrivers":0})"));

  ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "BET RACE");
  EXPECT_TRUE(Shown(Slot(0) + "Header/Unavailable"));
  EXPECT_FALSE(Shown(Slot(0) + "Header/Available"));
  EXPECT_FALSE(Shown(Slot(0) + "Header/ExpandButton")) << "no bets on a beaten driver";
  EXPECT_EQ(Text(Slot(0) + "Header/Unavailable/Countdown"), "14:5" + Text(Slot(0) + "Header/Unavailable/Countdown").substr(4));
  game->StepSeconds(60);
  const std::string later = Text(Slot(0) + "Header/Unavailable/Countdown");
  EXPECT_EQ(later.substr(0, 3), "13:") << later;

  // Short of gems the skip opens the store and the slot keeps waiting; with them Rusty comes now.
  Purse().premiumCurrency->SetValue(4);
  ASSERT_TRUE(ui::Tap(Slot(0) + "Header/Unavailable/SpeedUpButton"));
  ExpectStoreOn(StoreTab::Gems);
  EXPECT_TRUE(Shown(Slot(0) + "Header/Unavailable"));
  Purse().premiumCurrency->SetValue(12);
  ASSERT_TRUE(ui::Tap(Slot(0) + "Header/Unavailable/SpeedUpButton"));
  game->StepFrames(2);
  EXPECT_EQ(Purse().premiumCurrency->Value(), 7);
  EXPECT_TRUE(Shown(Slot(0) + "Header/Available"));
  EXPECT_TRUE(Shown(Slot(0) + "Header/ExpandButton"));
  EXPECT_EQ(Text(Slot(0) + "Header/DriverName"), "Rusty Reyes");
  EXPECT_EQ(Record()["bettingPanelsData"][0]["driverId"], 1);
}

TEST_F(BetPlay, ABeatenDriversWaitRunsOutWithTheClockEvenWhileTheGameIsClosed) {
  Bets().LockDriver(2);
  OpenBets();
  // Opening the view took 1.6 s of the 15 minutes.
  EXPECT_EQ(Text(Slot(2) + "Header/Unavailable/Countdown"), "14:58");
  // The device clock put back an hour: the wait neither grows nor stops.
  game->clock().AdvanceWall(-3600);
  game->StepSeconds(30);
  EXPECT_EQ(Text(Slot(2) + "Header/Unavailable/Countdown"), "14:28");
  // Closed for about ten minutes: the next game's clock starts where the first one started, 32.6 s
  // before the bet clock's saved reading, and moves 640 s on while the game is not running.
  game->Reboot();
  game->clock().AdvanceWall(640);
  game->StepSeconds(1.0);
  OpenBets();
  EXPECT_EQ(Text(Slot(2) + "Header/Unavailable/Countdown"), "04:18") << "901 s from the lock, 642.6 s on";
  game->clock().AdvanceWall(300);
  game->StepFrames(2);
  EXPECT_TRUE(Shown(Slot(2) + "Header/Available"));
  EXPECT_EQ(Text(Slot(2) + "Header/DriverName"), "Lena Park");
}

TEST_F(BetPlay, ALostBetKeepsTheStakeAndOffersNoRestart) {
  OpenBets();
  const int stake = SetStake(1);
  Race();
  // Two presses before "GO!": a false start, and the race is lost.
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->phase == RacePhase::Countdown; }, 600));
  for (int press = 0; press < 2; ++press) {
    Input::Get().PressKey(Key::Up);
    game->StepFrames(3);
    Input::Get().ReleaseKey(Key::Up);
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->phase == RacePhase::Countdown || GameManager::Instance()->playerFalstarted; }, 600));
  }
  RaceResultView& result = AwaitResult();
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(result.coinsForRace, 0);
  EXPECT_FALSE(result.showRestartButton);
  EXPECT_FALSE(result.redButtonParent->activeSelf());
  const int paid = result.coinsToAdd;
  Collect(result);
  EXPECT_EQ(Purse().softCurrency->Value(), 3000 - stake + paid);
  EXPECT_LT(paid, stake);
  const json record = Record();
  EXPECT_EQ(record["racesWon"], 0);
  EXPECT_EQ(record["openBet"]["panelIndex"], -1);
  EXPECT_EQ(record["bettingPanelsData"][1]["isActive"], true);
  EXPECT_EQ(record["bettingPanelsData"][1]["defeatedDrivers"], 0);
}

// Both cars on their roofs: the rival, fated to roll over, goes first; the player then holds the
// gas through a gear until the nose lifts past the take-off angle.
TEST_F(BetPlay, ADrawnBetReturnsTheStake) {
  game->Quit();
  game.reset();
  FreshRaceState();
  game = std::make_unique<GameHarness>();
  Prepare("Pip", false);
  Opponent rival = *OpponentCatalogue::Current().Find("Toni Blaze");
  rival.opponentRolloverChance = 1;
  BettingRaceData& dana = *Bets().orderedOpponentsLists[0].opponentList[0];
  dana.opponent = &rival;
  dana.raceLength = 1000;
  RaceManager::racesFromLastRollover = 5;
  SeatBot("perfect");
  OpenBets();
  const int stake = SetStake(0);
  Race();
  ASSERT_TRUE(StepUntil([] { return RaceManager::raceStats.opponentRollovered; }, 60 * 60));
  ASSERT_FALSE(RaceManager::raceStats.playerRollovered);
  for (SimDriver* bot : FindObjectsOfType<SimDriver>()) Destroy(bot->gameObject());
  Input::Get().PressKey(Key::Up);
  ASSERT_TRUE(StepUntil([] { return RaceManager::raceStats.playerRollovered; }, 60 * 30));
  Input::Get().ReleaseKey(Key::Up);

  RaceResultView& result = AwaitResult();
  EXPECT_TRUE(result.isDraw);
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(result.coinsForRace, 0);
  EXPECT_EQ(result.betReturnRewardCashBar->cashValueLabel->text, std::to_string(stake));
  const int paid = result.coinsToAdd;
  EXPECT_GE(paid, stake);
  Collect(result);
  EXPECT_EQ(Purse().softCurrency->Value(), 3000 - stake + paid);
  const json record = Record();
  EXPECT_EQ(record["openBet"]["panelIndex"], -1);
  EXPECT_EQ(record["bettingPanelsData"][0]["isActive"], true) << "a draw beats nobody";
}

// What a kill leaves on disk is the last save; a new process booted on it must settle the bet once.
class BetKill : public BetPlay {
 protected:
  // Copies the data directory as it stands (the saves so far) and ends this game; the next game
  // boots on the copy with a fresh race state, as a new process would.
  void KillAndStartAgain() {
    const TempDir& left = *copies.emplace_back(std::make_unique<TempDir>());
    fs::copy(game->dataDir(), left.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(left.File("prefs.json.lock"));
    game->Quit();
    game.reset();
    FreshRaceState();
    GameOptions options;
    options.dataDir = left.path();
    game = std::make_unique<GameHarness>(options);
    game->StepSeconds(1.0);
  }
  std::vector<std::unique_ptr<TempDir>> copies;
};

TEST_F(BetKill, AKillMidRaceKeepsTheStakeOnceAndAKillBeforeCollectingAWinPaysItOnce) {
  SeatBot("perfect");
  OpenBets();
  const int stake = SetStake(0);
  Race();
  game->StepSeconds(3);
  {
    LogCapture log;
    KillAndStartAgain();
    EXPECT_EQ(log.Count(LogLevel::Warning, "BettingManager: the last bet race ended before its result; its stake of " +
                                               std::to_string(stake) + " is kept"),
              1);
  }
  EXPECT_EQ(Purse().softCurrency->Value(), 3000 - stake);
  EXPECT_FALSE(Bets().HasOpenBet());
  EXPECT_EQ(FindObjectOfType<RaceResultView>(), nullptr);
  game->Reboot();
  game->StepSeconds(1.0);
  EXPECT_EQ(Purse().softCurrency->Value(), 3000 - stake) << "settled once";

  // A won race whose result screen was never collected: the outcome was saved as it was decided.
  SeatBot("perfect");
  OpenBets();
  const int second = SetStake(0);
  Race();
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->phase == RacePhase::Result; }, 60 * 120));
  ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
  const int before = 3000 - stake - second;
  EXPECT_EQ(json::parse(PreferenceStore::Current().GetString("BettingManager", "{}"))["openBet"]["outcome"], 1);
  KillAndStartAgain();
  EXPECT_EQ(Purse().softCurrency->Value(), before + 2 * second);
  EXPECT_EQ(Bets().Data().racesWon, 1);
  EXPECT_EQ(Bets().GetBettingPanelsData()[0].defeatedDrivers, 1);
  EXPECT_FALSE(Bets().GetBettingPanelsData()[0].isActive);
  game->Reboot();
  game->StepSeconds(1.0);
  EXPECT_EQ(Purse().softCurrency->Value(), before + 2 * second);
  EXPECT_EQ(Bets().GetBettingPanelsData()[0].defeatedDrivers, 1);
}

}  // namespace
}  // namespace td::test
