#pragma once
// How the journey's player goes through the tutorial without knowing its lessons: it reads the
// screen and does what the lesson on it asks, as a new player does.
// - A tutorial popup that waits for its reader is read for a moment and its button pressed. In the
//   race that is one that holds the game still; the others (let go of the gas, hold it again) are
//   answered with the pedals, which the pedal bot works.
// - In the menus, a tap where the tutorial hand points, once each time the hand comes up.
// - While a lesson under way has blocked the buttons but one, a tap on that one.
// - A lesson that goes on by itself (a delay, glows before its popup) is watched to its end.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_popup.h"

namespace td {

class TutorialManager;

class TutorialFollower {
 public:
  // One look at the screen; once a frame. True when it did something or is reading.
  bool Act();
  // Popups answered and taps made so far.
  int answered() const { return popupsAnswered; }
  int tapped() const { return taps; }

  static constexpr double kReadingSeconds = 0.5;  // of real time, before a popup's button is pressed

 private:
  bool AnswerPopup();
  bool FollowHand();
  bool TapTheOneButton();
  static bool LessonPlaying(const TutorialManager& tutorial);

  Ref<UIPopup> reading;  // the popup being read
  double readingSince = 0;
  bool handSeen = false;  // the hand up where it points now, since handSince
  glm::vec2 handSeenAt{-1};
  double handSince = 0;
  glm::vec2 handTapped{-1};  // where the hand pointed when it was last tapped
  Ref<Button> onlyTapped;
  int popupsAnswered = 0;
  int taps = 0;
};

}  // namespace td
