#pragma once
// The game's look: dark glassy panels, saturated accents, white bold text. Applied to the UI
// factory's theme at start-up, before any screen is built.
#include "engine/ui/ui_theme.h"

namespace td {

ui::Theme GameTheme();
void ApplyGameTheme();

}  // namespace td
