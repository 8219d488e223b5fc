// The tutorial's step machine and part order, on a small tutorial of the test's own inside a booted
// game (its routines, popups and saves are the game's).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "game/tutorial/tutorial_component.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

using State = TutorialStep::State;

// Each test builds its parts with AddPart and AddStep, calls Initialize, and then starts the
// tutorial, usually with EnablePartOrParts. Steps are driven by hand through ExecuteStep and Exit
// unless the test is about another trigger.
class TutorialSteps : public ::testing::Test {
 protected:
  // The manager's name is also the preference key its progress is saved under, which Saved reads
  // back.
  TutorialSteps() {
    game.StepSeconds(0.5);
    manager->name = "TestTutorial";
  }
  // The time scale is global and some tests end while paused, such as the smooth pause at 0, so it
  // is put back to 1 for the next test. The manager is shut down here while the game still exists.
  ~TutorialSteps() override {
    manager->Deinitialize();
    Time::SetTimeScale(1);
  }

  // T selects a special kind of step. The returned pointer does not own the step and is valid as
  // long as the part keeps it.
  template <class T = TutorialStep>
  T* AddStep(TutorialPart& part, const std::string& name) {
    auto step = std::make_unique<T>();
    step->name = name;
    // Taken before the move, which leaves the unique pointer null.
    T* raw = step.get();
    part.steps.push_back(std::move(step));
    return raw;
  }
  // The required part is only pointed to, so it must be added first and stay in the manager. Parts
  // live on the heap, so the returned reference survives later growth of the list.
  TutorialPart& AddPart(const std::string& name, const TutorialPart* required = nullptr) {
    auto part = std::make_unique<TutorialPart>();
    part->name = name;
    part->eventName = name;
    part->requiredFinishedPart = required;
    manager->tutorialParts.push_back(std::move(part));
    return *manager->tutorialParts.back();
  }
  std::string Saved() const { return PreferenceStore::Current().GetString("TestTutorial", ""); }

  // Declared before the manager so that it is built first and destroyed last.
  GameHarness game;
  std::shared_ptr<TutorialManager> manager = std::make_shared<TutorialManager>();
};

TEST_F(TutorialSteps, PartsPlayTheirStepsInOrderAndTheLastExitEndsThePartOnce) {
  TutorialPart& first = AddPart("A");
  TutorialStep* a0 = AddStep(first, "a0");
  TutorialStep* a1 = AddStep(first, "a1");
  a1->waitForTriggerToExecute = true;
  TutorialPart& second = AddPart("B", &first);
  TutorialStep* b0 = AddStep(second, "b0");
  b0->waitForTriggerToExecute = true;
  manager->Initialize();
  manager->EnablePartOrParts();

  EXPECT_EQ(a0->CurrentState(), State::Executed);  // no delay, no trigger: executed on entry
  EXPECT_EQ(b0->CurrentState(), State::NotReady);   // waits for A
  a0->Exit();
  EXPECT_EQ(first.CurrentStep, a1);
  EXPECT_EQ(a1->CurrentState(), State::Entered);
  EXPECT_TRUE(a1->IsWaitingForExecution());
  a1->ExecuteStep();
  a1->Exit();

  EXPECT_TRUE(first.IsFinished);
  EXPECT_EQ(manager->Data().finishedParts, std::vector<std::string>{"A"});
  // Checks the stored text as well as the data in memory: ending a part saves it with no separate
  // save call from the test.
  EXPECT_NE(Saved().find("\"finishedParts\":[\"A\"]"), std::string::npos) << Saved();
  EXPECT_EQ(second.CurrentStep, b0);  // the part that waited for A starts at its first step
  EXPECT_EQ(b0->CurrentState(), State::Entered);
  EXPECT_FALSE(manager->IsFinished());

  b0->ExecuteStep();
  b0->Exit();
  EXPECT_TRUE(manager->IsFinished());  // every listed part recorded
  EXPECT_EQ(manager->Data().finishedParts, (std::vector<std::string>{"A", "B"}));
}

TEST_F(TutorialSteps, TriggersAndExitsOutOfTurnChangeNothing) {
  TutorialPart& part = AddPart("A");
  TutorialStep* first = AddStep(part, "first");
  first->waitForTriggerToExecute = true;
  TutorialStep* gated = AddStep(part, "gated");
  gated->waitForTriggerToEnter = true;
  TutorialStep* last = AddStep(part, "last");
  manager->Initialize();
  // Counts the notifications, since the state alone would look the same after a second execution.
  int executed = 0;
  Subscription count = first->Executed.Subscribe([&] { ++executed; });
  manager->EnablePartOrParts();

  first->Exit();  // not executed yet
  EXPECT_EQ(first->CurrentState(), State::Entered);
  last->ExecuteStep();  // not entered
  EXPECT_EQ(last->CurrentState(), State::Idle);
  // The component passes its trigger on to the step it points at, so two calls must still give one
  // Executed event.
  auto* component = GameObject::Create("Lesson")->AddComponent<TutorialComponent>();
  component->tutorialStep = first;
  component->TriggerStepExecute();
  component->TriggerStepExecute();  // already executed
  EXPECT_EQ(executed, 1);

  // This time the step has been executed, so the same call that was ignored above moves the part
  // on.
  first->Exit();
  // Reached by the part's order, the gated step stays current without being entered...
  EXPECT_EQ(part.CurrentStep, gated);
  EXPECT_EQ(gated->CurrentState(), State::Idle);
  // ...until its trigger.
  gated->TriggerEnter();
  // The step has no delay and no execution trigger, so entering it carries it straight through to
  // Executed.
  EXPECT_EQ(gated->CurrentState(), State::Executed);
}

TEST_F(TutorialSteps, AStepThatDoesNotMoveOnLeavesThePartWhereItIs) {
  TutorialPart& part = AddPart("A");
  TutorialStep* stay = AddStep(part, "stay");
  stay->doNotTriggerNextStepOnExit = true;
  TutorialStep* next = AddStep(part, "next");
  manager->Initialize();
  manager->EnablePartOrParts();
  stay->Exit();
  EXPECT_EQ(stay->CurrentState(), State::Finished);
  EXPECT_EQ(part.CurrentStep, stay);
  EXPECT_EQ(next->CurrentState(), State::Idle);
  EXPECT_TRUE(part.IsStarted());
  // The part has stayed on the finished step, and entering a step directly is how it gets past it.
  part.EnterStep(*next);
  EXPECT_EQ(next->CurrentState(), State::Executed);
}

TEST_F(TutorialSteps, TheBackButtonExitsItsStepOnce) {
  TutorialPart& part = AddPart("A");
  auto* back = AddStep<TutorialStepTrigeredByBackButton>(part, "back");
  TutorialStep* after = AddStep(part, "after");
  after->waitForTriggerToExecute = true;
  manager->Initialize();
  int exits = 0;
  Subscription count = back->Exited.Subscribe([&] { ++exits; });
  manager->EnablePartOrParts();
  Messages::SendButtonMessage("Back");
  // By now the next step is current. It stays Entered and the count stays at 1, so the second
  // press neither repeats the exit nor reaches the step after it.
  Messages::SendButtonMessage("Back");
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(part.CurrentStep, after);
  EXPECT_EQ(after->CurrentState(), State::Entered);
}

TEST_F(TutorialSteps, AConsentAlreadyGivenSkipsItsStepWithoutAPopup) {
  TutorialPart& part = AddPart("A");
  auto* consent = AddStep<TutorialStepGDPR>(part, "consent");
  // The step is given all it needs for a popup, so the missing popup can only come from the
  // consent.
  consent->popupKey = TutorialPopup::OneButton;
  consent->character = &PopupCharacter::Kim();
  TutorialStep* after = AddStep(part, "after");
  after->waitForTriggerToExecute = true;
  manager->Initialize();
  // Set after Initialize, which reads the saved record, and before the part starts, because the
  // step is passed over during that start.
  manager->Data().GDPRAccepted = true;
  manager->EnablePartOrParts();
  EXPECT_EQ(consent->CurrentState(), State::Finished);
  EXPECT_EQ(consent->Popup(), nullptr);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_EQ(part.CurrentStep, after);
}

TEST_F(TutorialSteps, APopupStepSpeaksThroughItsCharacterAndClosingItMovesOn) {
  TutorialPart& part = AddPart("A");
  TutorialStep* talk = AddStep(part, "talk");
  talk->popupKey = TutorialPopup::OneButton;
  talk->character = &PopupCharacter::Kim();
  talk->popupText = "Hold the gas on GO!";
  talk->customButtonText = "GOT IT";
  talk->pauseGameBehaviour = PauseGameBehaviour::OnExecute;
  TutorialStep* after = AddStep(part, "after");
  after->waitForTriggerToExecute = true;
  manager->Initialize();
  manager->EnablePartOrParts();

  UIPopup* popup = talk->Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popupName, "Tutorial_1_oneButton");
  // Fatal, because labels 0 to 2 are read next: the character's name, the character's title and
  // the step's text.
  ASSERT_GE(popup->labels.size(), 3u);
  EXPECT_EQ(popup->labels[0]->text, "KIM");
  EXPECT_EQ(popup->labels[1]->text, "RACE ENGINEER");
  EXPECT_EQ(popup->labels[2]->text, "Hold the gas on GO!");
  EXPECT_EQ(Time::timeScale(), 0);  // paused while reading
  game.StepSeconds(0.5);
  ASSERT_FALSE(popup->buttons.empty());
  // Fires the button's handlers directly, with no tap or input involved.
  popup->buttons[0]->onClick.Invoke();
  // The popup gets a second to close before the step is expected to be finished and the time scale
  // back at 1.
  game.StepSeconds(1.0);
  EXPECT_EQ(talk->CurrentState(), State::Finished);
  EXPECT_EQ(part.CurrentStep, after);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TutorialSteps, TheExecutionDelayRunsInRealTimeWhileTheGameIsPaused) {
  TutorialPart& part = AddPart("A");
  TutorialStep* wait = AddStep(part, "wait");
  // The delay is in milliseconds: at 0.4 s the step is still Entered, and at 0.4 + 0.2 = 0.6 s it
  // has executed.
  wait->executionDelay = 500;
  wait->pauseGameBehaviour = PauseGameBehaviour::OnEnter;
  manager->Initialize();
  manager->EnablePartOrParts();
  EXPECT_EQ(Time::timeScale(), 0);
  // The time scale is 0 here, so a delay counted in game time would never run out.
  game.StepSeconds(0.4);
  EXPECT_EQ(wait->CurrentState(), State::Entered);
  game.StepSeconds(0.2);
  EXPECT_EQ(wait->CurrentState(), State::Executed);
  wait->Exit();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TutorialSteps, ASmoothPauseEasesTheGameToAStopOverASecond) {
  TutorialPart& part = AddPart("A");
  TutorialStep* slow = AddStep(part, "slow");
  slow->pauseGameBehaviour = PauseGameBehaviour::OnEnter;
  slow->pauseTransition = PauseTransition::Smooth;
  slow->waitForTriggerToExecute = true;
  manager->Initialize();
  manager->EnablePartOrParts();
  game.StepSeconds(0.5);
  // Halfway through the second the scale has fallen from 1 to about 0.5; the tolerance allows for
  // whole frames.
  EXPECT_NEAR(Time::timeScale(), 0.5f, 0.05f);
  // 0.5 + 0.6 = 1.1 s is past the end of the ease, so the scale must be exactly 0.
  game.StepSeconds(0.6);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TutorialSteps, ForcedEndsAndResetsKeepEachFinishedPartRecordedOnce) {
  TutorialPart& first = AddPart("A");
  AddStep(first, "a0")->waitForTriggerToExecute = true;
  TutorialPart& second = AddPart("B", &first);
  TutorialStep* b0 = AddStep(second, "b0");
  b0->waitForTriggerToExecute = true;
  AddStep(second, "b1")->waitForTriggerToExecute = true;
  manager->Initialize();
  manager->EnablePartOrParts();
  manager->ForceEndPart("A");
  // The second call finds the part already finished and must not add another "A" to the list.
  manager->ForceEndPart("A");
  EXPECT_EQ(manager->Data().finishedParts, std::vector<std::string>{"A"});
  // Possible only because the forced end of A also started B, which was waiting for it.
  b0->ExecuteStep();
  b0->Exit();
  EXPECT_EQ(second.CurrentStep->name, "b1");

  // A reset replays the unfinished part from its first step and keeps the finished one.
  manager->Reset();
  EXPECT_EQ(manager->Data().finishedParts, std::vector<std::string>{"A"});
  EXPECT_EQ(b0->CurrentState(), State::NotReady);
  // The reset alone leaves b0 NotReady. This call passes over the finished A and enters B at b0,
  // although b1 was current before the reset.
  manager->StartTutorialFromLastPart();
  EXPECT_EQ(second.CurrentStep, b0);
  EXPECT_EQ(b0->CurrentState(), State::Entered);
}

TEST_F(TutorialSteps, AFinishedTutorialStartsNothing) {
  // Bears the name of the race lesson, so StartGameplayTutorial has a part it could start.
  TutorialPart& race = AddPart(TutorialManager::kGameplayPart);
  TutorialStep* first = AddStep(race, "first");
  manager->Initialize();
  manager->FinishTutorial();
  manager->StartGameplayTutorial();
  // Long enough for a start that was merely delayed to show up.
  game.StepSeconds(2.5);
  EXPECT_EQ(first->CurrentState(), State::NotReady);
  EXPECT_EQ(race.CurrentStep, nullptr);
}

TEST_F(TutorialSteps, ALessonForAFinishedStepStaysQuiet) {
  TutorialPart& part = AddPart("A");
  TutorialStep* step = AddStep(part, "step");
  step->waitForTriggerToExecute = true;
  manager->Initialize();
  manager->EnablePartOrParts();
  step->ExecuteStep();
  step->Exit();  // the part is over

  // Counts the calls that reach the lesson's enter hook.
  struct Counting : TutorialComponent {
    int entered = 0;
    void OnStepEnter() override { ++entered; }
  };
  auto* lesson = GameObject::Create("Lesson")->AddComponent<Counting>();
  lesson->tutorialStep = step;
  // The step is assigned after the component is created, so the lesson can find it finished only
  // once a frame runs; it then disables itself.
  game.StepFrames(1);
  EXPECT_FALSE(lesson->enabled());
  // Raised by hand, because a finished step would not enter again by itself. A lesson still
  // listening would count 1.
  step->Entered.Invoke();
  EXPECT_EQ(lesson->entered, 0);
}

TEST_F(TutorialSteps, ASavedListNamingAPartTwiceIsMendedToOne) {
  TutorialPart& first = AddPart("A");
  AddStep(first, "a0");
  AddPart("B", &first).steps.push_back(std::make_unique<TutorialStep>());
  // Written before Initialize, which is what reads and mends the list.
  PreferenceStore::Current().SetString("TestTutorial", R"({"isFinished":false,"finishedParts":["A","A"]})");
  manager->Initialize();
  EXPECT_EQ(manager->Data().finishedParts, std::vector<std::string>{"A"});
  // The saved list had two entries for two parts, so comparing counts alone would call the
  // tutorial finished. Mended, it records one part of two.
  EXPECT_FALSE(manager->IsFinished());
}

}  // namespace
}  // namespace td::test
