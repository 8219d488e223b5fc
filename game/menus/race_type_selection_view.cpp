#include "game/menus/race_type_selection_view.h"

namespace td {

void RaceTypeSelectionView::OnShowStarted() {
  for (const Ref<RaceTypeButton>& button : raceButtons)
    if (RaceTypeButton* b = button.get()) b->SetButton();
}

}  // namespace td
