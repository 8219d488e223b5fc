#pragma once
// The mode selection ("RaceTypeSelection"): one RaceTypeButton per race mode. Every time it starts
// showing, the buttons read the progress record again (a mode may have opened since).
#include <vector>

#include "game/menus/race_type_button.h"
#include "game/shell/view.h"

namespace td {

class RaceTypeSelectionView : public View {
 public:
  std::vector<Ref<RaceTypeButton>> raceButtons;

  void OnShowStarted() override;
};

}  // namespace td
