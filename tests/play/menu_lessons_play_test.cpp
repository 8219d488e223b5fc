// The career's lessons and the consent question played through the real menus from a profile past
// the earlier lessons: the map's drivers popping up with only Alex usable, his details lit one by
// one, the Alex race's result without a restart, the lesson after it; the result screen's
// once-only introductions; and what a player who quits in the middle finds on the next boot.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "engine/core/engine.h"
#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/career/career_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/fresh_race_state.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

using State = TutorialStep::State;

const std::string kMap = "MenuCanvas/Safe/Career/MapWindow/Strip/Page1/";
const std::string kDetails = "MenuCanvas/Safe/CareerDetails/Card/";

class LessonsPlay {
 public:
  LessonsPlay() : game({}, GameHarness::Tutorial::On) { StepUntil([] { return GameManager::Instance() != nullptr; }, 3); }
  ~LessonsPlay() {
    RaceManager::forceQuit = false;
    game.Quit();
  }

  FreshRaceState fresh;
  GameHarness game;

  bool StepUntil(const std::function<bool()>& condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) game.StepFrames(1);
    return condition();
  }
  TutorialManager& Tutorial() { return *Managers::FindManager<TutorialManager>(); }
  TutorialStep& Step(const char* part, const char* step) { return *Tutorial().FindPart(part)->FindStep(step); }
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  // Boots again past the given lessons, in the menus with a Pip.
  void PastLessons(std::initializer_list<const char*> parts) {
    for (const char* part : parts) Tutorial().ForceEndPart(part);
    Reboot();
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Pip"));
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    CarVariables::Instance().selectedCarInMenu.SetValue(car);
  }
  void Reboot() {
    game.Reboot();
    EXPECT_TRUE(StepUntil([&] { return InMenus(); }, 3));
    game.StepSeconds(0.5);
  }
  // The popup on top when one shows, else nullptr.
  static UIPopup* Popup() { return UIPopup::AnyPopupVisible() ? UIPopup::LastShown() : nullptr; }
  static std::string PopupText() {
    UIPopup* popup = Popup();
    return popup && popup->labels.size() > 2 ? popup->labels[2]->text : "";
  }
  // Taps the popup's button once it has popped in.
  void TapPopup() {
    game.StepSeconds(0.5);
    UIPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ui::ClickNode(popup->buttons.at(0)->gameObject()));
    game.StepSeconds(0.6);
  }
  static bool HandShown() { return FindObjectOfType<TutorialHand>(true)->shown(); }
  static DriverMapButton& Marker(int index) { return *FindObjectOfType<CareerView>(true)->careerRaceButtons.at(index); }
  static RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }
  // The menus after a race of that type and outcome: the result screen as the top bar opens it.
  void BackFromARace(const char* type, bool won) {
    RaceManager::raceType = type;
    RaceManager::isLocalPlayerWinner = won;
    RaceManager::raceStarted = true;
    Reboot();
  }
  bool ResultButtonsUp() {
    return StepUntil([] { return Result() && Result()->greenButtonParent->activeInHierarchy(); }, 30);
  }
  void Collect() {
    ASSERT_TRUE(ResultButtonsUp());
    ASSERT_TRUE(ui::ClickNode(Result()->gameObject()->Find("GreenButtonParent/GreenButton")));
    game.StepSeconds(1.0);
  }
};

TEST(MenuLessonsPlay, TheMapPopsItsDriversThenOnlyAlexLeadsToHisLitDetailsAndAfterHisRaceTheNextLesson) {
  LessonsPlay play;
  play.PastLessons({TutorialManager::kGameplayPart, "Consent", "2_MainMenu", "3_QuickRace"});
  Messages::SendGameEvent("ShowCareer");
  TutorialStep& intro = play.Step("4_Career_A", "CareerIntro");
  ASSERT_TRUE(play.StepUntil([&] { return intro.CurrentState() == State::Entered; }, 3));

  // The drivers pop up one by one; nothing is usable meanwhile, Alex included.
  play.game.StepSeconds(0.6);
  int shown = 0;
  for (int i = 0; i < 10; ++i) shown += play.Marker(i).gameObject()->activeSelf() ? 1 : 0;
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 10);
  EXPECT_FALSE(play.Marker(0).uiButton->interactable);
  Button* settings = FindUnderView("TopBar", "SettingsButton")->GetComponent<Button>();
  EXPECT_FALSE(settings->interactable);
  ASSERT_TRUE(play.StepUntil([&] { return intro.CurrentState() == State::Executed; }, 4));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(play.Marker(i).gameObject()->activeSelf()) << i;
  EXPECT_EQ(play.PopupText(), "This is the city. Beat its drivers one by one to climb the ladder. Start with Alex!");
  play.TapPopup();

  // Only Alex answers, with the hand on him.
  EXPECT_EQ(play.Step("4_Career_A", "TapAlex").CurrentState(), State::Executed);
  EXPECT_TRUE(play.HandShown());
  EXPECT_TRUE(play.Marker(0).uiButton->interactable);
  EXPECT_FALSE(play.Marker(1).uiButton->interactable);
  ASSERT_TRUE(ui::Tap(kMap + "Driver1"));
  play.game.StepSeconds(0.6);
  EXPECT_TRUE(play.Marker(1).uiButton->interactable) << "picking Alex gives the other buttons back";
  EXPECT_TRUE(settings->interactable);

  // His details light up in turn while the hand waits on RACE.
  EXPECT_EQ(play.Step("4_Career_A", "AlexDetails").CurrentState(), State::Executed);
  EXPECT_TRUE(play.HandShown());
  std::vector<std::string> lit;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    for (const char* detail : {"Frame", "CarName", "CarScore", "Reward1"}) {
      GameObject* glow = FindUnderView("CareerDetails", detail)->Find("TutorialHighlight");
      if (glow && glow->activeSelf() && (lit.empty() || lit.back() != detail)) lit.emplace_back(detail);
    }
    play.game.StepFrames(1);
  }
  EXPECT_EQ(lit, (std::vector<std::string>{"Frame", "CarName", "CarScore", "Reward1"}));
  ASSERT_TRUE(ui::Tap(kDetails + "StartButton"));
  ASSERT_TRUE(play.StepUntil([] { return GameManager::Instance() != nullptr; }, 5));
  EXPECT_EQ(RaceManager::raceType, DefinedStrings::CareerRace);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("4_Career_A"));

  // Lost to Alex: the result offers no restart (a lost career race otherwise does), and nothing is
  // said about upgrades yet.
  play.BackFromARace(DefinedStrings::CareerRace, false);
  ASSERT_TRUE(play.ResultButtonsUp());
  EXPECT_FALSE(play.Result()->redButtonParent->activeSelf());
  play.Collect();
  EXPECT_EQ(play.Step("5_Upgrades", "AlexWon").CurrentState(), State::Idle);
  EXPECT_EQ(play.Popup(), nullptr);

  // Beaten: once the result screen is collected (and the mode it opened announced) the next lesson
  // speaks.
  play.BackFromARace(DefinedStrings::CareerRace, true);
  TutorialStep& alexWon = play.Step("5_Upgrades", "AlexWon");
  ASSERT_TRUE(play.ResultButtonsUp());
  EXPECT_EQ(alexWon.CurrentState(), State::Idle) << "not over the result screen";
  play.Collect();
  for (int i = 0; i < 3 && play.Popup() && play.Popup()->popupName == "DecisionPopup"; ++i) {
    ASSERT_TRUE(ui::ClickNode(play.Popup()->buttons.back()->gameObject()));
    play.game.StepSeconds(0.6);
  }
  ASSERT_TRUE(play.StepUntil([&] { return alexWon.CurrentState() == State::Executed; }, 2));
  EXPECT_EQ(play.PopupText().rfind("You beat Alex!", 0), 0u) << play.PopupText();
}

TEST(MenuLessonsPlay, QuittingWhileTheDriversPopLeavesNothingBlockedAndTheMapComesAliveAgain) {
  LessonsPlay play;
  play.PastLessons({TutorialManager::kGameplayPart, "Consent", "2_MainMenu", "3_QuickRace"});
  Messages::SendGameEvent("ShowCareer");
  ASSERT_TRUE(play.StepUntil([&] { return play.Step("4_Career_A", "CareerIntro").CurrentState() == State::Entered; }, 3));
  play.game.StepSeconds(0.5);
  play.Reboot();

  EXPECT_FALSE(play.Tutorial().IsPartFinished("4_Career_A"));
  EXPECT_TRUE(FindUnderView("TopBar", "SettingsButton")->GetComponent<Button>()->interactable);
  EXPECT_TRUE(FindUnderView("MainMenu", "RaceButton")->GetComponent<Button>()->interactable);
  Messages::SendGameEvent("ShowCareer");
  TutorialStep& intro = play.Step("4_Career_A", "CareerIntro");
  ASSERT_TRUE(play.StepUntil([&] { return intro.CurrentState() == State::Executed; }, 6));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(play.Marker(i).gameObject()->activeSelf()) << i;
}

TEST(MenuLessonsPlay, TheConsentQuestionIsAnsweredOnlyByAcceptAndNeverAskedAgain) {
  LessonsPlay play;
  play.PastLessons({TutorialManager::kGameplayPart});
  ASSERT_TRUE(play.StepUntil([] { return LessonsPlay::Popup() != nullptr; }, 2));
  EXPECT_EQ(play.Popup()->popupName, "Tutorial_GDPR");
  EXPECT_NE(play.PopupText().find("sends nothing unless analytics are set up"), std::string::npos) << play.PopupText();
  // The back key does not answer it for the player.
  BackButton::Execute();
  play.game.StepSeconds(0.6);
  ASSERT_NE(play.Popup(), nullptr);
  EXPECT_FALSE(play.Tutorial().Data().GDPRAccepted);

  // Quitting without an answer asks again.
  play.Reboot();
  ASSERT_TRUE(play.StepUntil([] { return LessonsPlay::Popup() != nullptr; }, 2));
  EXPECT_EQ(play.Popup()->popupName, "Tutorial_GDPR");
  play.TapPopup();
  EXPECT_TRUE(play.Tutorial().Data().GDPRAccepted);
  EXPECT_TRUE(play.Tutorial().IsPartFinished("Consent"));
  ASSERT_TRUE(play.StepUntil([] { return LessonsPlay::Popup() != nullptr; }, 2));
  EXPECT_EQ(play.PopupText().rfind("Welcome to the garage!", 0), 0u) << "the menu lesson follows";

  // Quitting on the welcome: the next boot goes on with it, not with the question.
  play.Reboot();
  ASSERT_TRUE(play.StepUntil([] { return LessonsPlay::Popup() != nullptr; }, 2));
  EXPECT_EQ(play.PopupText().rfind("Welcome to the garage!", 0), 0u);
}

TEST(MenuLessonsPlay, TheFirstBetResultAndTheFirstTournamentVerdictAreIntroducedOnceEver) {
  LessonsPlay play;
  play.PastLessons({TutorialManager::kGameplayPart, "Consent", "2_MainMenu", "3_QuickRace", "4_Career_A",
                    "5_Upgrades", "6_CarMarket", "7_BetRace", "8_Tournament"});
  const auto introduced = [&] {
    UIPopup* popup = play.Popup();
    return popup && popup->popupName == "Tutorial_3_tapToContinue" ? play.PopupText() : "";
  };
  struct Case {
    const char* type;
    bool won;
    const char* opening;  // of the introduction
  };
  const Case cases[] = {{DefinedStrings::BettingRace, true, "Nice win"},
                        {DefinedStrings::TournamentRace, false, "Tough phase!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RaceManager::forceQuit = c.type == std::string(DefinedStrings::TournamentRace);  // the phase ends here
    play.BackFromARace(c.type, c.won);
    ASSERT_TRUE(play.StepUntil([&] { return !introduced().empty(); }, 3));
    EXPECT_EQ(introduced().rfind(c.opening, 0), 0u) << introduced();
    EXPECT_EQ(play.Popup()->labels[0]->text, "PARKER");
    play.TapPopup();
    play.Collect();
    // Quit and back, then the same kind of result again: no introduction.
    play.BackFromARace(c.type, c.won);
    ASSERT_TRUE(play.ResultButtonsUp());
    EXPECT_EQ(introduced(), "");
    play.Collect();
  }
  EXPECT_TRUE(play.Tutorial().Data().isBetRaceResultIntroduced);
  EXPECT_TRUE(play.Tutorial().Data().isTournamentResultIntroduced);
}

}  // namespace
}  // namespace td::test
