#include "game/tutorial/race_lessons/race_lessons_builder.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/data/managers.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/hud/race_hud.h"
#include "game/race/race_manager.h"
#include "game/tutorial/race_lessons/falling_lessons.h"
#include "game/tutorial/race_lessons/finish_lesson.h"
#include "game/tutorial/race_lessons/race_assistant.h"
#include "game/tutorial/race_lessons/rpm_lessons.h"
#include "game/tutorial/race_lessons/start_lessons.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

// The race tutorial's steps that a lesson serves (the others are popups that need no one).
constexpr const char* kWaitForGas = "WaitForGas";
constexpr const char* kTooEarly = "TooEarly";
constexpr const char* kShiftIntro = "ShiftIntro";
constexpr const char* kHoldGasAgain = "HoldGasAgain";
constexpr const char* kFallingWarning = "FallingWarning";
constexpr const char* kCarCrash = "CarCrash";
constexpr const char* kFinish = "Finish";

// The lesson's popup is a caption over the running race: the pedals under its dimmed background stay
// in reach, or a finger on the gas would land on the popup and the lesson would wait for ever.
std::function<void()> LetThePedalsThrough(TutorialStep* step) {
  return [step] {
    if (UIPopup* popup = step->Popup()) popup->SetBlocksPointer(false);
  };
}

template <class T>
T* AddLesson(GameObject* root, TutorialPart& part, const char* stepName) {
  TutorialStep* step = part.FindStep(stepName);
  if (!step) {
    Log::Warning(std::string("The race tutorial has no step \"") + stepName + "\"; its lesson is left out");
    return nullptr;
  }
  T* lesson = GameObject::Create(std::string("Lesson") + stepName, root)->AddComponent<T>();
  lesson->tutorialStep = step;
  return lesson;
}

void BuildGameplayLessons(TutorialPart& part, const RaceHud& hud) {
  GameObject* root = GameObject::Create("RaceTutorial");
  TutorialHand* hand = TutorialHand::Create();
  RectTransform* pedal = hud.gasPedal ? RectTransform::Of(hud.gasPedal->gameObject()) : nullptr;

  if (auto* wait = AddLesson<TutorialComponentWaitForGas>(root, part, kWaitForGas)) {
    wait->stepWhenPlayerPressGasToEarly = part.FindStep(kTooEarly);
    wait->defaultNextStep = part.FindStep(kShiftIntro);
    wait->hand = hand;
    wait->pedal = pedal;
    // The countdown the race holds for the tutorial runs from here.
    wait->eventsOnStepEnter.push_back([] {
      if (GameManager* race = GameManager::Instance()) race->TutorialEnableStart();
    });
  }
  float greenFrom = 0, greenTo = 0;
  Tachometer::PerfectShiftRpm(1, greenFrom, greenTo);
  const auto rpm = hud.tachometer ? hud.tachometer->RPMvariable : nullptr;
  if (auto* shift = AddLesson<TutorialComponentShiftIntroduction>(root, part, kShiftIntro)) {
    shift->RPMVariable = rpm;
    shift->rpmTreshold = static_cast<int>(greenFrom);
    shift->timeScaleOnEnter = 0.6f;
    // Once the needle is in the green the game slows right down, so the release can be timed.
    shift->eventsOnStepStart.push_back([] { Time::SetTimeScale(0.1f); });
    shift->eventsOnStepStart.push_back(LetThePedalsThrough(shift->Step()));
    shift->handPosition = pedal;
  }
  if (auto* hold = AddLesson<TutorialComponentHoldGasQuickly>(root, part, kHoldGasAgain)) {
    hold->timeScaleOnEnter = 0.3f;
    hold->handPosition = pedal;
    hold->eventsOnStepStart.push_back(LetThePedalsThrough(hold->Step()));
  }
  if (auto* warning = AddLesson<TutorialComponentFallingWarning>(root, part, kFallingWarning))
    warning->rpmTreshold = static_cast<int>(greenFrom * 0.5f);
  AddLesson<TutorialComponentCarCrash>(root, part, kCarCrash);
  AddLesson<TutorialComponentFinish>(root, part, kFinish);
}

}  // namespace

void BuildRaceLessons(const RaceHud& hud) {
  TutorialManager* manager = Managers::FindManager<TutorialManager>();
  if (!manager) return;
  if (RaceManager::raceType != DefinedStrings::Tutorial) {
    auto* kim = GameObject::Create("RaceAssistant")->AddComponent<KimTutorialComponent>();
    kim->tutorialManager = manager;
    kim->character = &PopupCharacter::Kim();
    return;
  }
  if (manager->IsFinished() || manager->tutorialParts.empty()) return;
  BuildGameplayLessons(*manager->tutorialParts.front(), hud);
}

}  // namespace td
