/*
 * Dresses the loading screen for a race mode and switches the objects that a tutorial does
 * without.
 */
#include "game/shell/loading_view.h"

namespace td {

// The match is exact, capitals included, and the same text goes on the label. Several modes share
// a background: QUICK RACE uses the career's, TUTORIAL the tournament's.
void LoadingView::SetView(const std::string& mode) {
  const Sprite* background = nullptr;
  if (mode == "BET RACE") background = &betRaceBackground;
  else if (mode == "CAREER" || mode == "QUICK RACE") background = &careerBackground;
  else if (mode == "TOURNAMENT" || mode == "TUTORIAL") background = &tournamentBackground;
  if (!background) return;
  if (Image* image = backgroundImage.get()) image->sprite = *background;
  if (Label* label = modeLabel.get()) label->SetText(mode);
}

void LoadingView::HideStuffForTutorial(bool hide) {
  for (auto& object : objectToDeactivateOnTutorial)
    if (GameObject* g = object.get()) g->SetActive(!hide);
}

}  // namespace td
