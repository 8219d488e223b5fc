#include "game/app/commands/tutorial_follower.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/ui_tap.h"
#include "game/data/managers.h"
#include "game/race/game_manager.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

bool Usable(const Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

// A lesson under way that has blocked the buttons (one still waiting to begin may block them too,
// but asks nothing yet).
bool ALessonKeepsOneButton(const TutorialManager& tutorial) {
  for (const auto& part : tutorial.tutorialParts)
    for (const auto& step : part->steps)
      if (step->BlocksButtons() && step->CurrentState() == TutorialStep::State::Executed) return true;
  return false;
}

}  // namespace

bool TutorialFollower::Act() {
  const TutorialManager* tutorial = Managers::FindManager<TutorialManager>();
  if (!tutorial || tutorial->IsFinished()) return false;
  return AnswerPopup() || FollowHand() || TapTheOneButton() || LessonPlaying(*tutorial);
}

// A step entered that goes on by itself (a delay, an animation before its popup): watched.
bool TutorialFollower::LessonPlaying(const TutorialManager& tutorial) {
  for (const auto& part : tutorial.tutorialParts)
    for (const auto& step : part->steps)
      if (!part->IsFinished && step->CurrentState() == TutorialStep::State::Entered && !step->IsWaitingForExecution())
        return true;
  return false;
}

bool TutorialFollower::AnswerPopup() {
  UIPopup* popup = TutorialStep::activePopup().get();
  const VisibilityState state = popup ? popup->state() : VisibilityState::Hidden;
  if (state != VisibilityState::Visible && state != VisibilityState::Showing) return false;
  // In the race only a popup that holds the game still waits for its reader; the others wait for
  // the pedals.
  if (GameManager::Instance() && Time::timeScale() > 0) return false;
  if (state == VisibilityState::Showing) return true;
  const double now = Time::realtimeSinceStartupAsDouble();
  if (reading.get() != popup) {
    reading = popup;
    readingSince = now;
  }
  // A button that shows later (the film's, at its end) is waited for.
  Button* button = popup->buttons.empty() ? nullptr : popup->buttons.front().get();
  if (!Usable(button) || now - readingSince < kReadingSeconds) return true;
  ui::ClickNode(button->gameObject());
  reading.reset();
  ++popupsAnswered;
  return true;
}

bool TutorialFollower::FollowHand() {
  // The race's hand is on the gas pedal: the driving is the pedal bot's.
  if (GameManager::Instance()) return false;
  TutorialHand* hand = FindObjectOfType<TutorialHand>(true);
  if (!hand || !hand->shown()) {
    handTapped = glm::vec2(-1);
    handSeen = false;
    return false;
  }
  const glm::vec2 at = hand->PointsAt();
  if (glm::distance(at, handTapped) < 1 || UIPopup::AnyPopupVisible()) return false;
  // A moment to see where it points (the screen under it may still be settling).
  const double now = Time::realtimeSinceStartupAsDouble();
  if (!handSeen || glm::distance(at, handSeenAt) >= 1) {
    handSeen = true;
    handSeenAt = at;
    handSince = now;
  }
  if (now - handSince < kReadingSeconds) return true;
  ui::TapScreen(at);
  handTapped = at;
  ++taps;
  return true;
}

bool TutorialFollower::TapTheOneButton() {
  const TutorialManager* tutorial = Managers::FindManager<TutorialManager>();
  if (GameManager::Instance() || !tutorial || !ALessonKeepsOneButton(*tutorial)) {
    onlyTapped.reset();
    return false;
  }
  Button* only = nullptr;
  for (Button* button : FindObjectsOfType<Button>()) {
    if (!FocusNavigation::CanFocus(*button)) continue;
    if (only) return false;  // more than one: the lesson has not narrowed it down yet
    only = button;
  }
  if (!only || only == onlyTapped.get()) return false;
  ui::ClickNode(only->gameObject());
  onlyTapped = only;
  ++taps;
  return true;
}

}  // namespace td
