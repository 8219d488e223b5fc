#pragma once
// Builds the upgrade screen ("Menu"/"Upgrade") under the menu scene's canvas and wires it to the
// managers: the car panel, the stat bars, the predicted times, the buy buttons and one button per
// upgradable part. Hidden until the navigation shows it.
namespace td {

class GameObject;
struct ManagerAssets;
class UpgradeView;

UpgradeView* BuildUpgradeView(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
