#pragma once
// An opponent up close: with the hand on the start button (as a tap lesson), the details are lit up
// one after another: each highlight shows, warms to the highlight colour, and goes out before the
// next one. The highlights are glows laid over the details of the view.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/ui/shape.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"

namespace td {

class TutorialComponentOpponentDetails : public TutorialComponentTapTarget {
 public:
  glm::vec4 highlightColor{1.0f, 0.69f, 0.125f, 0.35f};
  float timeBetweenSteps = 0.7f;  // seconds each detail stays lit
  std::vector<Ref<Shape>> detailHighlight;  // in the order they light up
  // The details under the view that get a glow of their own, in order, the first time the step runs
  // (the view is found by name only once it is up); names not found are skipped.
  std::vector<std::string> detailNames;

  void OnStepExecute() override;

 private:
  void MakeHighlights();
  Routine HighlightDetails();
};

}  // namespace td
