#pragma once
// Builds the bet races' menu view, "OpponentDriverSelection", under `parent` (the menu canvas'
// safe area): the three driver slots in a column, the race controls at the bottom right and the
// lock overlay.
#include "engine/core/game_object.h"

namespace td {

class OpponentDriverSelectionView;
struct ManagerAssets;

OpponentDriverSelectionView* BuildBettingView(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
