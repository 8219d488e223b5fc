#pragma once
// The menus' authored data (content/menus/main_menu.json): the navigation graph "MainMenu" (which
// message shows which view, and the scene loads of "StartRace" and "EndRace"), the messages of the
// main menu's race and garage buttons, and one entry per race mode with the message its button sends.
// Loaded once at boot; a broken file stops the boot with the file and the JSON path.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/navigation_graph.h"

namespace td {

struct RaceModeEntry {
  std::string raceType;   // "QUICK RACE", "CAREER", "TOURNAMENT", "BET RACE" or "PVP RACE"
  std::string eventName;  // sent when the unlocked button is tapped; may be empty
  std::string subtitle;   // the line under the mode's name
};

struct MenuContent {
  static constexpr const char* kFile = "menus/main_menu.json";

  NavigationGraph navigation;
  std::string raceButtonEvent;
  std::string garageButtonEvent;  // answered by the garage once it exists
  std::vector<RaceModeEntry> raceModes;

  // Throws ContentError on broken content.
  static std::unique_ptr<MenuContent> Load(const std::string& contentDir);
  static std::unique_ptr<MenuContent> Parse(const std::string& text);
  static const MenuContent& Current();
  static bool HasCurrent();
  static void SetCurrent(std::unique_ptr<MenuContent> content);
};

}  // namespace td
