// The menus played headless as a player would: booting to them, moving between the views, the mode
// buttons and their explanations, and coming back from a race.
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/shape.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "game/race/race_manager.h"
#include "game/menus/new_mode_announcement.h"
#include "game/menus/top_bar_view.h"
#include "game/menus/settings_view.h"
#include "game/shell/loading_circle.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

// Scene paths to the main menu's race button and to the parent of the mode cards. The second ends
// in a slash so that a card's name, such as "BET RACE", can be appended directly.
const char* kRaceButton = "MenuCanvas/Safe/MainMenu/RaceButton";
const char* kModes = "MenuCanvas/Safe/RaceTypeSelection/Modes/";

// The navigation node the menus currently stand on. It is empty when the controller does not exist
// yet, so a comparison with a node name fails cleanly instead of dereferencing null.
std::string ActiveNode() {
  NavigationController* nav = NavigationController::Find("MainMenu");
  return nav ? nav->activeNode() : "";
}

// A view that cannot be found counts as not up. A misspelt name would therefore satisfy an
// EXPECT_FALSE, so pair a negative check with a positive one on another view.
bool ViewUp(const char* name) {
  UIView* view = UIView::FindViewByName(name);
  return view && view->IsVisible();
}

// The text of the label at the path. When the node or its label is missing, the result names the
// path, so a failed comparison tells which lookup went wrong and the test does not crash.
std::string Text(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  Label* label = node ? node->GetComponent<Label>() : nullptr;
  return label ? label->text : "<no label at " + path + ">";
}

// Boots and steps until the menus stand still, with a player who owns a car (one with none is
// offered the first on the way past RACE, which first_car_play_test plays).
struct Menus : ::testing::Test {
  // The race state is the process's: a test that raced must not send the next one's fresh game
  // back to the quick race menu.
  struct FreshRaceState {
    // Runs before the game boots, because members are constructed in declaration order and this
    // one stands above the harness. Moved below it, the game would be constructed while the
    // previous test's race state was still in place.
    FreshRaceState() {
      RaceManager::currentRaceData.reset();
      RaceManager::raceType.clear();
      RaceManager::raceStarted = false;
    }
  } fresh;
  GameHarness game;
  void SetUp() override {
    // One second covers both the loading scene and the opening of the main menu; the boot test
    // below steps through the same stretch in two halves.
    game.StepSeconds(1.0);
    // Given, not bought, so the wallet keeps a new player's balance.
    CarMarket& market = *Managers::GetManager<CarMarket>();
    // Takes whichever offer is listed first, so the market must have at least one by now. Tests
    // using this fixture should not count on a particular car.
    market.AcquireCar(market.availableOffers.front());
  }
  // Long enough for a view or popup to finish its transition. Call it after each tap, before
  // asking what is visible or active.
  void Settle() { game.StepSeconds(0.6); }
};

// Uses a bare harness and not the fixture, whose set-up would already have stepped past the
// loading scene.
TEST(MenusBoot, TheLoadingCircleSpinsAtLeastTheMinimumThenTheMenusOpen) {
  GameHarness game;
  game.StepFrames(4);
  ASSERT_EQ(game.engine().scenes.GetActiveScene()->buildIndex, 0) << "still loading after four frames";
  auto* circle = ui::FindNode("LoadingCanvas/LoadingCircle")->GetComponent<LoadingCircle>();
  // The circle turns by rotateSpeed once per frame, not scaled by elapsed time, so four frames
  // give exactly four times the speed.
  EXPECT_EQ(circle->currentRotation, 4 * circle->rotateSpeed);
  game.StepSeconds(0.5);
  EXPECT_EQ(game.engine().scenes.GetActiveScene()->buildIndex, 1);
  game.StepSeconds(0.5);
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
  EXPECT_TRUE(ViewUp("MainMenu"));
  EXPECT_TRUE(ViewUp("TopBar"));
  EXPECT_EQ(Text("MenuCanvas/Safe/TopBar/Bar/Title/Name"), "MAIN MENU");
}

TEST_F(Menus, TheTopBarShowsTheWalletAndCountsToEveryNewBalance) {
  Wallet* wallet = Managers::GetManager<Wallet>();
  const std::string cash = "MenuCanvas/Safe/TopBar/Bar/Cash/Value";
  EXPECT_EQ(Text(cash), "17,000") << "a new player's cash";
  EXPECT_EQ(Text("MenuCanvas/Safe/TopBar/Bar/Gems/Value"), "100");
  wallet->AddSoftCurrency(3000);
  game.StepFrames(6);  // a tenth of a second into the 0.2 s count
  // At sixty frames a second, six frames are 0.1 s, half of the count. The label must have left
  // 17,000 without having reached 17,000 + 3,000 = 20,000. The exact number in between is left
  // open, so the easing can change freely.
  const std::string midway = Text(cash);
  EXPECT_NE(midway, "17,000");
  EXPECT_NE(midway, "20,000");
  // Brings the total to 0.3 s, past the end of the 0.2 s count, so the label must now show the
  // exact balance.
  game.StepSeconds(0.2);
  EXPECT_EQ(Text(cash), "20,000");
  EXPECT_EQ(Text("MenuCanvas/Safe/TopBar/Bar/Energy/Value"), "10/10");
  EXPECT_EQ(Text("MenuCanvas/Safe/TopBar/Bar/Profile/Badge/Level"), "1");
}

TEST_F(Menus, RaceOpensTheModesAndBackReturnsByButtonAndByEscape) {
  ASSERT_TRUE(ui::Tap(kRaceButton));
  Settle();
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
  EXPECT_TRUE(ViewUp("RaceTypeSelection"));
  EXPECT_FALSE(ViewUp("MainMenu"));
  EXPECT_EQ(Text("MenuCanvas/Safe/TopBar/Bar/Title/Name"), "SELECT RACE");

  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/BackButton"));
  Settle();
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
  EXPECT_TRUE(ViewUp("MainMenu"));

  ASSERT_TRUE(ui::Tap(kRaceButton));
  Settle();
  // The key stays down across one stepped frame so that the game gets to see the press; pressing
  // and releasing without a frame in between could go unnoticed.
  Input::Get().PressKey(Key::Escape);
  game.StepFrames(1);
  Input::Get().ReleaseKey(Key::Escape);
  Settle();
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
}

TEST_F(Menus, BackClosesEachPopupOnTopAndTheMainMenuStaysPut) {
  auto escape = [&] {
    Input::Get().PressKey(Key::Escape);
    game.StepFrames(1);
    Input::Get().ReleaseKey(Key::Escape);
    Settle();
  };
  escape();
  EXPECT_EQ(ActiveNode(), "MAIN MENU") << "nothing behind the main menu";
  // Each entry is a chain of taps that ends with a popup on top: one popup alone, one opened from
  // within another, and one over the modes view. The last chain has to stay last, because it
  // leaves the main menu and the final check expects the modes view to be up.
  const std::vector<std::vector<std::string>> opening = {
      {"MenuCanvas/Safe/TopBar/Bar/SettingsButton"},
      {"MenuCanvas/Safe/TopBar/Bar/SettingsButton", "PopupCanvas/Settings/Container/Panel/RateButton"},
      {kRaceButton, std::string(kModes) + "PVP RACE"}};
  for (const auto& taps : opening) {
    for (const std::string& tap : taps) {
      ASSERT_TRUE(ui::Tap(tap)) << tap;
      Settle();
    }
    // Remembered before going back, since only this popup should close. After the rate popup, for
    // example, the settings popup may still be showing, and the loop further down closes what
    // remains before the next chain starts.
    const std::string top = UIPopup::LastShown() ? UIPopup::LastShown()->popupName : "";
    escape();
    EXPECT_FALSE(UIPopup::LastShown() && UIPopup::LastShown()->popupName == top) << top << " closes on back";
    while (UIPopup::AnyPopupVisible()) escape();
  }
  EXPECT_EQ(ActiveNode(), "SELECT RACE") << "closing the popup left the modes up";
}

TEST_F(Menus, TheTopBarTakesOneSwitchAtATime) {
  auto* topBar = UIView::FindView("General", "TopBar")->GetComponent<TopBarView>();
  UIView* modes = UIView::FindView("Menu", "RaceTypeSelection");
  // Counts how often the switch is really announced. Three requests are made below and only the
  // first may send the message: the second arrives during the transition and the third when the
  // view is already up.
  int sent = 0;
  Subscription heard =
      Messages::OnMessage().Subscribe([&](const UIMessage& m) { sent += m.name == "ShowRaceSelection"; });
  topBar->GoToView(modes, "ShowRaceSelection");
  game.StepFrames(1);
  // Guards the premise of the next call: after a single frame the view must still be in
  // transition, otherwise the second request would test the same case as the third.
  ASSERT_TRUE(modes->IsShowing());
  topBar->GoToView(modes, "ShowRaceSelection");  // a second tap while it slides in
  Settle();
  topBar->GoToView(modes, "ShowRaceSelection");  // and once it is up
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
}

TEST_F(Menus, LockedModesExplainThemselvesAndQuickRaceOpensItsMenu) {
  ASSERT_TRUE(ui::Tap(kRaceButton));
  Settle();
  // The expected title is listed apart from the card's name because the two can differ: the BET
  // RACE card explains itself under the title BET.
  const struct {
    const char* mode;
    const char* message;
    const char* title;
  } locked[] = {{"TOURNAMENT", "Beat Janis in Career to unlock", "TOURNAMENT"},
                {"BET RACE", "Beat Alex in Career to unlock", "BET"},
                {"PVP RACE", "PvP race coming soon!", "PVP RACE"}};
  for (const auto& c : locked) {
    EXPECT_TRUE(ui::FindNode(std::string(kModes) + c.mode + "/Padlock")->activeSelf()) << c.mode;
    ASSERT_TRUE(ui::Tap(std::string(kModes) + c.mode)) << c.mode;
    Settle();
    ASSERT_TRUE(UIPopup::AnyPopupVisible()) << c.mode;
    // All three locked modes use this same popup, so each round must close it before the next card
    // is tapped.
    const std::string panel = "PopupCanvas/Tutorial_1_oneButton/Container/Panel/";
    EXPECT_EQ(Text(panel + "Name"), "PARKER");
    EXPECT_EQ(Text(panel + "Job"), "MECHANIC");
    EXPECT_EQ(Text(panel + "Text"), c.message);
    EXPECT_EQ(Text(panel + "Title"), c.title);
    ASSERT_TRUE(ui::Tap(panel + "Button"));
    Settle();
    EXPECT_FALSE(UIPopup::AnyPopupVisible());
    EXPECT_EQ(ActiveNode(), "SELECT RACE") << "a locked mode opens nothing";
  }
  // A locked career explains nothing: it opens with the tutorial's first career race.
  ASSERT_TRUE(ui::Tap(std::string(kModes) + "CAREER"));
  Settle();
  EXPECT_FALSE(UIPopup::AnyPopupVisible());

  EXPECT_FALSE(ui::FindNode(std::string(kModes) + "QUICK RACE/Padlock")->activeSelf());
  ASSERT_TRUE(ui::Tap(std::string(kModes) + "QUICK RACE"));
  Settle();
  EXPECT_EQ(ActiveNode(), "RACE SETUP");
}

TEST_F(Menus, AnUnlockedModeLosesItsPadlockTheNextTimeTheModesShow) {
  // Unlocked while the modes view is still hidden, so the padlock has to be brought up to date
  // when the view shows.
  Managers::GetManager<ProgressManager>()->UnlockBettingMode();
  ASSERT_TRUE(ui::Tap(kRaceButton));
  Settle();
  EXPECT_FALSE(ui::FindNode(std::string(kModes) + "BET RACE/Padlock")->activeSelf());
  EXPECT_TRUE(ui::FindNode(std::string(kModes) + "PVP RACE/Padlock")->activeSelf()) << "never playable";
}

TEST_F(Menus, ANewModeIsAnnouncedAfterACareerResultClosesAndItsButtonOpensTheMode) {
  // Plays the part of the result screen's closing event, so the announcement can be triggered
  // without racing or opening a result.
  Event<> resultClosed;
  ShowPopupWhenNewModeUnlocked* announcement = nullptr;
  {
    BuildScope scope;
    announcement = GameObject::Create("Announcement")->AddComponent<ShowPopupWhenNewModeUnlocked>();
    announcement->resultViewHidden = &resultClosed;
  }
  std::vector<std::string> sent;
  Subscription heard = Messages::OnMessage().Subscribe([&](const UIMessage& m) { sent.push_back(m.name); });
  Managers::GetManager<ProgressManager>()->UnlockBettingMode();
  // The unlock is already pending here, so silence can only come from the race type. This call
  // must not use up the announcement either, since the career result that follows still has to
  // show it.
  RaceManager::raceType = "QUICK RACE";
  resultClosed.Invoke();
  EXPECT_FALSE(UIPopup::AnyPopupVisible()) << "only a career result announces";
  RaceManager::raceType = "CAREER";
  resultClosed.Invoke();
  Settle();
  ASSERT_TRUE(UIPopup::AnyPopupVisible());
  const std::string panel = "PopupCanvas/DecisionPopup/Container/Panel/";
  EXPECT_EQ(Text(panel + "Name"), "PARKER");
  EXPECT_EQ(Text(panel + "Title"), "New mode unlocked!");
  EXPECT_EQ(Text(panel + "Text"), "You drive better and better! You've unlocked the new mode BET RACE!");
  EXPECT_EQ(Text(panel + "Left/Label"), "Go to BET RACE");
  EXPECT_EQ(Text(panel + "Right/Label"), "OK");
  EXPECT_TRUE(announcement->recentlyUnlockedMode.empty()) << "announced once";
  ASSERT_TRUE(ui::Tap(panel + "Left"));
  Settle();
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "ShowBetting"), sent.end());
  // The race type is still CAREER, so the condition that let the popup appear holds again; it
  // stays away because the pending mode was cleared when it was announced.
  resultClosed.Invoke();
  Settle();
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  // The race type is static and would outlast this test's game.
  RaceManager::raceType.clear();
}

// ---- Keyboard and gamepad ----

void Press(GameHarness& game, Key key) {
  // Held for one frame, then half a second for any view or popup to open and for the focus ring to
  // follow.
  Input::Get().PressKey(key);
  game.StepFrames(1);
  Input::Get().ReleaseKey(key);
  game.StepSeconds(0.5);
}

std::string Focused() {
  Button* b = FocusNavigation::Get().focused();
  return b && FocusNavigation::Get().ringVisible() ? b->gameObject()->name : "<none>";
}

TEST_F(Menus, KeysAloneReachTheQuickRaceMenuAndComeBack) {
  // The first key press only brings up the ring and does not activate the button, which is why
  // Enter is needed twice to reach the modes.
  Press(game, Key::Enter);
  EXPECT_EQ(Focused(), "RaceButton") << "the first key rings the screen's main action";
  Press(game, Key::Enter);
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
  EXPECT_EQ(Focused(), "QUICK RACE") << "the ring follows to the new screen's first card";
  Press(game, Key::Right);
  EXPECT_EQ(Focused(), "CAREER");
  // Two more steps from CAREER, three in all from QUICK RACE, which is why three steps left are
  // needed further down to return.
  Press(game, Key::Right);
  Press(game, Key::Right);
  EXPECT_EQ(Focused(), "BET RACE");
  Press(game, Key::Enter);
  ASSERT_TRUE(UIPopup::AnyPopupVisible()) << "the locked mode explains itself";
  EXPECT_EQ(Focused(), "Button") << "the ring moves into the popup: nothing under it can be reached";
  // The popup has a single button, so a direction key has nowhere to go and must not escape to the
  // cards beneath.
  Press(game, Key::Left);
  EXPECT_EQ(Focused(), "Button");
  Press(game, Key::Enter);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_EQ(Focused(), "BET RACE") << "back where it was before the popup";
  Press(game, Key::Left);
  Press(game, Key::Left);
  Press(game, Key::Left);
  EXPECT_EQ(Focused(), "QUICK RACE");
  Press(game, Key::Enter);
  EXPECT_EQ(ActiveNode(), "RACE SETUP");
  Press(game, Key::Escape);
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
}

TEST_F(Menus, KeysAloneDrawAQuickRaceAndStartTheRace) {
  Press(game, Key::Enter);
  Press(game, Key::Enter);
  ASSERT_EQ(Focused(), "QUICK RACE");
  Press(game, Key::Enter);
  ASSERT_EQ(ActiveNode(), "RACE SETUP");
  std::string seen;
  // Walks down until the button is reached, so the test does not depend on how many controls lie
  // above it. The limit of eight steps ends the walk if the button is unreachable, and the names
  // collected show where the focus went.
  for (int i = 0; i < 8 && Focused() != "DrawButton"; ++i) {
    seen += Focused() + " ";
    Press(game, Key::Down);
  }
  ASSERT_EQ(Focused(), "DrawButton") << "seen: " << seen;
  Press(game, Key::Enter);
  // Gives the draw time to play out before the race button is looked for.
  game.StepSeconds(6);
  // Emptied so that a failure of the second walk lists only the buttons passed after the draw.
  seen.clear();
  for (int i = 0; i < 8 && Focused() != "RaceButton"; ++i) {
    seen += Focused() + " ";
    Press(game, Key::Down);
  }
  ASSERT_EQ(Focused(), "RaceButton") << "seen: " << seen;
  Press(game, Key::Enter);
  game.StepSeconds(1);
  EXPECT_EQ(RaceManager::raceType, "QUICK RACE");
  Scene* active = game.engine().scenes.GetActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name, "Gameplay");
}

TEST_F(Menus, TheGamepadMovesPressesAndGoesBack) {
  auto press = [&](GamepadButton b) {
    Input::Get().PressButton(b);
    game.StepFrames(1);
    Input::Get().ReleaseButton(b);
    game.StepSeconds(0.5);
  };
  // As with the keyboard, the first press shows the ring on the main action and does not move it.
  press(GamepadButton::DPadDown);
  EXPECT_EQ(Focused(), "RaceButton");
  press(GamepadButton::A);
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
  press(GamepadButton::B);
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
  // A mouse click hides the ring (and still clicks).
  const glm::vec2 at = ui::ScreenCenter(ui::FindNode(kRaceButton));
  // Down and up fall in different frames at the same point, as a real click would. The modes
  // opening proves that the click which hid the ring was not swallowed.
  Input::Get().Pointer({PointerEvent::Type::Down, 0, at});
  game.StepFrames(1);
  Input::Get().Pointer({PointerEvent::Type::Up, 0, at});
  game.StepSeconds(0.5);
  EXPECT_EQ(Focused(), "<none>");
  EXPECT_EQ(ActiveNode(), "SELECT RACE");
}

// ---- Settings ----

float Decibels(const char* parameter) {
  // Starts at a value no check expects. Were the parameter not found, a start of 0 would pass for
  // full volume.
  float db = 1;
  AudioSystem::Get()->mixer().GetFloat(parameter, db);
  return db;
}

TEST_F(Menus, SettingsSwitchesReachTheMixerAndTheSavedRecord) {
  const std::string rows = "PopupCanvas/Settings/Container/Panel/";
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/TopBar/Bar/SettingsButton"));
  Settle();
  EXPECT_EQ(Text(rows + "Version"), "v:0.1.0");
  EXPECT_EQ(Text(rows + "Music/Switch/Label"), "ON");

  ASSERT_TRUE(ui::Tap(rows + "Music/Switch"));
  game.StepFrames(1);
  EXPECT_EQ(Decibels("MusicVolume"), kSilentDecibels);
  // Switching the music off must leave the effects at 0 dB, which is unchanged volume.
  EXPECT_EQ(Decibels("SFXVolume"), 0);
  Label* music = ui::FindNode(rows + "Music/Switch/Label")->GetComponent<Label>();
  EXPECT_EQ(music->text, "OFF");
  EXPECT_EQ(music->color, glm::vec4(1.0f)) << "white on the switched-off colour";
  EXPECT_EQ(ui::FindNode(rows + "Music/Switch")->GetComponent<Shape>()->color,
            UIPopup::LastShown()->GetComponent<SettingsView>()->disabledColor);
  ASSERT_TRUE(ui::Tap(rows + "Sound/Switch"));
  game.StepFrames(1);
  EXPECT_EQ(Decibels("SFXVolume"), kSilentDecibels);

  // Kept through a focus loss and a new start: the start-up applies it to the mixer again.
  game.Focus(false);
  game.Reboot();
  game.StepSeconds(1.0);
  // Fetched again after the reboot, as are the popup's nodes below; pointers taken before it, such
  // as the music label, belong to the earlier run.
  EXPECT_FALSE(Managers::GetManager<PlayerSettingsManager>()->Data().musicEnabled);
  EXPECT_FALSE(Managers::GetManager<PlayerSettingsManager>()->Data().soundEnabled);
  EXPECT_EQ(Decibels("MusicVolume"), kSilentDecibels);

  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/TopBar/Bar/SettingsButton"));
  Settle();
  EXPECT_EQ(Text(rows + "Music/Switch/Label"), "OFF");
  ASSERT_TRUE(ui::Tap(rows + "ResetButton"));
  game.StepFrames(1);
  // Vibration was never switched off here, so for that row the check is that a reset leaves it on
  // and does not toggle it.
  for (const char* row : {"Sound", "Music", "Vibration"}) EXPECT_EQ(Text(rows + row + "/Switch/Label"), "ON") << row;
  EXPECT_EQ(Decibels("MusicVolume"), 0);
  EXPECT_EQ(Decibels("SFXVolume"), 0);

  // Back closes the popup.
  Input::Get().PressKey(Key::Escape);
  game.StepFrames(1);
  Input::Get().ReleaseKey(Key::Escape);
  Settle();
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
}

TEST_F(Menus, TheHiddenSequenceOfFiveTapsAsksForTheDebugOptionsAndAWrongTapStartsOver) {
  const std::string rows = "PopupCanvas/Settings/Container/Panel/";
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/TopBar/Bar/SettingsButton"));
  Settle();
  SettingsView* settings = UIPopup::LastShown()->GetComponent<SettingsView>();
  int asked = 0;
  Subscription heard = Messages::OnMessage().Subscribe([&](const UIMessage& m) { asked += m.name == "ShowDebugOptions"; });
  // A failed ASSERT inside this lambda returns only from the lambda, so the test goes on and the
  // counts checked below would be off as well.
  auto tap = [&](SettingsView::DebugTap t) {
    ASSERT_TRUE(ui::Tap(rows + (t == SettingsView::DebugTap::Sound ? "Sound/Icon" : "Vibration/Icon")));
  };
  tap(SettingsView::DebugTap::Sound);
  tap(SettingsView::DebugTap::Vibrations);  // out of sequence
  // The wrong tap clears the progress and does not count as a first step itself, so the full
  // sequence can start straight away.
  EXPECT_EQ(settings->soundDebugTappedCount + settings->vibrationsDebugTappedCount, 0);
  for (SettingsView::DebugTap t : SettingsView::kDebugSequence) tap(t);
  EXPECT_EQ(asked, 1);
  // Completing the sequence clears the counts too, so asking again takes all the taps once more.
  EXPECT_EQ(settings->soundDebugTappedCount + settings->vibrationsDebugTappedCount, 0);
}

TEST_F(Menus, RateUsHandsTheFixedStoreLinkToThePlatform) {
  // Captures from before the taps, because the log line is the only trace: a headless platform
  // reports the link and opens nothing.
  LogCapture log;
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/TopBar/Bar/SettingsButton"));
  Settle();
  ASSERT_TRUE(ui::Tap("PopupCanvas/Settings/Container/Panel/RateButton"));
  Settle();
  ASSERT_TRUE(ui::Tap("PopupCanvas/RateMe/Container/Panel/RateUsButton"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Headless: not opening market://details?id=com.velmora.tarmacdash"));
}

// ---- Coming back from a race ----

TEST(MenusAfterRace, AQuickRaceReturnsToTheQuickRaceMenuWithTheRaceStillToBePaid) {
  // Has its own game with a race already set up, so the menus fixture is not used.
  RaceHarness h;
  h.SeatBot();
  ASSERT_TRUE(h.ToMenus());
  h.game().StepSeconds(1.0);
  // The same node the QUICK RACE card leads to, so the player lands where the race was chosen and
  // not on the main menu.
  EXPECT_EQ(ActiveNode(), "RACE SETUP");
  EXPECT_TRUE(ViewUp("TopBar"));
  EXPECT_TRUE(RaceManager::raceStarted) << "the result screen clears the mark when it pays";
}

TEST_F(Menus, TheTutorialRaceReturnsToTheMainMenuWithoutAResult) {
  // Both marks must be set before the menus scene loads, since they describe the race the player
  // is returning from. No race is actually driven.
  RaceManager::raceType = "TUTORIAL";
  RaceManager::raceStarted = true;
  game.engine().scenes.LoadScene(1);
  game.StepSeconds(1.0);
  EXPECT_EQ(ActiveNode(), "MAIN MENU");
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  // Nothing pays a tutorial race, so the static mark is cleared by hand.
  RaceManager::raceStarted = false;
}

}  // namespace
}  // namespace td::test
