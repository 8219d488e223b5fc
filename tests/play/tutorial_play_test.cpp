// The tutorial played headless through the real scenes from a new profile: the boot into the
// tutorial race, each driving lesson with the player's keys (including the early press a new
// player makes), the way out to the menus, and the boots after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/navigation_graph.h"
#include "game/menus/race_type_selection_view.h"
#include "engine/ui/messages.h"
#include "game/data/energy_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "game/garage/car_market_offer_button.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/tutorial/menu_lessons/mode_intro_lessons.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/modes/tournament/tournament_view.h"
#include "game/race/car_controller.h"
#include "game/race/opponent.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/hud/tachometer.h"
#include "game/race/race_manager.h"
#include "game/tutorial/how_to_drive.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/fresh_race_state.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

using State = TutorialStep::State;

// A play session for one test: a new profile booted with the tutorial on, plus the player's hands
// (keys, finger, popup taps) and shorthand for looking into the lessons. The usual pattern is to
// act, then wait with StepUntil for a step to reach a state, then check. Helpers that use ASSERT
// end only themselves when it fails, so the calling test still runs on to its next line.
class TutorialPlay {
 public:
  TutorialPlay() : game({}, GameHarness::Tutorial::On) {}
  // Input is a singleton that outlives the session. A failed ASSERT can leave a test between
  // Gas(true) and Gas(false), so the key is released here, or the next test would begin with the
  // gas held.
  ~TutorialPlay() {
    Input::Get().ReleaseKey(Key::Up);
    game.Quit();
  }

  // Declared before game on purpose: members are built in this order and destroyed in reverse, so
  // the race state exists before the harness boots and outlasts it.
  FreshRaceState fresh;
  GameHarness game;

  // The limit is a count of frames, 60 to the second, so 3 seconds allow 180 steps. Since it does
  // not read the game clock, it also runs out while a lesson holds the time scale at 0. The
  // condition is tested before the first step, so one that already holds costs no frame.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (condition()) return true;
      game.StepFrames(1);
    }
    // The loop tests before it steps, so this last look covers what the final frame brought about.
    return condition();
  }
  // Looked up at each call and not stored, so a call after Reboot gets the manager registered at
  // that time.
  TutorialManager& Tutorial() { return *Managers::FindManager<TutorialManager>(); }
  // Searches the first part, the tutorial race, and nothing else. Steps of the menu lessons are
  // reached through FindPart on the manager.
  TutorialStep& Step(const char* name) { return *Tutorial().tutorialParts.front()->FindStep(name); }
  TutorialPart& RacePart() { return *Tutorial().tutorialParts.front(); }
  // Null outside a race. The tests use that both ways: non-null means the race scene is up, null
  // means the boot went past it.
  GameManager* Race() { return GameManager::Instance(); }
  // The text of the popup on top, or "" when none shows.
  std::string PopupText() {
    UIPopup* popup = UIPopup::LastShown();
    if (!popup || popup->labels.empty()) return "";
    // With three or more labels the third one holds the message, otherwise the first does. So a
    // popup with 3 labels reads index 2 and one with 2 labels reads index 0.
    return popup->labels[popup->labels.size() > 2 ? 2 : 0]->text;
  }
  // Invokes the first button's handler directly instead of sending a pointer event, so it does not
  // show whether the button could be reached on screen. For that the tests use ui::Tap,
  // ui::ClickNode or Touch.
  void TapPopup() {
    UIPopup* popup = UIPopup::LastShown();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->buttons.empty());
    popup->buttons[0]->onClick.Invoke();
  }
  // Press and release fall in separate frames, so the game sees a frame with the key down. The
  // parameter is written td::Key because inside this class the plain name Key finds this method
  // first; before "::", as in Key::Up, functions are ignored and the enum is found.
  void Key(td::Key key) {
    Input::Get().PressKey(key);
    game.StepFrames(1);
    Input::Get().ReleaseKey(key);
    game.StepFrames(1);
  }
  // A finger on the race's gas pedal, as on a phone.
  void Touch(bool down) {
    // No race, or a HUD without the pedal, gives null and fails the ASSERT below. The event is
    // aimed at the pedal's centre and goes through pointer handling, so whatever lies over the
    // pedal has its say.
    GameObject* pedal = Race() && Race()->hud.gasPedal ? Race()->hud.gasPedal->gameObject() : nullptr;
    ASSERT_NE(pedal, nullptr);
    Input::Get().Pointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 7, ui::ScreenCenter(pedal)});
    game.StepFrames(2);
  }
  // Unlike Key, this leaves the key down until Gas(false). The two frames let the race and the
  // lesson react, and several checks rely on that by looking at a step's state straight
  // afterwards.
  void Gas(bool down) {
    if (down)
      Input::Get().PressKey(Key::Up);
    else
      Input::Get().ReleaseKey(Key::Up);
    game.StepFrames(2);
  }
  // Boots again past the given lessons (and whatever else `before` sets), in the menus with a Pip.
  // The consent question is answered along with the race tutorial.
  std::shared_ptr<CarData> PastLessons(std::initializer_list<const char*> parts, const std::function<void()>& before = {}) {
    for (const char* part : parts) {
      Tutorial().ForceEndPart(part);
      if (std::string(part) == TutorialManager::kGameplayPart) Tutorial().ForceEndPart("Consent");
    }
    // Runs ahead of the reboot, so what it changes in the managers' data is in place before the
    // menus come up.
    if (before) before();
    game.Reboot();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this method
    // has one to return.
    EXPECT_TRUE(StepUntil([&] { return InMenus(); }, 3));
    game.StepSeconds(0.5);
    // Bought from the market, as a new player's first car is.
    CarMarket& market = *Managers::FindManager<CarMarket>();
    // The purchase is skipped when the car is already sold, so a profile that has it is not put
    // through it twice.
    if (!market.IsSold("Pip")) market.AcquireFirstCar();
    std::shared_ptr<CarData> car;
    // car stays null if the inventory holds no Pip, and that null would then be selected and
    // returned.
    for (const auto& owned : Managers::FindManager<PlayerInventory>()->Data().cars)
      if (owned->carAssetKey == "Pip") car = owned;
    // The race and the menus keep separate selections; both get the same CarData, so an upgrade
    // made in the menus shows on the pointer the test holds.
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    CarVariables::Instance().selectedCarInMenu.SetValue(car);
    return car;
  }
  // A view that cannot be found, or that is in any state other than Visible, counts as not up.
  bool ViewUp(const char* name) {
    const UIView* view = UIView::FindViewByName(name);
    return view && view->state() == VisibilityState::Visible;
  }
  // From the main menu through the market lesson's first two steps to its list.
  void OpenMarketInTheLesson() {
    // Needs the lessons before the market one to be finished, which the callers arrange with
    // PastLessons. The route is the main menu, the lesson's popup, the hand, then the market
    // button; it ends once BuyFirstCar has executed, with the list open and the lesson still
    // running.
    Messages::SendGameEvent("ShowMainMenu");
    TutorialPart& market = *Tutorial().FindPart("6_CarMarket");
    ASSERT_TRUE(StepUntil([&] { return market.steps[0]->CurrentState() == State::Executed; }, 3));
    game.StepSeconds(0.5);
    TapPopup();
    ASSERT_TRUE(StepUntil([&] { return FindObjectOfType<TutorialHand>(true)->shown(); }, 3));
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/CarMarketButton"));
    ASSERT_TRUE(StepUntil([&] { return market.FindStep("BuyFirstCar")->CurrentState() == State::Executed; }, 3));
    game.StepSeconds(0.3);
  }
  // The menus are the scene with build index 1. While no scene is active the answer is false, so
  // this can be polled during a boot.
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  // Holds the gas to the line, letting go for a moment whenever the needle reaches the green.
  bool DriveToTheLine() {
    Gas(true);
    // The condition does the driving as well as the checking: each poll may shift, and a shift
    // steps four frames of its own through the two Gas calls. The limit of 90 therefore counts
    // 5400 polls, not exact frames. The key is still down on return, so the caller has to let go.
    return StepUntil(
        [&] {
          GameManager* race = Race();
          CarController* car = race ? race->playerController.get() : nullptr;
          // True when the race is over or gone. With a race running but no player car yet it
          // yields false, and the polling goes on.
          if (!race || RaceManager::raceStats.isRaceFinished || !car) return !race || RaceManager::raceStats.isRaceFinished;
          float from = 0, to = 0;
          Tachometer::PerfectShiftRpm(car->currentTransmission, from, to);
          // Shifts at the middle of the green band and not at its edge: for a band of 6000 to 7000
          // the gas is let go above 6500. From gear 6 on there is no shift.
          if (car->currentTransmission < 6 && car->CalculateRPM() > (from + to) / 2) {
            // Letting go changes gear and pressing again drives on, the same gesture the lesson
            // teaches.
            Gas(false);
            Gas(true);
          }
          return false;
        },
        90);
  }
};

// One continuous run on one profile, where each stage starts from the state the last one left.
// That is why the waits are ASSERTs: past a stage that was not reached, the later checks would
// mean nothing.
TEST(TutorialPlay, ANewPlayerLearnsToLaunchAndShiftInTheTutorialRaceThenMeetsTheMenus) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  EXPECT_EQ(RaceManager::raceType, DefinedStrings::Tutorial);
  EXPECT_EQ(RaceManager::currentRaceData->raceLength, 500);
  EXPECT_EQ(RaceManager::currentRaceData->enviroSide, RaceData::EnviroSide::Regular);

  // Kim speaks two seconds in, with the game paused and the countdown held.
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("Welcome").CurrentState() == State::Executed; }, 5));
  EXPECT_NE(play.PopupText().find("hold the gas"), std::string::npos) << play.PopupText();
  EXPECT_EQ(Time::timeScale(), 0);
  play.game.StepSeconds(0.5);
  play.TapPopup();

  // Then the how-to-drive film; its button waits for the end of it.
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("HowToDrive").CurrentState() == State::Executed; }, 2));
  auto* film = FindObjectOfType<TutorialComponentSteeringIntroduction>();
  ASSERT_NE(film, nullptr);
  play.game.StepSeconds(0.6);
  // Half a second in, the way on is still hidden. The same film opened from the main menu shows
  // its button at once and labels it CLOSE instead.
  EXPECT_FALSE(film->continueButton->activeSelf());
  EXPECT_EQ(film->rightButtonText->text, "LET'S GO!");
  // A keyboard player: the film's drawn pedal is no control, so the ring waits for the film's button
  // and lands on it, and Enter then goes on.
  play.Key(Key::Enter);
  EXPECT_EQ(FocusNavigation::Get().focused(), nullptr);
  ASSERT_TRUE(play.StepUntil([&] { return !film->playing(); }, 12));
  EXPECT_TRUE(film->continueButton->activeSelf());
  EXPECT_EQ(film->gearText->text, "1");
  // This press just brings the focus ring up on the button. The next Enter is the one that
  // activates it.
  play.Key(Key::Enter);
  ASSERT_NE(FocusNavigation::Get().focused(), nullptr);
  EXPECT_EQ(FocusNavigation::Get().focused()->gameObject(), film->continueButton.get())
      << FocusNavigation::Get().focused()->gameObject()->name;
  play.Key(Key::Enter);
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("WaitForGas").CurrentState() == State::Entered; }, 2));
  EXPECT_EQ(Time::timeScale(), 1);

  // The gas before "GO!": told off, the count starts again.
  play.game.StepSeconds(1.0);
  // Guards the setup: the press below counts as early only while the countdown is running. Had the
  // race begun, it would be an ordinary launch.
  ASSERT_FALSE(play.Race()->gameStarted);
  play.Gas(true);
  play.Gas(false);
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("TooEarly").CurrentState() == State::Executed; }, 2));
  EXPECT_NE(play.PopupText().find("Too early"), std::string::npos) << play.PopupText();
  EXPECT_FALSE(play.Race()->gameStarted);
  play.game.StepSeconds(0.5);
  play.TapPopup();
  // The lesson goes back to an earlier step here, so WaitForGas is entered a second time.
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("WaitForGas").CurrentState() == State::Entered; }, 2));

  // On "GO!" the hand points at the pedal; holding the gas launches the car and the shift lesson
  // waits for the needle to reach the green.
  ASSERT_TRUE(play.StepUntil([&] { return play.Race()->gameStarted; }, 8));
  TutorialHand* hand = FindObjectOfType<TutorialHand>(true);
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->shown());
  play.Gas(true);
  // No wait is needed: the two frames inside Gas are enough for the lesson to move on to the shift
  // step.
  EXPECT_EQ(play.Step("ShiftIntro").CurrentState(), State::Entered);
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("ShiftIntro").CurrentState() == State::Executed; }, 10));
  EXPECT_LT(Time::timeScale(), 0.5f);  // slowed right down to time the release
  EXPECT_NE(play.PopupText().find("let go of the gas"), std::string::npos) << play.PopupText();
  // Still in first gear, so the prompt came before any shift and the release below is the player's
  // first.
  EXPECT_EQ(play.Race()->playerController->currentTransmission, 1);

  // Letting go changes gear; then "hold it again" waits for the pedal, which a finger reaches
  // through the lesson's popup.
  play.Gas(false);
  EXPECT_EQ(play.Step("ShiftIntro").CurrentState(), State::Finished);
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("HoldGasAgain").CurrentState() == State::Executed; }, 2));
  // The step reaching Executed does not by itself say the popup can be seen, so that is waited for
  // separately. The touch that follows is meant to happen with the popup up.
  ASSERT_TRUE(play.StepUntil([&] { return UIPopup::LastShown() && UIPopup::LastShown()->IsVisible(); }, 2));
  // A finger instead of the Up key, because a key press would pass even if the popup blocked the
  // pedal.
  play.Touch(true);
  EXPECT_TRUE(play.Race()->pressGas);
  EXPECT_EQ(play.Step("HoldGasAgain").CurrentState(), State::Finished);
  EXPECT_EQ(Time::timeScale(), 1);
  // Lifted before the drive, so that from here on the Up key alone holds the gas and letting go of
  // it really is a release.
  play.Touch(false);

  // At the line the result makes way for Kim's last words; leaving them goes to the menus.
  ASSERT_TRUE(play.DriveToTheLine());
  // DriveToTheLine returns with the key still down.
  play.Gas(false);
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("Finish").CurrentState() == State::Executed; }, 6));
  EXPECT_NE(play.PopupText().find("shift in the green"), std::string::npos) << play.PopupText();
  play.game.StepSeconds(0.5);
  play.TapPopup();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus(); }, 5));
  EXPECT_TRUE(play.Tutorial().IsGameplayFinished());
  EXPECT_TRUE(play.RacePart().IsFinished);

  // The next boot goes to the menus, where the consent question and then the first menu lesson
  // are waiting for their screen.
  play.game.Reboot();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus(); }, 3));
  EXPECT_EQ(GameManager::Instance(), nullptr);
  ASSERT_TRUE(play.StepUntil([&] { return !play.PopupText().empty(); }, 3));
  // The consent question comes ahead of the garage welcome; the order matters, since TapPopup acts
  // on whichever popup was shown last.
  EXPECT_EQ(UIPopup::LastShown()->popupName, "Tutorial_GDPR");
  play.game.StepSeconds(0.5);
  play.TapPopup();
  ASSERT_TRUE(play.StepUntil([&] { return play.PopupText().find("Welcome to the garage") != std::string::npos; }, 3))
      << play.PopupText();
  play.TapPopup();
  // Then the hand points at RACE, and only a tap on it ends the lesson.
  play.game.StepSeconds(1.0);
  TutorialHand* menuHand = FindObjectOfType<TutorialHand>(true);
  ASSERT_NE(menuHand, nullptr);
  EXPECT_TRUE(menuHand->shown());
  // Reading the text is not enough: the part is still open until RACE is tapped below.
  EXPECT_FALSE(play.Tutorial().IsPartFinished("2_MainMenu"));
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  play.game.StepSeconds(0.5);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("2_MainMenu"));
  EXPECT_FALSE(menuHand->shown());
  // One menu lesson is done, but the tutorial as a whole counts as finished only when the rest are
  // too.
  EXPECT_FALSE(play.Tutorial().IsFinished());
}

// Starts with the race and main menu lessons behind the player, so choosing QUICK RACE sets off
// the next one. The lesson's end is checked by two effects, the career flag and the mode
// highlights.
TEST(TutorialPlay, TheQuickRaceLessonDrawsTheSlowestRivalAndItsEndOpensTheCareer) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu"});
  // The baseline for the check after the lesson: the flag has to go from false to true during this
  // test.
  EXPECT_FALSE(Managers::FindManager<ProgressManager>()->Data().careerUnlocked);

  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  play.game.StepSeconds(0.6);
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE"));
  TutorialPart& lesson = *play.Tutorial().FindPart("3_QuickRace");
  ASSERT_TRUE(play.StepUntil([&] { return lesson.steps[0]->CurrentState() == State::Executed; }, 3));
  play.game.StepSeconds(0.5);
  play.TapPopup();
  TutorialStep& draw = *lesson.FindStep("DrawRival");
  ASSERT_TRUE(play.StepUntil([&] { return draw.CurrentState() == State::Entered; }, 2));
  EXPECT_TRUE(FindObjectOfType<TutorialHand>(true)->shown());

  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/Stage/Draw/DrawButtonParent/DrawButton"));
  ASSERT_TRUE(play.StepUntil([&] { return draw.CurrentState() == State::Executed; }, 20));
  const auto* view = FindObjectOfType<QuickRaceView>();
  ASSERT_TRUE(view && view->randomOpponentRaceData);
  // Starts from a huge value so the first rival's score replaces it. If the list were empty it
  // would stay at 1073741824 and the comparison below would fail instead of passing unnoticed.
  int slowest = 1 << 30;
  for (const auto& entry : Managers::FindManager<QuickRaceManager>()->opponentsList)
    slowest = std::min(slowest, entry->opponent->GetCarData()->GetScore());
  // Compares scores and not the rivals themselves, so two equally slow rivals are both acceptable
  // draws.
  EXPECT_EQ(view->randomOpponentRaceData->opponent->GetCarData()->GetScore(), slowest);
  play.game.StepSeconds(0.5);
  play.TapPopup();
  play.game.StepSeconds(1.0);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("3_QuickRace"));
  EXPECT_TRUE(Managers::FindManager<ProgressManager>()->Data().careerUnlocked);

  // Back on the mode selection, once the new mode's announcement is read, the hand is on CAREER.
  BackButton::Execute();
  play.game.StepSeconds(1.0);
  // Does not assume how many announcements are queued: it taps them away until none is visible, as
  // a popup still up would cover the selection.
  while (UIPopup::AnyPopupVisible()) {
    play.TapPopup();
    play.game.StepSeconds(0.5);
  }
  play.game.StepSeconds(0.5);
  auto* selection = FindObjectOfType<RaceTypeSelectionView>();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->highlights.at("CAREER")->active());
  EXPECT_FALSE(selection->highlights.at("QUICK RACE")->active());
  EXPECT_TRUE(FindObjectOfType<TutorialHand>(true)->shown());
}

TEST(TutorialPlay, AfterAlexTheFirstEngineLevelIsOnTheHouseWhateverTheWallet) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  const auto car = play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu", "3_QuickRace", "4_Career_A"}, [] {
    Managers::FindManager<CareerManager>()->Data().unlockedRaceIndex = 1;  // Alex beaten
  });
  Wallet& wallet = *Managers::FindManager<Wallet>();
  // Set after the reboot and below the price, so the purchase further down can succeed only if the
  // lesson waives the cost.
  wallet.GetCurrencyVariable(Currency::Soft).SetValue(50);  // less than the level costs

  // The career map after Alex: the lesson says where the upgrades are and points there.
  Messages::SendGameEvent("ShowCareer");
  TutorialPart& lesson = *play.Tutorial().FindPart("5_Upgrades");
  ASSERT_TRUE(play.StepUntil([&] { return lesson.steps[0]->CurrentState() == State::Executed; }, 3));
  play.game.StepSeconds(0.5);
  play.TapPopup();
  Messages::SendGameEvent("ShowMainMenu");
  ASSERT_TRUE(play.StepUntil([&] { return FindObjectOfType<TutorialHand>(true)->shown(); }, 3));
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/UpgradeButton"));
  play.game.StepSeconds(1.0);

  // Gives -1 when the car has no Engine entry. It reads the car returned by PastLessons, the same
  // object the menus have selected.
  const auto engineLevel = [&car] {
    for (const UpgradeData& u : car->upgrades)
      if (u.upgradeKey == "Engine") return u.upgradeLevel;
    return -1;
  };
  TutorialStep& free = *lesson.FindStep("FreeEngine");
  EXPECT_EQ(free.CurrentState(), State::Entered);
  ASSERT_TRUE(ui::ClickNode(FindUnderView("Upgrade", "Engine")));
  ASSERT_TRUE(play.StepUntil([&] { return free.CurrentState() == State::Executed; }, 2));
  // Taken after the engine is picked but before buying, so the later comparison measures the
  // purchase alone.
  const int levels = engineLevel();
  ASSERT_TRUE(play.StepUntil([&] { return FindUnderView("Upgrade", "UpgradeButton")->activeInHierarchy(); }, 2));
  play.game.StepSeconds(0.5);
  // The hand is on the buy button that came up, not where that button's node sat before.
  const glm::vec2 hand = ui::ScreenCenter(FindObjectOfType<TutorialHand>(true)->hand->gameObject());
  // A relative check: the hand must be nearer to the buy button than to the engine node. No fixed
  // coordinates are used, so the layout can change without breaking it.
  EXPECT_LT(glm::distance(hand, ui::ScreenCenter(FindUnderView("Upgrade", "UpgradeButton"))),
            glm::distance(hand, ui::ScreenCenter(FindUnderView("Upgrade", "Engine"))));
  ASSERT_TRUE(ui::ClickNode(FindUnderView("Upgrade", "UpgradeButton")));
  play.game.StepSeconds(0.5);
  EXPECT_EQ(engineLevel(), levels + 1);
  // Exactly 50 rules out both mistakes: charging the player, and handing over money for the level
  // that is then left in the wallet.
  EXPECT_EQ(wallet.GetCurrencyVariable(Currency::Soft).Value(), 50);  // paid for, nothing gained
  EXPECT_TRUE(play.Tutorial().IsPartFinished("5_Upgrades"));

  // Back on the main menu the next lesson points at the car market.
  Messages::SendGameEvent("ShowMainMenu");
  TutorialPart& market = *play.Tutorial().FindPart("6_CarMarket");
  ASSERT_TRUE(play.StepUntil([&] { return market.steps[0]->CurrentState() == State::Executed; }, 3));
  play.game.StepSeconds(0.5);
  play.TapPopup();
  ASSERT_TRUE(play.StepUntil([&] { return FindObjectOfType<TutorialHand>(true)->shown(); }, 3));
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/CarMarketButton"));
  play.game.StepSeconds(0.5);
  EXPECT_TRUE(play.ViewUp("CarMarket"));
  EXPECT_EQ(market.FindStep("BuyFirstCar")->CurrentState(), State::Executed);  // it goes on in the market
}

TEST(TutorialPlay, TheFilmFromTheMainMenuOffersCloseAndRepeatFromTheFirstFrameAndRunsItsGears) {
  FreshRaceState fresh;
  // Booted without asking for the tutorial, so the menus come up directly. Without the
  // TutorialPlay helper, the test has to release its key and call Quit itself.
  GameHarness game;
  game.StepSeconds(1.0);
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/HowToDriveButton"));
  game.StepFrames(1);
  auto* film = FindObjectOfType<TutorialComponentSteeringIntroduction>();
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->rightButtonText->text, "CLOSE");
  EXPECT_TRUE(film->continueButton->activeSelf());
  EXPECT_TRUE(film->repeatButton->activeSelf());
  EXPECT_EQ(film->introText->text, "WAIT!");
  // Through the count to "GO!", and the finger pressing the needle up to the green.
  game.StepSeconds(3.6);
  EXPECT_EQ(film->timer->text, "GO!");
  EXPECT_EQ(film->introText->text, "RELEASE and HOLD quickly to shift gear");
  game.StepSeconds(0.6);
  // Needle and gear are read at the same moment: in the middle of the film the gear shows 2, and
  // at the end it is back at 1 with the needle at rest.
  EXPECT_LT(film->arrowTransform->localRotation, 20);
  EXPECT_EQ(film->gearText->text, "2");
  game.StepSeconds(6);
  EXPECT_FALSE(film->playing());
  EXPECT_EQ(film->gearText->text, "1");
  EXPECT_NEAR(film->arrowTransform->localRotation, TutorialComponentSteeringIntroduction::kNeedleRest, 0.01f);
  // The keyboard's first focus is CLOSE, not the drawn pedal.
  Input::Get().PressKey(Key::Enter);
  game.StepFrames(1);
  Input::Get().ReleaseKey(Key::Enter);
  game.StepFrames(1);
  ASSERT_NE(FocusNavigation::Get().focused(), nullptr);
  EXPECT_EQ(FocusNavigation::Get().focused()->gameObject(), film->continueButton.get())
      << FocusNavigation::Get().focused()->gameObject()->name;
  game.Quit();
}

// Progress is kept by whole part, not by step. Here the welcome is already read when the game
// quits, and none of that may survive.
TEST(TutorialPlay, APlayerWhoQuitsInTheMiddleOfALessonStartsTheTutorialRaceAfresh) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("Welcome").CurrentState() == State::Executed; }, 6));
  play.game.StepSeconds(0.5);
  play.TapPopup();
  play.game.StepSeconds(0.5);
  play.game.Reboot();

  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  EXPECT_EQ(RaceManager::raceType, DefinedStrings::Tutorial);
  // The race part was under way but not finished, so the saved data lists nothing.
  EXPECT_TRUE(play.Tutorial().Data().finishedParts.empty());
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("Welcome").CurrentState() == State::Executed; }, 6));
  // The step the player had moved on towards is untouched after the boot, which shows the part
  // runs again from its first step.
  EXPECT_EQ(play.Step("WaitForGas").CurrentState(), State::Idle);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST(TutorialPlay, SkippingTheTutorialBootsToTheMenusWithTheModesOpen) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  play.Tutorial().SkipTutorial();
  play.game.Reboot();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus(); }, 3));
  EXPECT_TRUE(play.Tutorial().IsFinished());
  // Skipping marks each part as finished, consent included, and so the two counts have to match.
  EXPECT_EQ(play.Tutorial().Data().finishedParts.size(), play.Tutorial().tutorialParts.size());
  play.game.StepSeconds(1.0);
  EXPECT_EQ(UIPopup::LastShown(), nullptr);  // no lesson waits anywhere
}

TEST(TutorialPlay, APlayerWhoRacedBeforeTheTutorialCameIsNotSentBackToTheFirstLesson) {
  FreshRaceState fresh;
  // Outlives both harnesses below, so the second one boots from the folder the first one wrote.
  TempDir profile;
  GameOptions options;
  options.dataDir = profile.path();
  {
    // The scope makes sure the first game has quit and been destroyed before the second opens the
    // same profile.
    GameHarness before(options);
    before.StepSeconds(1.0);
    // The mark of earlier play: experience on a profile that has no tutorial progress. The second
    // boot has to conclude from it that the lessons are not needed.
    Managers::FindManager<ProgressManager>()->Data().experience = 120;
    before.Quit();
  }
  GameHarness after(options, GameHarness::Tutorial::On);
  after.StepSeconds(1.5);
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(after.engine().scenes.GetActiveScene()->buildIndex, 1);
  const TutorialManager& tutorial = *Managers::FindManager<TutorialManager>();
  EXPECT_TRUE(tutorial.IsFinished());
  EXPECT_EQ(tutorial.Data().finishedParts.size(), tutorial.tutorialParts.size());
  after.Quit();
}

TEST(TutorialPlay, InTheMarketLessonOnlyTheFirstOffersCashButtonWorksAndBuyingItEndsTheLessonAndTheBlock) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu", "3_QuickRace", "4_Career_A", "5_Upgrades"});
  // Fetched after PastLessons, since that reboots the game.
  CarMarket& market = *Managers::FindManager<CarMarket>();
  // Copied into a string instead of keeping the offer, because the list is expected to change when
  // the car is sold.
  const std::string first = market.availableOffers.front()->carAssetKey;  // Pip is the player's already
  ASSERT_NE(first, "Pip");
  IntVariable& cash = Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft);
  const int before = cash.Value();
  play.OpenMarketInTheLesson();

  CarMarketOfferButton *firstCard = nullptr, *ownedCard = nullptr, *laterCard = nullptr;
  for (CarMarketOfferButton* card : FindObjectsOfType<CarMarketOfferButton>()) {
    SCOPED_TRACE(card->carData->carAssetKey);
    if (card->owned) {
      EXPECT_FALSE(card->detailsButton->interactable);
      ownedCard = card;
      continue;
    }
    // The cards fall into three kinds: the first offer, the car already owned, and the others.
    // laterCard ends up as the last of the others; which one does not matter, as they are all held
    // to the same rule.
    const bool isFirst = card->carData->carAssetKey == first;
    (isFirst ? firstCard : laterCard) = card;
    EXPECT_EQ(card->buySoftButton->interactable, isFirst);
    EXPECT_FALSE(card->buyPremiumButton->interactable);
    EXPECT_FALSE(card->detailsButton->interactable);
  }
  ASSERT_TRUE(firstCard && ownedCard && laterCard);
  EXPECT_TRUE(FindObjectOfType<TutorialHand>(true)->shown());
  EXPECT_TRUE(firstCard->shinyEffect->playing());
  // Neither the way out nor another car's price answers.
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/CarMarket/BackButton"));
  play.game.StepSeconds(0.5);
  EXPECT_TRUE(play.ViewUp("CarMarket"));
  EXPECT_EQ(market.availableOffers.front()->carAssetKey, first);

  // The two checks after this click run before another frame is stepped, so giving the buttons
  // back has to be part of the purchase itself.
  ASSERT_TRUE(ui::ClickNode(firstCard->buySoftButton->gameObject()));
  // The buttons come back as they were: what was off for its own reason stays off.
  EXPECT_TRUE(laterCard->buyPremiumButton->interactable && laterCard->detailsButton->interactable);
  EXPECT_FALSE(ownedCard->detailsButton->interactable);
  play.game.StepSeconds(1.0);
  EXPECT_TRUE(market.IsSold(first));
  // The price sits on PlayerCarAsset and not on the general car type, hence the cast. The balance
  // must drop by exactly that amount, so this purchase is a real one, unlike the free engine
  // level.
  EXPECT_EQ(cash.Value(), before - dynamic_cast<const PlayerCarAsset*>(CarCatalogue::Current().FindCar(first))->price);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("6_CarMarket"));
  EXPECT_TRUE(play.ViewUp("MainMenu"));  // the purchase leaves the market
  EXPECT_FALSE(FindObjectOfType<TutorialHand>(true)->shown());

  EXPECT_FALSE(firstCard->shinyEffect->playing());
}

TEST(TutorialPlay, APlayerShortOfTheFirstCarIsNotShutInTheMarketAndAfterAQuitTheMarketLessonStartsOver) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu", "3_QuickRace", "4_Career_A", "5_Upgrades"});
  // Too little cash for the first offer. The lesson would trap the player if it blocked everything
  // else, so it is expected to point without blocking.
  Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).SetValue(1000);
  play.OpenMarketInTheLesson();
  EXPECT_TRUE(FindObjectOfType<TutorialHand>(true)->shown());
  for (CarMarketOfferButton* card : FindObjectsOfType<CarMarketOfferButton>())
    if (!card->owned) {
      // The contrast with a player who can pay: there the premium buttons are switched off during
      // the lesson.
      EXPECT_TRUE(card->buyPremiumButton->interactable) << card->carData->carAssetKey;
    }
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/CarMarket/BackButton"));
  play.game.StepSeconds(0.5);
  EXPECT_TRUE(play.ViewUp("MainMenu"));
  EXPECT_FALSE(FindObjectOfType<TutorialHand>(true)->shown());

  play.game.Reboot();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus(); }, 3));
  TutorialPart& lesson = *play.Tutorial().FindPart("6_CarMarket");
  ASSERT_TRUE(play.StepUntil([&] { return lesson.steps[0]->CurrentState() == State::Executed; }, 3));
  EXPECT_NE(play.PopupText().find("CAR MARKET"), std::string::npos) << play.PopupText();
  // The step had been reached before the quit; Idle here shows that the lesson begins again from
  // its popup.
  EXPECT_EQ(lesson.FindStep("BuyFirstCar")->CurrentState(), State::Idle);
  EXPECT_FALSE(play.Tutorial().IsPartFinished("6_CarMarket"));
}

// The bet races' and the tournament's introductions, begun by their views.
TEST(TutorialPlay, TheBetAndTournamentLessonsHoldTheirViewMakeSureOfOneRaceOfEnergyAndGiveTheButtonsBack) {
  // One introduction to check: its part, the message that opens its view, the view, a button to
  // watch and the energy to start with. The energies 0 and 3 cover both sides of the rule, one
  // below a race's worth and one above.
  struct Row {
    const char* part;
    const char* message;
    const char* view;
    const char* button;  // usable once the lesson is over
    int energyBefore;
  };
  for (const Row& row : {Row{"7_BetRace", "ShowBetting", "OpponentDriverSelection",
                             "MenuCanvas/Safe/OpponentDriverSelection/Slots/Slot1/Header/ExpandButton", 0},
                         Row{"8_Tournament", "ShowTournament", "Tournament",
                             "MenuCanvas/Safe/Tournament/Phases/Phase1/Races/RaceButton", 3}}) {
    SCOPED_TRACE(row.part);
    // Built anew for each row, so every introduction gets its own profile and the first cannot
    // affect the second.
    TutorialPlay play;
    ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
    play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu", "3_QuickRace", "4_Career_A"});
    EnergyManager& energy = *Managers::FindManager<EnergyManager>();
    energy.Data().energy = row.energyBefore;
    TutorialStep& intro = *play.Tutorial().FindPart(row.part)->steps.front();
    Button& button = *ui::FindNode(row.button)->GetComponent<Button>();

    // A player who leaves within the second the view waits gets its buttons back; the lesson waits.
    Messages::SendGameEvent(row.message);
    ASSERT_TRUE(play.StepUntil([&] { return play.ViewUp(row.view); }, 2));
    Messages::SendGameEvent("ShowMainMenu");
    play.game.StepSeconds(1.2);
    // Leaving early has to undo the hold without using up the lesson, hence the step still being
    // Idle on the next line.
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(intro.CurrentState(), State::Idle);

    Messages::SendGameEvent(row.message);
    ASSERT_TRUE(play.StepUntil([&] { return play.ViewUp(row.view); }, 2));
    play.game.StepFrames(2);
    // The buttons are held as soon as the view is up, while the lesson itself is still waiting to
    // begin.
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(intro.CurrentState(), State::Idle);
    // Slightly more than the one second the view waits, so a start that drags is caught.
    ASSERT_TRUE(play.StepUntil([&] { return intro.CurrentState() != State::Idle; }, 1.2));
    // Topped up to one race, not increased by one: starting at 0 gives 1, and starting at 3 leaves
    // 3.
    EXPECT_EQ(energy.Data().energy, std::max(row.energyBefore, 1));

    // Looked up outside the branch because the last check of the loop uses it again, behind a null
    // test.
    auto* tournament = FindObjectOfType<TutorialComponentTournamentRace>();
    if (std::string(row.part) == "8_Tournament") {
      // The phases glow one after another, then the race button, which keeps glowing.
      ASSERT_NE(tournament, nullptr);
      ShineEffect* glows[] = {tournament->firstPanelGlow.get(), tournament->secondPanelGlow.get(),
                              tournament->thirdPanelGlow.get(), tournament->buttonGlow.get()};
      for (ShineEffect* glow : glows) ASSERT_NE(glow, nullptr);
      for (int i = 0; i < 4; ++i) {
        // Each glow gets up to a second to start, and at that moment the following one must still
        // be dark. Together that proves the order and not merely that all four play at some point.
        ASSERT_TRUE(play.StepUntil([&] { return glows[i]->playing(); }, 1)) << "glow " << i;
        if (i < 3) {
          EXPECT_FALSE(glows[i + 1]->playing()) << "glow " << i + 1;
        }
      }
      play.game.StepSeconds(0.8);
      EXPECT_FALSE(glows[0]->playing());
      EXPECT_TRUE(glows[3]->playing());
    }

    ASSERT_TRUE(play.StepUntil([&] { return intro.CurrentState() == State::Executed; }, 4));
    // The hold lasts while the popup is up; the button comes back once it has been tapped away.
    EXPECT_FALSE(button.interactable);
    play.game.StepSeconds(0.5);
    play.TapPopup();
    play.game.StepSeconds(1.0);
    EXPECT_TRUE(play.Tutorial().IsPartFinished(row.part));
    EXPECT_TRUE(button.interactable);
    if (tournament) {
      EXPECT_FALSE(tournament->buttonGlow->playing());
    }
  }
}

TEST(TutorialPlay, TheTournamentLessonTopsTheEnergyUpOnceEvenWhenThePlayerQuitsInTheMiddleOfIt) {
  TutorialPlay play;
  ASSERT_TRUE(play.StepUntil([&] { return play.Race() != nullptr; }, 3));
  play.PastLessons({TutorialManager::kGameplayPart, "2_MainMenu", "3_QuickRace", "4_Career_A"});
  Managers::FindManager<EnergyManager>()->Data().energy = 0;
  Messages::SendGameEvent("ShowTournament");
  TutorialPart* lesson = play.Tutorial().FindPart("8_Tournament");
  // Waits for Entered and not Executed, to quit after the top-up has been given but before the
  // lesson's popup.
  ASSERT_TRUE(play.StepUntil([&] { return lesson->steps[0]->CurrentState() == State::Entered; }, 3));
  EXPECT_EQ(Managers::FindManager<EnergyManager>()->Data().energy, 1);

  // Quit there; the energy goes on another race before the tournament comes up again.
  play.game.Reboot();
  ASSERT_TRUE(play.StepUntil([&] { return play.InMenus(); }, 3));
  play.game.StepSeconds(0.5);
  EnergyManager& energy = *Managers::FindManager<EnergyManager>();
  // Spends the single unit granted above, so the energy is 0 when the lesson starts again and a
  // second grant would show.
  ASSERT_TRUE(energy.TrySpendEnergy(1));
  Messages::SendGameEvent("ShowTournament");
  // Looked up again, as the pointer from before the reboot belongs to the earlier boot.
  lesson = play.Tutorial().FindPart("8_Tournament");
  ASSERT_TRUE(play.StepUntil([&] { return lesson->steps[0]->CurrentState() == State::Executed; }, 6));
  // Traced through: 0, raised to 1 by the lesson, spent back to 0, and still 0 after the second
  // start. A repeated top-up would give 1.
  EXPECT_EQ(energy.Data().energy, 0);
  play.game.StepSeconds(0.5);
  play.TapPopup();
  play.game.StepSeconds(1.0);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("8_Tournament"));
  EXPECT_TRUE(ui::FindNode("MenuCanvas/Safe/Tournament/Phases/Phase1/Races/RaceButton")->GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace td::test
