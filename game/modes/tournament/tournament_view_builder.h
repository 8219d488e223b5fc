#pragma once
// Builds the tournament's menu view under `parent` (the menu canvas' safe area): "Tournament", its
// three phase panels with three race panels each. And the phase badge of the mode's card.
#include "engine/core/game_object.h"

namespace td {

class TournamentView;
struct ManagerAssets;

TournamentView* BuildTournamentView(GameObject* parent, const ManagerAssets& managers);
// A "PHASE n" badge in the corner of the tournament's card on the mode selection.
void AddTournamentLabel(GameObject* card, const ManagerAssets& managers);

}  // namespace td
