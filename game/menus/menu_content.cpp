/*
 * Turns the menus' JSON into a MenuContent and holds the one instance that the menus share. Load
 * and Parse differ only in where the text comes from: both end in Read, which checks keys and
 * values while it fills the object. Neither installs its result, so Current() stays empty until
 * SetCurrent is called.
 */
#include "game/menus/menu_content.h"

#include <algorithm>
#include <optional>

#include "game/data/content_reader.h"

namespace td {

namespace {

// A function-local static is created on first use, so the slot exists whoever asks for it first.
std::unique_ptr<MenuContent>& Slot() {
  static std::unique_ptr<MenuContent> current;
  return current;
}

// Compared letter for letter: "Quick Race" would be refused.
const char* const kRaceTypes[] = {"QUICK RACE", "CAREER", "TOURNAMENT", "BET RACE", "PVP RACE", "BRACKET"};

std::unique_ptr<MenuContent> Read(const ContentNode& root) {
  root.ExpectOnly({"navigation", "mainMenu", "raceModes"});
  auto content = std::make_unique<MenuContent>();
  const ContentNode nav = root.At("navigation");
  std::string error;
  // FromJson takes text, so the subtree is written back to a string for it.
  std::optional<NavigationGraph> graph = NavigationGraph::FromJson(nav.json().dump(), &error);
  // Relies on Fail throwing: the next line already reads through graph.
  if (!graph) nav.Fail(error);
  if (graph->name != "MainMenu") nav.At("name").Fail("the menus' graph is named MainMenu");
  content->navigation = std::move(*graph);

  const ContentNode menu = root.At("mainMenu");
  menu.ExpectOnly({"raceButton", "garageButton"});
  content->raceButtonEvent = menu.String("raceButton");
  content->garageButtonEvent = menu.String("garageButton");

  for (const ContentNode& m : root.Items("raceModes")) {
    m.ExpectOnly({"raceType", "eventName", "subtitle"});
    RaceModeEntry entry;
    entry.raceType = m.String("raceType");
    if (std::find(std::begin(kRaceTypes), std::end(kRaceTypes), entry.raceType) == std::end(kRaceTypes))
      m.At("raceType").Fail("not a race mode: " + entry.raceType);
    // An empty message is allowed: a button that is never playable sends nothing.
    if (!m.At("eventName").json().is_string()) m.At("eventName").Fail("expected a string");
    entry.eventName = m.At("eventName").json().get<std::string>();
    // Optional, unlike the race type: a missing subtitle becomes an empty string.
    entry.subtitle = m.String("subtitle", "");
    content->raceModes.push_back(std::move(entry));
  }
  if (content->raceModes.empty()) root.At("raceModes").Fail("lists no race mode");
  return content;
}

}  // namespace

std::unique_ptr<MenuContent> MenuContent::Load(const std::string& contentDir) {
  return Read(ReadContentFile(contentDir, kFile));
}

std::unique_ptr<MenuContent> MenuContent::Parse(const std::string& text) { return Read(ParseContent(text, kFile)); }

const MenuContent& MenuContent::Current() {
  static const MenuContent empty;
  // With nothing set, callers share one empty object: the reference is valid, but the events are
  // empty and there are no race modes.
  return Slot() ? *Slot() : empty;
}

bool MenuContent::HasCurrent() { return Slot() != nullptr; }

// Destroys the content held before, so a reference from Current() must not be kept across this
// call. Passing null brings back the empty content.
void MenuContent::SetCurrent(std::unique_ptr<MenuContent> content) { Slot() = std::move(content); }

}  // namespace td
