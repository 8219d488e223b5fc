/*
 * Builds one fixed list of named options, each carrying closures that read and write a live
 * setting or run an action. Three small factories give numbers, switches and buttons the same
 * DebugOption shape, so a page can treat them alike. The list is made once, on the first call to
 * Current, and the buttons call back into that single object.
 */
#include "game/race/debug_options.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/data/managers.h"
#include "game/data/tutorial_progress.h"
#include "game/data/wallet.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"
#include "game/shell/game_actions.h"

namespace td {

namespace {

// Both closures hold a reference to the value, so it must outlive the option; the Parameters bound
// here are static. Writes are clamped: setting TestMaxSpeed to 650 stores 500. The arguments run
// step, min, max, all floats, so a swapped pair would still compile.
DebugOption Number(const char* name, const char* category, float step, float min, float max, float& value) {
  DebugOption o;
  o.name = name;
  o.category = category;
  o.kind = DebugOption::Kind::Number;
  o.step = step;
  o.min = min;
  o.max = max;
  o.get = [&value] { return value; };
  o.set = [&value, min, max](float v) { value = std::clamp(v, min, max); };
  return o;
}

// On and off travel as 1 and 0 through the float interface that numbers use too. The setters
// passed in below take any nonzero value as on.
DebugOption Switch(const char* name, const char* category, std::function<float()> get, std::function<void(float)> set) {
  DebugOption o;
  o.name = name;
  o.category = category;
  o.kind = DebugOption::Kind::Switch;
  o.get = std::move(get);
  o.set = std::move(set);
  return o;
}

// Only press is filled in; get and set stay empty, so check the kind before calling them.
DebugOption Button(const char* name, std::function<void()> press) {
  DebugOption o;
  o.name = name;
  o.kind = DebugOption::Kind::Button;
  o.press = std::move(press);
  return o;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
  static DebugOptions current;
  return current;
}

DebugOptions::DebugOptions() {
  using P = Parameters;
  // The names double as lookup keys for Find, which returns the first exact match, so keep them
  // unique. The button closures capture this, which holds because the only instance is the static
  // one in Current.
  options = {
      Switch("TestParametersEnabled", "TestParameters", [] { return P::testParametersEnabled ? 1.0f : 0.0f; },
             [](float v) { P::testParametersEnabled = v != 0; }),
      Number("TestAcceleration", "TestParameters", 0.1f, 0.1f, 10, P::testAcceleration),
      Number("TestMaxSpeed", "TestParameters", 1, 100, 500, P::testMaxSpeed),
      Number("TestGrip", "TestParameters", 0.1f, 0.1f, 10, P::testGrip),
      Number("TestGear", "TestParameters", 0.1f, 1, 10, P::testGear),
      Number("TestNitroTime", "TestParameters", 0.1f, 0, 20, P::testNitroTime),
      Number("TestOpponentAcceleration", "TestOpponentParameters", 0.1f, 0.1f, 10, P::testOpponentAcceleration),
      Number("TestOpponentMaxSpeed", "TestOpponentParameters", 1, 100, 500, P::testOpponentMaxSpeed),
      Number("TestOpponentGrip", "TestOpponentParameters", 0.1f, 0.1f, 10, P::testOpponentGrip),
      Number("TestOpponentGear", "TestOpponentParameters", 0.1f, 1, 10, P::testOpponentGear),
      Number("TestOpponentNitroTime", "TestOpponentParameters", 0.1f, 0, 20, P::testOpponentNitroTime),
      // The game's own nitro power is 0.5: a range from 1 would turn even a step down into a doubling.
      Number("NitroPower", "Car", 0.1f, 0.1f, 5, P::NitroPower),
      Number("BadShiftFactorMax", "Car", 0.05f, 0, 1, P::BadShiftFactorMax),
      Switch("AntiAliasingEnabled", "Quality", [] { return P::AntiAliasingEnabled() ? 1.0f : 0.0f; },
             [](float v) { P::SetAntiAliasingEnabled(v != 0); }),
      Button("SkipTutorial", [this] { SkipTutorial(); }),
      Button("AddCash", [this] { AddCash(); }),
  };
}

// Both switches change in the same call, so the options flag and the development keys stay in
// step.
void DebugOptions::SetEnabled(bool on) {
  enabled = on;
  GameActions::SetDevelopmentKeys(on);
}

// The pointer leads into the options vector, which is filled in the constructor and not changed
// afterwards, so it stays valid.
const DebugOption* DebugOptions::Find(const std::string& name) const {
  for (const DebugOption& o : options)
    if (o.name == name) return &o;
  return nullptr;
}

void DebugOptions::SkipTutorial() {
  if (TutorialProgress* tutorial = Managers::FindManager<TutorialProgress>()) tutorial->SkipTutorial();
  // Cleared before the scene load so that the next scene does not find a race still marked as
  // started. This and the load happen even when there is no tutorial manager.
  RaceManager::raceStarted = false;
  Engine::Current().scenes.LoadScene(1);
}

void DebugOptions::AddCash() {
  // Without a wallet the press does nothing.
  if (Wallet* wallet = Managers::FindManager<Wallet>()) wallet->AddSoftCurrency(kAddedCash);
}

}  // namespace td
