#pragma once
// The menus' own popup templates: "Settings" (SettingsView) and "RateMe" (RateMePopup).
namespace td {

// Registers them with the popup framework; the menu scene does it as it is built.
void RegisterMenuPopups();

}  // namespace td
