#pragma once
// What the progression needs from the tutorial manager, which lives in a later module: that manager
// implements this and sits in the Managers list like any other.
#include <string>

namespace td {

class TutorialProgress {
 public:
  virtual ~TutorialProgress() = default;
  // Whether the tutorial record lists the part (by its asset name) as finished.
  virtual bool IsPartFinished(const std::string& partName) const = 0;
  // The debug options' skip: the tutorial marked finished with every part recorded, and what the
  // parts unlock unlocked.
  virtual void SkipTutorial() = 0;
};

}  // namespace td
