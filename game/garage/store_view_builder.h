#pragma once
// Builds the store view ("Menu-Store"/"MainStore") under the menus' views from the store's content:
// the back button, one tab button per tab and, on each tab's page, one card per item with its
// buy button. Also registers the development store's purchase confirmation popup.
#include "engine/core/game_object.h"

namespace td {

struct ManagerAssets;
class MainStoreView;

MainStoreView* BuildMainStoreView(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
