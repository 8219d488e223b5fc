#pragma once
// Builders of the menu scene's views, one per view, each under `parent` (the menu canvas' safe
// area). The menu scene builder calls them in drawing order and wires the result.
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_view.h"

namespace td {

struct ManagerAssets;
class ShowViewEventSender;
class TopBarView;

// "General"/"TopBar": profile, title, energy, cash, gems and settings.
TopBarView* BuildTopBar(GameObject* parent, ManagerAssets& managers);
// "MainMenu": the game's name, RACE and GARAGE. Returns the race button's sender, which goes
// through the top bar once it is built.
ShowViewEventSender* BuildMainMenu(GameObject* parent);
// "RaceTypeSelection": a card per race mode of the menus' content, and the back button.
void BuildRaceTypeSelection(GameObject* parent);
// "Garage": the car in the hangar with its arrows, and "GarageGrid": the owned cars by class.
void BuildGarage(GameObject* parent, ManagerAssets& managers);
void BuildGarageGrid(GameObject* parent, ManagerAssets& managers);
// "CarSelection": the player's car beside the race menu, stepping through the owned cars.
void BuildCarSelection(GameObject* parent, ManagerAssets& managers);
// "Paint": the paint shop, previewing on the hangar's car.
void BuildPaintShop(GameObject* parent, ManagerAssets& managers);
// A full-screen menu view in category "Menu", hidden until its navigation node shows it.
UIView* CreateMenuView(GameObject* parent, const std::string& name);
// The dark backdrop behind every menu.
void BuildMenuBackdrop(GameObject* parent);

}  // namespace td
