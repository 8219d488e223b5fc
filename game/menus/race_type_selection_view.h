#pragma once
// The mode selection ("RaceTypeSelection"): one RaceTypeButton per race mode. Every time it starts
// showing, the buttons read the progress record again (a mode may have opened since). Once it is up
// and no popup covers it, the tutorial's hand points at the mode whose lesson is under way: the
// career while its lesson runs, and the tournament and the bet races once each, when they open.
#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/menus/race_type_button.h"
#include "game/shell/view.h"
#include "game/tutorial/button_highlight.h"

namespace td {

class TutorialManager;

class RaceTypeSelectionView : public View {
 public:
  std::vector<Ref<RaceTypeButton>> raceButtons;
  std::map<std::string, Ref<ButtonHighlight>> highlights;  // by race type
  TutorialManager* tutorialManager = nullptr;  // the registry's unless set

  void OnShowStarted() override;
  void OnShowFinished() override;
  void OnHideStarted() override;

 private:
  Routine HighlightWhenClear();
  void Highlight(const std::string& raceType);
};

}  // namespace td
