#pragma once
// The game's look: dark glassy panels, saturated accents, white bold text. Applied to the UI
// factory's theme at start-up, before any screen is built.
#include "engine/ui/ui_theme.h"

namespace td {

ui::Theme GameTheme();
void ApplyGameTheme();

}  // namespace td

namespace td::palette {
// What a colour means is the same on every screen: green good, amber attention, red bad, cyan
// nitro, gold cash, violet gems, blue experience; the surfaces and the text of the menus.
inline constexpr glm::vec4 good{0.239f, 0.863f, 0.518f, 1};       // #3DDC84
inline constexpr glm::vec4 attention{1.0f, 0.690f, 0.125f, 1};    // #FFB020
inline constexpr glm::vec4 bad{1.0f, 0.302f, 0.310f, 1};          // #FF4D4F
inline constexpr glm::vec4 nitro{0.153f, 0.827f, 1.0f, 1};        // #27D3FF
inline constexpr glm::vec4 cash{1.0f, 0.784f, 0.239f, 1};         // #FFC83D
inline constexpr glm::vec4 gems{0.706f, 0.361f, 1.0f, 1};         // #B45CFF
inline constexpr glm::vec4 experience{0.302f, 0.639f, 1.0f, 1};   // #4DA3FF
inline constexpr glm::vec4 panel{0.086f, 0.106f, 0.133f, 1};      // #161B22
inline constexpr glm::vec4 raised{0.122f, 0.149f, 0.188f, 1};     // #1F2630
inline constexpr glm::vec4 backdrop{0.055f, 0.067f, 0.086f, 1};   // #0E1116
inline constexpr glm::vec4 text{0.949f, 0.957f, 0.969f, 1};       // #F2F4F7
inline constexpr glm::vec4 textDim{0.659f, 0.690f, 0.737f, 1};    // #A8B0BC
}  // namespace td::palette
