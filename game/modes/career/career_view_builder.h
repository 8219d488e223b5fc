#pragma once
// Builds the career's menu views under `parent` (the menu canvas' safe area): the city map
// ("Career") and the open race's details ("CareerDetails").
#include "engine/core/game_object.h"

namespace td {

class CareerView;
struct ManagerAssets;

CareerView* BuildCareerView(GameObject* parent, const ManagerAssets& managers);
void BuildCareerDetailsView(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
