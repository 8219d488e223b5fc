#pragma once
// The lesson that introduces a race mode the first time its view is up. It belongs to the tutorial,
// a floor above the modes, so the view holds it through this face. Once the view has been shown
// while the mode's tutorial part is unfinished, the view blocks its buttons through the lesson at
// once and begins the lesson a second (real time) later; a player who left the view within that
// second gets the buttons back, and the next showing tries again.
#include <memory>
#include <string>

namespace td {

class TutorialProgress;
class View;

class ModeIntroLesson {
 public:
  virtual ~ModeIntroLesson() = default;
  // The lesson's step is ready and waits for its entry trigger.
  virtual bool WaitingToBegin() const = 0;
  virtual void BlockButtons(bool block) = 0;
  virtual void TriggerStepEnter() = 0;
};

// The view's part, called when it has finished showing.
void IntroduceModeLater(View& view, const TutorialProgress* tutorial, const std::string& partName,
                        const std::weak_ptr<ModeIntroLesson>& lesson);

}  // namespace td
