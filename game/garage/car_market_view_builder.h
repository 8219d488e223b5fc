#pragma once
// Builds the car market's two screens under the menu scene's canvas: the list of offers
// ("Menu"/"CarMarket") and one offer's details on the showroom stage ("Menu"/"CarOfferDetails").
// Both are hidden until the navigation shows them.
namespace td {

class GameObject;
struct ManagerAssets;

// The messages of the menus' navigation that show the garage's screens.
inline constexpr const char* kShowCarMarketEvent = "ShowCarMarket";
inline constexpr const char* kShowCarOfferDetailsEvent = "ShowCarOfferDetails";
inline constexpr const char* kShowUpgradeEvent = "ShowUpgrade";

void BuildCarMarketViews(GameObject* parent, const ManagerAssets& managers);

}  // namespace td
