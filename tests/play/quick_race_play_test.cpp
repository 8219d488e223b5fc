// The quick race played headless through the real scenes, the way a player does it: the draw in the
// menus, the race with the bot at the pedals, the result screen's tally and collecting, restarts
// with and without energy, and the Details page's time slip.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/app/commands/sim_driver.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/rewards_manager.h"
#include "game/data/wallet.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/modes/result/result_mode_links.h"
#include "game/modes/result/time_slip_page.h"
#include "game/race/game_manager.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_manager.h"
#include "game/race/race_trace.h"
#include "game/data/upgrades_manager.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/fresh_race_state.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// A player with a Pip in the menus.
class QuickRacePlay {
 public:
  // Boots the game, steps it into the menus and only then hands over the car, because GiveCar
  // looks up the inventory manager of the running game. Every test therefore starts in the menus
  // with a car already selected.
  explicit QuickRacePlay(GameOptions options = {}) : game(std::move(options)) {
    game.StepSeconds(1.0);  // the start-up scene hands over to the menus
    GiveCar();
  }
  // The destructor body runs before any member is destroyed, so the game quits while the bot's
  // subscription and the fresh state still exist.
  ~QuickRacePlay() { game.Quit(); }

  // Declared before the harness on purpose: members are built in order and destroyed in reverse,
  // so this state is set up before the game boots and outlives it.
  FreshRaceState fresh;
  GameHarness game;

  // The car is copy-constructed from the catalogue entry, so a test that upgrades it works on the
  // player's own object. The inventory and the race selection are handed the same pointer.
  void GiveCar() {
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Pip"));
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
  }

  // The condition is tested before each step, so one that already holds costs no frame. The
  // default limit of 3600 frames is one minute at 60 frames a second.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      game.StepFrames(1);
    }
    // One last look after the final step: with maxFrames 10 there are 10 steps and 11 checks, so a
    // state reached in the tenth frame still counts.
    return condition();
  }

  // Looked up afresh on each call rather than stored, since a scene change can replace the view.
  QuickRaceView* View() { return FindObjectOfType<QuickRaceView>(); }

  // Opens the quick race menu and draws a rival, until the race button can be pressed.
  bool Draw() {
    // Each tap goes by the node's path and ends the draw with false if it fails. The time stepped
    // in between lets the next panel come up before it is tapped.
    if (!ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton")) return false;
    game.StepSeconds(0.6);
    if (!ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE")) return false;
    game.StepSeconds(0.6);
    bool complete = false;
    // Subscribed before the tap so that a completion sent at once is not missed. It is declared
    // after the flag it writes to, and so is destroyed before it.
    Subscription s = View()->DrawComplete.Subscribe([&] { complete = true; });
    if (!ui::Tap("MenuCanvas/Safe/QuickRace/Stage/Draw/DrawButtonParent/DrawButton")) return false;
    return StepUntil([&] { return complete; }, 60 * 20);
  }

  // Call this before the race scene loads, because the driver is created in the scene-loaded
  // callback. The skill is captured by value since that callback runs long after the argument is
  // gone, and the name must be one that DriverSkill knows, as the lookup is dereferenced.
  void SeatBot(const std::string& skill) {
    botSeat = game.engine().scenes.sceneLoaded.Subscribe([skill](Scene& scene, LoadSceneMode) {
      if (scene.name == "Gameplay") GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named(skill);
    });
  }

  // The existence of a GameManager is the sign of being in the race scene; it says nothing about
  // whether the race has started.
  bool InRace() { return GameManager::Instance() != nullptr; }
  // Goes by the build index, where 1 is the menus, and answers false while no scene is active.
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }

  // Races the drawn rival to the menus; true when the result screen is up.
  bool RaceToResult() {
    // This first wait is needed: right after the tap the menus are still the active scene, so
    // waiting for the menus alone would succeed before any race was run.
    if (!StepUntil([&] { return InRace(); }, 30)) return false;
    if (!StepUntil([&] { return InMenus(); }, 60 * 120)) return false;
    return StepUntil([&] { return Result() != nullptr; }, 10);
  }

  // Gives the view only while its popup is up; a view that exists but is hidden counts as no
  // result. A non-null return thus means the screen is showing.
  RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }

  // Until the tally has counted everything and offered its buttons.
  bool ToButtons() {
    // Result is asked again in each frame and checked for null first, so the wait may begin before
    // the popup is visible.
    return StepUntil([&] { return Result() && Result()->greenButtonParent->activeInHierarchy(); }, 60 * 30);
  }

  // The path is relative to the result view's own node, unlike the full canvas paths given to
  // ui::Tap. The result screen must be up and the path must lead to a node with a Label.
  std::string ResultText(const char* path) {
    return Result()->gameObject()->Find(path)->GetComponent<Label>()->text;
  }

  // Needs the result screen up, like ResultText. Tests that tap twice ignore the second return
  // value, because only the effect on money or energy matters there.
  bool TapResult(const char* path) {
    return ui::ClickNode(Result()->gameObject()->Find(path));
  }

  // Reads the wallet at the moment of the call, so tests keep an earlier value and compare
  // differences instead of fixed balances.
  int Cash() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).Value(); }
  int Gems() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Premium).Value(); }
  int Energy() { return Managers::FindManager<EnergyManager>()->Data().energy; }

 private:
  // Keeps the scene-loaded callback for as long as the fixture lives, so a driver is seated in
  // each later load of the race scene too.
  Subscription botSeat;
};

// ---- The draw ----

TEST(QuickRacePlay, TheDrawShowsARivalNearTheCarAndTheRaceButtonSpendsEnergyOnce) {
  QuickRacePlay play;
  QuickRaceView& view = *play.View();
  ASSERT_TRUE(play.Draw());
  ASSERT_TRUE(view.randomOpponentRaceData);
  // Once the race scene has loaded, this reference serves only for its address, in the comparison
  // with the current race.
  const QuickRaceData& drawn = *view.randomOpponentRaceData;
  const int score = CarVariables::Instance().selectedCarForRace.Value()->GetScore();
  const int rivalScore = drawn.opponent->GetCarData()->GetScore();
  // The window is lopsided: a car scoring 400 may meet rivals from 300 to 550.
  EXPECT_GE(rivalScore, score - 100);
  EXPECT_LE(rivalScore, score + 150);
  EXPECT_EQ(view.opponentName->text, drawn.opponent->opponentName);
  EXPECT_EQ(view.carScore->text, std::to_string(rivalScore));
  EXPECT_EQ(view.raceLengthText->text, RaceLengthLabel(drawn.raceLength));
  EXPECT_EQ(view.rewardsText->text, std::to_string(drawn.cashReward));
  EXPECT_TRUE(view.raceButton->interactable);

  const int energy = play.Energy();
  // Two taps in the same frame, as a double tap lands.
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton");
  // Checked before any frame is stepped, so the cost must be taken in the tap itself. Starting
  // from 5, the two taps must leave 4 and not 3.
  EXPECT_EQ(play.Energy(), energy - 1);
  EXPECT_TRUE(play.StepUntil([&] { return play.InRace(); }, 30));
  EXPECT_EQ(RaceManager::raceType, "QUICK RACE");
  // Compares addresses: the race that starts is the very object that was drawn, not an equal copy.
  EXPECT_EQ(RaceManager::currentRaceData.get(), &drawn);
  // Repeated after the scene change, to show that entering the race charges nothing more.
  EXPECT_EQ(play.Energy(), energy - 1);
}

TEST(QuickRacePlay, WithoutEnergyTheRaceButtonOpensTheStoreAndRacesNothing) {
  QuickRacePlay play;
  ASSERT_TRUE(play.Draw());
  // Emptied after the draw and directly in the manager's data, so the race button is the first
  // thing to meet the empty store of energy.
  Managers::FindManager<EnergyManager>()->Data().energy = 0;
  std::vector<std::string> messages;
  Subscription s = Messages::OnMessage().Subscribe([&](const UIMessage& m) { messages.push_back(m.name); });
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  play.game.StepFrames(5);
  EXPECT_EQ(play.Energy(), 0);
  EXPECT_FALSE(play.InRace());
  // Looks for the name anywhere in the list, since other messages may be sent during the same
  // frames.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "GoToStore"), messages.end());
}

// ---- The result screen ----

// The tally's total as the bonus rules make it, from what the race recorded: the race reward is paid
// for a win, the mode's own reward on top.
int ExpectedCash(int raceReward, int modeReward = 0) {
  // Reads the static statistics of the last race, so it must be called after that race and before
  // another one replaces them.
  const RewardsManager& rewards = *Managers::FindManager<RewardsManager>();
  const RaceStats& s = RaceManager::raceStats;
  // As an example, take a shift bonus of 10, a nitro bonus of 20 and a race reward of 100. Three
  // perfect shifts with nitro used and no perfect start make 30 + 20 + 100 = 150 for a win, and 50
  // for a loss.
  int cash = s.perfectShifts * rewards.perfectShiftBonus + modeReward;
  // Paid once however much nitro was used, unlike the shift bonus, which is multiplied by its
  // count.
  if (s.usedNitro > 0) cash += rewards.nitroBonus;
  if (RaceManager::isLocalPlayerWinner) cash += raceReward;
  if (s.startType == StartType::Perfect) cash += rewards.perfectStartBonus;
  return cash;
}

TEST(QuickRacePlay, AWinPaysTheTallyOnceAndItIsSavedAfterAFocusLoss) {
  QuickRacePlay play;
  ASSERT_TRUE(play.Draw());
  // Still read after the race. The race manager's current race shares ownership of this same
  // object, which keeps it alive through the scene changes.
  const QuickRaceData& race = *play.View()->randomOpponentRaceData;
  const int cash = play.Cash(), gems = play.Gems();
  play.SeatBot("perfect");
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ASSERT_TRUE(play.RaceToResult());
  ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(play.ResultText("RaceType"), "QUICK RACE");

  // A focus loss in the middle of the tally pays nothing yet.
  play.game.StepFrames(20);
  play.game.Focus(false);
  play.game.Focus(true);
  EXPECT_EQ(play.Cash(), cash);
  // The flag stays set for as long as the result has not been collected; the green button clears
  // it further down.
  EXPECT_TRUE(RaceManager::raceStarted);

  ASSERT_TRUE(play.ToButtons());
  const RewardsManager& rewards = *Managers::FindManager<RewardsManager>();
  const int expected = ExpectedCash(race.cashReward);
  // Strictly greater, so the perfect bot must have earned at least one bonus. Otherwise the total
  // would not show that bonuses are added to the reward.
  EXPECT_GT(expected, race.cashReward);
  EXPECT_EQ(play.ResultText("Tally/Cash/TotalCash"), std::to_string(expected));
  EXPECT_EQ(play.ResultText("Tally/RaceRewardBar/Bar/CashValue"), std::to_string(race.cashReward));
  const int perfect = RaceManager::raceStats.perfectShifts;
  // More than one, so that the multiplier and the product differ from a single bonus: 3 shifts
  // must read "3X" and pay three times the bonus.
  ASSERT_GT(perfect, 1);
  EXPECT_EQ(play.ResultText("Tally/PerfectShiftsBar/Bar/Multiplier"), std::to_string(perfect) + "X");
  EXPECT_EQ(play.ResultText("Tally/PerfectShiftsBar/Bar/CashValue"), std::to_string(perfect * rewards.perfectShiftBonus));
  EXPECT_FALSE(play.Result()->redButtonParent->activeSelf()) << "a won quick race offers no restart";
  // The bar counts as shown only if it is active and also at x = 0, so a bar that is active but
  // parked off to the side passes.
  EXPECT_FALSE(play.Result()->raceTypeRewardCashBar->gameObject()->activeInHierarchy() &&
               play.Result()->raceTypeRewardCashBar->rectTransform->anchoredPosition.x == 0)
      << "a quick race shows no mode reward bar";

  const int level = Managers::FindManager<ProgressManager>()->CurrentLevel();
  ASSERT_TRUE(play.TapResult("GreenButtonParent/GreenButton"));
  // A second tap with no frame in between: the cash below must have grown by one payment, not two.
  play.TapResult("GreenButtonParent/GreenButton");
  EXPECT_EQ(play.Cash(), cash + expected);
  EXPECT_EQ(play.Gems(), gems);
  EXPECT_EQ(Managers::FindManager<ProgressManager>()->CurrentLevel(), level);
  EXPECT_FALSE(RaceManager::raceStarted);
  play.game.StepFrames(30);
  EXPECT_EQ(play.Result(), nullptr) << "the screen hides after collecting";
  // Checked again half a second later, to catch a payment that arrives while the screen is
  // closing.
  EXPECT_EQ(play.Cash(), cash + expected);

  // The focus loss comes before the reboot, as the moment by which the payment has to be saved.
  // The wallet is then looked up anew, because the reboot may have replaced the managers.
  play.game.Focus(false);
  play.game.Reboot();
  EXPECT_EQ(Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).Value(), cash + expected);
}

TEST(QuickRacePlay, ALossPaysOnlyTheBonusesExplainsItAndOffersAPaidRestart) {
  QuickRacePlay play;
  ASSERT_TRUE(play.Draw());
  const QuickRaceData& race = *play.View()->randomOpponentRaceData;
  const int cash = play.Cash();
  // The gas held down from "GO!" to the end: the car rolls over and the race is lost.
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  // Waits for the start itself and not merely for the race scene, since gas pressed during the
  // countdown would count as an early press.
  ASSERT_TRUE(play.StepUntil([&] { return play.InRace() && GameManager::Instance()->gameStarted; }, 60 * 10));
  Input::Get().PressKey(Key::Up);
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus() && play.Result(); }, 60 * 60));
  // Released only after the result is up, so the gas stays down right through the rollover.
  Input::Get().ReleaseKey(Key::Up);
  ASSERT_FALSE(RaceManager::isLocalPlayerWinner);
  ASSERT_TRUE(play.ToButtons());
  EXPECT_EQ(play.ResultText("Tally/RaceRewardBar/Bar/CashValue"), "0");
  // A lost race still pays its perfect-shift, nitro and perfect-start bonuses.
  const int total = ExpectedCash(race.cashReward);
  // The winner flag is false here, so ExpectedCash leaves out the race reward passed to it, and
  // the total can even be 0 if no bonus was earned.
  EXPECT_EQ(play.ResultText("Tally/Cash/TotalCash"), std::to_string(total));
  EXPECT_EQ(play.ResultText("Drivers/PlayerPanel/Stat0/Value"), "rolled over");
  EXPECT_TRUE(play.Result()->redButtonParent->activeSelf());
  EXPECT_EQ(play.ResultText("RedButtonParent/RedButton/EnergyCost"), "1x");
  // Parker's hint covers the screen until it is dismissed.
  play.game.StepSeconds(0.4);
  UIPopup* hint = UIPopup::LastShown();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->popupName, "Tutorial_1_oneButton");
  // In this popup labels[2] is the body text and labels[3] the title.
  EXPECT_EQ(hint->labels[2]->text, "To avoid rolling over, balance the speed of the car by releasing the gas pedal");
  EXPECT_EQ(hint->labels[3]->text, "Hint");
  ASSERT_TRUE(ui::ClickNode(hint->buttons[0]->gameObject()));
  play.game.StepSeconds(0.4);

  // The paid restart: one energy, the same race again.
  const std::shared_ptr<RaceData> same = RaceManager::currentRaceData;
  // Taken after the first race was paid for, so the drop of one below belongs to the restart
  // alone.
  const int energy = play.Energy();
  ASSERT_TRUE(play.TapResult("RedButtonParent/RedButton"));
  play.TapResult("RedButtonParent/RedButton");
  EXPECT_EQ(play.Energy(), energy - 1);
  // The restart also collects: the lost race's bonuses are paid although the green button was
  // never tapped.
  EXPECT_EQ(play.Cash(), cash + total);
  EXPECT_TRUE(play.StepUntil([&] { return play.InRace(); }, 30));
  EXPECT_EQ(RaceManager::currentRaceData, same);
  EXPECT_EQ(play.Energy(), energy - 1);
}

TEST(QuickRacePlay, ARestartWithoutEnergyCollectsOpensTheStoreAndStaysInTheMenus) {
  QuickRacePlay play;
  ASSERT_TRUE(play.Draw());
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ASSERT_TRUE(play.StepUntil([&] { return play.InRace(); }, 30));
  // Nobody drives: the race is left once the rival is through (or has rolled over).
  ASSERT_TRUE(play.StepUntil([&] {
    // Either event ends the wait, because a rival that has rolled over may never reach the line.
    return GameManager::Instance()->hasOpponentFinished || RaceManager::raceStats.opponentRollovered;
  }, 60 * 90));
  GameManager::Instance()->Exit();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus() && play.Result(); }, 60 * 5));
  ASSERT_TRUE(play.ToButtons());
  // Emptied only now, since the race itself had to be paid for first.
  Managers::FindManager<EnergyManager>()->Data().energy = 0;
  std::vector<std::string> messages;
  Subscription s = Messages::OnMessage().Subscribe([&](const UIMessage& m) { messages.push_back(m.name); });
  ASSERT_TRUE(play.TapResult("RedButtonParent/RedButton"));
  // Thirty frames is the time other tests allow a race to load, so finding no race afterwards
  // means that none was started.
  play.game.StepFrames(30);
  EXPECT_NE(std::find(messages.begin(), messages.end(), "GoToStore"), messages.end());
  EXPECT_FALSE(RaceManager::raceStarted) << "the rewards are collected all the same";
  EXPECT_FALSE(play.InRace());
  EXPECT_EQ(play.Energy(), 0);
}

TEST(QuickRacePlay, TheDetailsPageShowsBothSlipsAndThePlotOfTheRace) {
  QuickRacePlay play;
  ASSERT_TRUE(play.Draw());
  play.SeatBot("perfect");
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ASSERT_TRUE(play.RaceToResult());
  ASSERT_TRUE(play.ToButtons());
  ASSERT_TRUE(play.TapResult("DetailsButtonParent/DetailsButton"));
  TimeSlipPage& page = *play.Result()->timeSlipPage;
  ASSERT_TRUE(page.IsOpen());
  EXPECT_EQ(page.slipLabels[0]->text, "REACTION");
  EXPECT_EQ(page.slipLabels[1]->text, "60 FT");
  // Every row of both drivers has a value: both finished a clean race.
  for (size_t i = 0; i < page.slipLabels.size(); ++i) {
    // Rows not in use are switched off and skipped. The label and both values of a row share one
    // index.
    if (!page.slipLabels[i]->gameObject()->activeSelf()) continue;
    SCOPED_TRACE(page.slipLabels[i]->text);
    EXPECT_NE(page.playerValues[i]->text, "-");
    EXPECT_NE(page.opponentValues[i]->text, "-");
  }
  EXPECT_FALSE(page.noRaceLabel->gameObject()->activeSelf());
  EXPECT_GE(page.plot->trace.player.Shifts().size(), 4u);
  EXPECT_GT(page.plot->trace.player.Samples().size(), 100u);
  ASSERT_TRUE(play.TapResult("Details/BackButton"));
  EXPECT_FALSE(page.IsOpen());
}

TEST(QuickRacePlay, AResultScreenWithNoRacePaysNothingAndCloses) {
  QuickRacePlay play;
  // Clears all that a race would have left behind, yet sets raceStarted, the mark of a result
  // still to be collected.
  RaceManager::currentRaceData.reset();
  RaceManager::raceStats = {};
  RaceManager::raceType.clear();
  RaceManager::raceStarted = true;
  const int cash = play.Cash();
  UIPopup* popup = UIPopup::GetPopup("ResultPopup");
  ASSERT_NE(popup, nullptr);
  popup->Show();
  ASSERT_TRUE(play.ToButtons());
  EXPECT_EQ(play.ResultText("Tally/Cash/TotalCash"), "0");
  // With no race data there is no opponent to name, and the panel falls back to this word.
  EXPECT_EQ(play.ResultText("Drivers/OpponentPanel/DriverName"), "Rival");
  ASSERT_TRUE(play.TapResult("DetailsButtonParent/DetailsButton"));
  EXPECT_TRUE(play.Result()->timeSlipPage->noRaceLabel->gameObject()->activeSelf());
  ASSERT_TRUE(play.TapResult("Details/BackButton"));
  ASSERT_TRUE(play.TapResult("GreenButtonParent/GreenButton"));
  EXPECT_EQ(play.Cash(), cash);
  EXPECT_FALSE(RaceManager::raceStarted);
}

// ---- A career result: experience, a level and a new mode ----

TEST(ResultPlay, ACareerWinsExperienceLevelsUpAndTheUnlockedModeIsAnnouncedWhenTheScreenCloses) {
  QuickRacePlay play;
  ProgressManager& progress = *Managers::FindManager<ProgressManager>();
  // The level and experience checks at the end count from level 1, so the test stops here if the
  // player starts anywhere else.
  ASSERT_EQ(progress.CurrentLevel(), 1);
  const int toLevel2 = progress.ExpForNextLevel();
  // The career books its win as the career mode will: the next race opens, which opens the bet race.
  ResultModeLinks& links = ResultModeLinks::Get();
  links.BookCareerWin = [&] {
    progress.UnlockBettingMode();
    // The first number is the experience and the second the cash. If level 2 takes 300, the hook
    // books 350, which must give one level and leave 50 over.
    return ResultModeLinks::CareerWin{toLevel2 + 50, 700, false};
  };
  auto race = std::make_shared<RaceData>();
  race->opponent = OpponentCatalogue::Current().Find("Dizzy Dana");
  race->enviroSide = RaceData::EnviroSide::Regular;
  play.SeatBot("perfect");
  const int cash = play.Cash();
  RaceManager::StartRace(race, "CAREER");
  ASSERT_TRUE(play.RaceToResult());
  ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
  ASSERT_TRUE(play.ToButtons());
  // The hook captures this test's locals by reference but sits in a shared object, so it must be
  // removed before the test returns.
  links.BookCareerWin = nullptr;
  EXPECT_EQ(play.ResultText("RaceType"), "CAREER");
  EXPECT_EQ(play.ResultText("Tally/RaceTypeRewardBar/Bar/Caption"), "CAREER REWARD");
  EXPECT_EQ(play.ResultText("Tally/RaceTypeRewardBar/Bar/CashValue"), "700");
  EXPECT_EQ(play.ResultText("Tally/Xp/XpValue"), std::to_string(toLevel2 + 50));
  // A career race has no drawn cash reward: the manager's raceBonus takes its place, and the
  // hook's 700 is added on top.
  const int total = ExpectedCash(Managers::FindManager<RewardsManager>()->raceBonus, 700);
  EXPECT_EQ(play.ResultText("Tally/Cash/TotalCash"), std::to_string(total));
  EXPECT_FALSE(UIPopup::LastShown() && UIPopup::LastShown()->popupName == "DecisionPopup")
      << "the new mode waits for the screen to close";

  ASSERT_TRUE(play.TapResult("GreenButtonParent/GreenButton"));
  EXPECT_EQ(progress.CurrentLevel(), 2);
  EXPECT_EQ(progress.CurrentExp(), 50);
  const auto levelUps = EventsNamed(play.game.dataDir(), "IS-lvl-up");
  ASSERT_EQ(levelUps.size(), 1u) << "the level-up reaches the analytics";
  EXPECT_EQ(levelUps[0]["value"], 2);
  EXPECT_EQ(play.Cash(), cash + total);
  play.game.StepSeconds(1.0);
  UIPopup* announcement = UIPopup::LastShown();
  ASSERT_NE(announcement, nullptr);
  EXPECT_EQ(announcement->popupName, "DecisionPopup");
  EXPECT_EQ(announcement->labels[2]->text, "You drive better and better! You've unlocked the new mode BET RACE!");
  EXPECT_EQ(announcement->labels[3]->text, "New mode unlocked!");
}

// ---- Analytics ----

TEST(QuickRacePlay, AWholeQuickRaceWritesItsAnalyticsEventsWithTheirValues) {
  QuickRacePlay play;
  const std::string dir = play.game.dataDir();
  // An upgrade bought before the race.
  CarData& car = *CarVariables::Instance().selectedCarForRace.Value();
  UpgradesManager& upgrades = *Managers::FindManager<UpgradesManager>();
  // Upgrading before the draw fixes the event's place in the expected list, between the main menu
  // and the quick race. It also settles the car score that the race event is compared with.
  ASSERT_TRUE(upgrades.UpgradeCar(car, *CarCatalogue::Current().FindPart("Engine"), false));
  ASSERT_TRUE(play.Draw());
  const std::string rival = play.View()->randomOpponentRaceData->opponent->opponentName;
  play.SeatBot("perfect");
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton"));
  ASSERT_TRUE(play.RaceToResult());
  // The outcome is read, not asserted, so the check of the events holds for a win and a loss
  // alike.
  const std::string result = RaceManager::isLocalPlayerWinner ? "win" : "lose";
  ASSERT_TRUE(play.ToButtons());
  ASSERT_TRUE(play.TapResult("GreenButtonParent/GreenButton"));
  // Gives the return to the quick race menu time to write its navigation events before the log is
  // read.
  play.game.StepSeconds(1.0);

  // What the advertising service was told, in order, from the boot to the collected result. The
  // menus come back on their first screen, and the top bar then returns to the quick race's.
  std::vector<std::string> told;
  // dump() writes the value as JSON, which is why the expected texts carry quotation marks around
  // it.
  for (const auto& e : AnalyticsEvents(dir))
    if (e["service"] == "ads") told.push_back(e["name"].get<std::string>() + " " + e["value"].dump());
  const std::vector<std::string> expected = {
      "ISM-first-open \"organic\"", "IS-app-open \"organic\"", "IS-navigation \"main-menu\"",
      "IS-upgrade \"Engine-1\"", "IS-navigation \"quick-race\"", "ISM-quickrace \"" + result + "\"",
      "IS-navigation \"main-menu\"", "IS-navigation \"quick-race\""};
  EXPECT_EQ(told, expected);
  // Every custom event reaches the attribution service too, its value as text.
  std::vector<std::string> attributed;
  for (const auto& e : AnalyticsEvents(dir))
    if (e["service"] == "attribution") attributed.push_back(e["name"].get<std::string>() + " " + e["params"]["af_value"].get<std::string>());
  // Five entries against the eight above: the first open, the app open and the race result are not
  // in this service's list.
  EXPECT_EQ(attributed, (std::vector<std::string>{"navigation main-menu", "upgrade Engine-1", "navigation quick-race",
                                                  "navigation main-menu", "navigation quick-race"}));
  const auto race = EventsNamed(dir, "ISM-quickrace");
  ASSERT_EQ(race.size(), 1u);
  EXPECT_EQ(race[0]["params"]["opponentName"], rival);
  EXPECT_EQ(race[0]["params"]["carScore"], car.GetScore());
}

}  // namespace
}  // namespace td::test
