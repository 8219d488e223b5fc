/*
 * Fills a fresh ui::Theme with the game's colours and radii and installs it as the UI's theme.
 * Fields not set here keep ui::Theme's own defaults.
 */
#include "game/shell/game_theme.h"

namespace td {

ui::Theme GameTheme() {
  ui::Theme t;
  t.panelTop = {0.13f, 0.16f, 0.24f, 0.94f};
  t.panelBottom = {0.06f, 0.07f, 0.12f, 0.96f};
  t.panelBorder = {1.0f, 1.0f, 1.0f, 0.10f};
  t.panelRadius = 28;
  t.text = {1, 1, 1, 1};
  t.textDim = {0.70f, 0.75f, 0.86f, 1};
  t.accent = {1.0f, 0.42f, 0.10f, 1};  // orange: the main call to action
  t.accentDark = {0.86f, 0.22f, 0.05f, 1};
  t.go = {0.22f, 0.85f, 0.35f, 1};  // green: confirm, perfect
  t.goDark = {0.09f, 0.60f, 0.22f, 1};
  t.stop = {0.95f, 0.20f, 0.28f, 1};  // red: cancel, danger
  t.stopDark = {0.68f, 0.08f, 0.16f, 1};
  t.blue = {0.16f, 0.62f, 1.0f, 1};
  t.blueDark = {0.07f, 0.36f, 0.85f, 1};
  t.gold = {1.0f, 0.80f, 0.20f, 1};
  t.track = {1, 1, 1, 0.12f};
  t.dim = {0.0f, 0.0f, 0.03f, 0.66f};  // behind popups
  t.buttonRadius = 22;
  return t;
}

// Replaces the whole theme, dropping earlier changes to it. The menu widgets read colours from it
// as they are built, so it has to run before them.
void ApplyGameTheme() { ui::theme() = GameTheme(); }

}  // namespace td
