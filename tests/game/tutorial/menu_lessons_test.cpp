// The menu lessons' own timing and bookkeeping, on a small tutorial of the test's own inside a
// booted game: the career map's markers popping up before Alex is usable, the Alex lesson's entry,
// the details lit one by one, and the result screen's once-only introductions.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "game/race/race_manager.h"
#include "game/tutorial/menu_lessons/alex_won_lesson.h"
#include "game/tutorial/menu_lessons/career_intro_lesson.h"
#include "game/tutorial/menu_lessons/opponent_details_lesson.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

using State = TutorialStep::State;

class MenuLessons : public ::testing::Test {
 protected:
  MenuLessons() {
    game.StepSeconds(0.5);
    manager->name = "TestTutorial";
    RaceManager::raceStarted = false;
  }
  ~MenuLessons() override { manager->Deinitialize(); }

  // One part of one step (the lesson's) and a step after it; initialised and started.
  TutorialStep& StartLesson(bool waitsForEntry, bool waitsForExecution) {
    auto part = std::make_unique<TutorialPart>();
    part->name = part->eventName = "Lesson";
    for (const char* name : {"lesson", "after"}) {
      auto step = std::make_unique<TutorialStep>();
      step->name = name;
      step->waitForTriggerToExecute = true;
      part->steps.push_back(std::move(step));
    }
    part->steps[0]->waitForTriggerToEnter = waitsForEntry;
    part->steps[0]->waitForTriggerToExecute = waitsForExecution;
    manager->tutorialParts.push_back(std::move(part));
    manager->Initialize();
    manager->EnablePartOrParts();
    return *manager->tutorialParts.back()->steps[0];
  }

  GameHarness game;
  std::shared_ptr<TutorialManager> manager = std::make_shared<TutorialManager>();
};

TEST_F(MenuLessons, ThreeMarkersHalfASecondApartMakeAlexUsableTwoSecondsAfterTheStepStarts) {
  TutorialStep& step = StartLesson(true, true);
  GameObject* map = GameObject::Create("Map");
  std::vector<GameObject*> markers;
  for (const char* name : {"Alex", "Ben", "Cleo"}) markers.push_back(GameObject::Create(name, map));
  Button* alex = ui::CreateButton(markers[0], "Button", "", {100, 100});
  Button* elsewhere = ui::CreateButton(map, "Elsewhere", "", {100, 100});
  Button* disabled = ui::CreateButton(map, "Disabled", "", {100, 100});
  disabled->interactable = false;
  auto* lesson = GameObject::Create("Lesson")->AddComponent<TutorialComponentCareerIntro>();
  lesson->tutorialStep = &step;
  lesson->viewName = "NoSuchView";  // triggered by hand here; the map counts as left once it is done
  for (GameObject* marker : markers) lesson->opponents.emplace_back(marker);
  lesson->alexButton = alex;
  lesson->timeBetweenSteps = 0.5f;
  game.StepFrames(1);

  lesson->TriggerStepEnter();
  EXPECT_EQ(step.CurrentState(), State::Entered);
  for (GameObject* marker : markers) EXPECT_FALSE(marker->activeSelf()) << marker->name;
  lesson->TriggerStepExecute();

  struct Moment {
    double at;  // seconds after the execution was triggered
    int shown;  // markers popped up by then
    bool alexUsable;
  };
  const Moment moments[] = {{0.1, 1, false}, {0.6, 2, false}, {1.1, 3, false}, {1.9, 3, false}, {2.1, 3, true}};
  double now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    game.StepSeconds(m.at - now);
    now = m.at;
    int shown = 0;
    for (GameObject* marker : markers) shown += marker->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, m.shown);
    EXPECT_EQ(alex->interactable, m.alexUsable);
    EXPECT_EQ(step.CurrentState(), m.alexUsable ? State::Executed : State::Entered);
    // Blocked while the markers pop; given back once they are done with the map not up.
    EXPECT_EQ(elsewhere->interactable, m.alexUsable);
  }
  EXPECT_FALSE(disabled->interactable) << "only the lesson's own blocks are lifted";
}

TEST_F(MenuLessons, TheCareerLessonOfAFinishedStepLeavesTheMarkersShown) {
  TutorialStep& step = StartLesson(true, true);
  step.TriggerEnter();
  step.ExecuteStep();
  step.Exit();
  ASSERT_TRUE(step.IsFinished());
  GameObject* marker = GameObject::Create("Alex");
  auto* lesson = GameObject::Create("Lesson")->AddComponent<TutorialComponentCareerIntro>();
  lesson->tutorialStep = &step;
  lesson->opponents.emplace_back(marker);
  lesson->TriggerStepEnter();
  lesson->TriggerStepExecute();
  game.StepSeconds(1);
  EXPECT_TRUE(marker->activeSelf());
}

TEST_F(MenuLessons, TheAlexLessonEntersAtOnceWithNoPopupUpAndWaitsWhileHeIsUnbeaten) {
  TutorialStep& step = StartLesson(true, true);
  bool beaten = false;
  auto* lesson = GameObject::Create("Lesson")->AddComponent<TutorialComponentAlexWon>();
  lesson->tutorialStep = &step;
  lesson->alexBeaten = [&beaten] { return beaten; };
  ASSERT_FALSE(UIPopup::AnyPopupVisible());
  game.StepSeconds(0.5);
  EXPECT_EQ(step.CurrentState(), State::Idle);
  beaten = true;
  lesson->TriggerStepEnter();
  EXPECT_EQ(step.CurrentState(), State::Entered);
}

TEST_F(MenuLessons, TheDetailsLightUpOneByOneEachWarmingToTheColourAndAGoneOneEndsTheRound) {
  TutorialStep& step = StartLesson(false, false);
  manager->tutorialParts.back()->steps[1]->waitForTriggerToExecute = false;
  auto* lesson = GameObject::Create("Lesson")->AddComponent<TutorialComponentOpponentDetails>();
  lesson->viewName = "NoSuchView";
  lesson->tutorialStep = manager->tutorialParts.back()->steps[1].get();
  lesson->timeBetweenSteps = 0.5f;
  lesson->highlightColor = {1, 0.5f, 0, 0.4f};
  std::vector<Shape*> glows;
  for (int i = 0; i < 3; ++i) {
    glows.push_back(ui::CreateShape(GameObject::Create("Detail"), "Glow", Shape::Kind::Rect, {10, 10}, {1, 0.5f, 0, 0}));
    glows.back()->gameObject()->SetActive(false);
    lesson->detailHighlight.emplace_back(glows.back());
  }
  game.StepFrames(1);
  step.ExecuteStep();
  step.Exit();  // the details step comes next and executes at once
  ASSERT_EQ(lesson->Step()->CurrentState(), State::Executed);

  const auto lit = [&] {
    std::string on;
    for (Shape* glow : glows) on += glow->gameObject()->activeSelf() ? '1' : '0';
    return on;
  };
  game.StepSeconds(0.4);
  EXPECT_EQ(lit(), "000");  // a beat before the first
  game.StepSeconds(0.5);
  EXPECT_EQ(lit(), "100");
  // On its way to the colour.
  EXPECT_GT(glows[0]->color.a, 0.2f);
  EXPECT_LE(glows[0]->color.a, 0.4f + 1e-4f);
  game.StepSeconds(0.5);
  EXPECT_EQ(lit(), "010");
  Destroy(glows[2]->gameObject());
  game.StepSeconds(0.6);
  glows.pop_back();
  EXPECT_EQ(lit(), "00");  // the second went out and the round ended at the missing third
}

TEST_F(MenuLessons, EachResultIntroductionIsGivenOnceEverAndRemembered) {
  StartLesson(false, true);
  const std::pair<const char*, bool> asks[] = {
      {"BetRaceResult", true}, {"BetRaceResult", false}, {"TournamentResult", true}, {"TournamentResult", false},
      {"NoSuchIntroduction", false}};
  for (const auto& [introduction, given] : asks) EXPECT_EQ(manager->IntroduceOnce(introduction), given) << introduction;
  const std::string saved = PreferenceStore::Current().GetString("TestTutorial", "");
  EXPECT_NE(saved.find("\"isBetRaceResultIntroduced\":true"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"isTournamentResultIntroduced\":true"), std::string::npos) << saved;
}

}  // namespace
}  // namespace td::test
