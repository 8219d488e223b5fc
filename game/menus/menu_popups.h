#pragma once
// The menus' own popup templates: "Settings" (SettingsView) and "RateMe" (RateMePopup).
#include <string>

namespace td {

// Registers them with the popup framework; the menu scene does it as it is built. The settings show
// the application's version.
void RegisterMenuPopups(const std::string& applicationVersion);

}  // namespace td
