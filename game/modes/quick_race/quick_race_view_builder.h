#pragma once
// Builds the quick race view ("Menu"/"QuickRace") under the menu scene's canvas and wires it to the
// managers. Hidden until the navigation shows it.
namespace td {

class GameObject;
struct ManagerAssets;
class QuickRaceView;

QuickRaceView* BuildQuickRaceView(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
