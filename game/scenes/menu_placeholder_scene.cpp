/*
 * Shows how the last race went and offers the ways on from there. Everything it displays is read
 * from RaceManager's static state while the scene is being built, so the texts and the state of
 * the buttons are a snapshot and do not follow later changes. The quick race and the result popup
 * come last, because they depend on the managers in the context.
 */
#include "game/scenes/menu_placeholder_scene.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/modes/quick_race/quick_race_view_builder.h"
#include "game/modes/result/result_popup_builder.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/scenes/scene_context.h"

namespace td {

namespace {

// Three decimals, so 9.5 becomes "9.500 s". An extremely large value is cut to the buffer's size
// instead of running past it.
std::string Seconds(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(value));
  return text;
}

// The order of the tests matters. Without race data the statistics are not consulted at all, an
// unfinished race is either abandoned or not yet run, and the lose reason counts only after a win
// has been ruled out.
std::string Verdict() {
  const RaceStats& stats = RaceManager::raceStats;
  if (!RaceManager::currentRaceData) return "READY TO RACE";
  if (!stats.isRaceFinished) return RaceManager::forceQuit ? "RACE ABANDONED" : "READY TO RACE";
  if (RaceManager::isLocalPlayerWinner) return "YOU WIN!";
  if (stats.loseReason == "failstart") return "YOU LOSE: FALSE START";
  if (stats.loseReason == "rollover") return "YOU LOSE: ROLLED OVER";
  return "YOU LOSE";
}

std::string Times() {
  const RaceStats& stats = RaceManager::raceStats;
  if (!stats.isRaceFinished) return "";
  const Opponent* rival = RaceManager::currentRaceData ? RaceManager::currentRaceData->opponent : nullptr;
  // Only a false start hides the player's time; a rollover still prints it. With a time of 9.5, no
  // opponent and an opponent time of 0, the first line reads "You: 9.500 s    Rival: no time".
  std::string text = "You: " + (stats.loseReason == "failstart" ? std::string("disqualified") : Seconds(stats.playerTime));
  text += "    " + (rival ? rival->opponentName : std::string("Rival")) + ": ";
  text += stats.opponentTime > 0 ? Seconds(stats.opponentTime) : std::string("no time");
  char line[160];
  std::snprintf(line, sizeof line, "\nReaction %.3f s   Perfect shifts %d   Finish speed %.0f mph",
                static_cast<double>(stats.playerReactionTime), stats.perfectShifts,
                static_cast<double>(stats.playerFinishSpeed));
  return text + line;
}

}  // namespace

void BuildMenuPlaceholderScene(Scene&, const SceneContext& context) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  GameObject* root = canvas->gameObject();

  // The race flow's scene changes, as the menus' navigation data will hold them.
  auto* navigation = ui::CreateNode(root, "Navigation")->gameObject()->AddComponent<NavigationController>();
  navigation->graph.name = "RaceFlow";
  // The race is loaded by scene name, the way back by build index 1, so the return leads to
  // whichever scene is registered under that index.
  navigation->graph.sceneLoads = {{"StartRace", "Gameplay", -1}, {"EndRace", "", 1}};

  Shape* panel = ui::CreatePanel(root, "Result", {1100, 640});
  GameObject* p = panel->gameObject();
  ui::CreateLabel(p, "Title", "TARMAC DASH", 44, {1000, 70}, true, ui::theme().textDim)
      ->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 250};
  ui::CreateLabel(p, "Verdict", Verdict(), 84, {1000, 120}, true,
                  RaceManager::isLocalPlayerWinner ? ui::theme().go : ui::theme().text)
      ->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 140};
  ui::CreateLabel(p, "Times", Times(), 34, {1000, 130}, false)
      ->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 10};

  Button* again = ui::CreateButton(p, "RaceAgain", "RACE AGAIN", {420, 120}, ui::theme().go, ui::theme().goDark);
  again->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {-240, -200};
  // Before the first race there is nothing to repeat, so the button is shown but cannot be
  // pressed.
  again->interactable = RaceManager::currentRaceData != nullptr;
  again->onClick.Subscribe(again->SharedFromThis<Button>(), [] { RaceManager::RestartRace(true); });

  Button* quit = ui::CreateButton(p, "Quit", "QUIT", {420, 120}, ui::theme().stop, ui::theme().stopDark);
  quit->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {240, -200};
  quit->onClick.Subscribe(quit->SharedFromThis<Button>(), [] { Engine::Current().RequestQuit(); });

  // Without managers the screen ends here, with its two buttons and no quick race or result popup.
  if (!context.managers) return;
  QuickRaceView* quickRace = BuildQuickRaceView(root, *context.managers);
  Button* draw = ui::CreateButton(p, "QuickRace", "QUICK RACE", {420, 100});
  draw->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, -330};
  // Panel and view are held as Refs and tested separately on the click, so one being gone does not
  // stop the other from being handled.
  draw->onClick.Subscribe(draw->SharedFromThis<Button>(), [panel = Ref<GameObject>(p), view = Ref<QuickRaceView>(quickRace)] {
    if (panel) panel->SetActive(false);
    if (view) view->GetComponent<UIView>()->Show();
  });
  // Registered before the delayed call below, which looks the popup up by this name.
  RegisterResultPopup();
  // Once the scene is up, a race still marked started shows its result.
  if (RaceManager::raceStarted)
    Tweens::DelayedCall(0, [] {
      if (UIPopup* result = UIPopup::GetPopup("ResultPopup")) result->Show();
    }).SetUnscaled();
}

}  // namespace td
