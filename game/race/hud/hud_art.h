#pragma once
// The race screens' pictures, painted from shapes on the CPU into bitmaps once per run: the sound
// and vibration icons, the restart button's two looks, the win and lose banners, the tournament
// result marks, the loading screen's backgrounds and the drivers' portraits. Icons are white so the
// image colour tints them; buttons, banners and backgrounds carry their own colours.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/image.h"

namespace td::hud_art {

enum class IconKind { SoundOn, SoundOff, VibrationOn, VibrationOff, Pause, Restart, Exit, Play };
Sprite Icon(IconKind kind);

// The restart button: available (orange) or unavailable (grey, with a lock).
Sprite RestartButton(bool available);
// The finish banner: a gold ribbon "YOU WIN!" or a red one "YOU LOSE".
Sprite ResultBanner(bool win);
// A tournament race already run: a green tick or a red cross in a disc.
Sprite TournamentMark(bool won);
// A car seen from the side, white, for the progress markers (tinted with the car's paint).
Sprite CarMarker();
// A ring, for gauges filled radially.
Sprite Ring(float thicknessShare);

enum class Backdrop { Career, Tournament, BetRace };
Sprite LoadingBackground(Backdrop kind);
// A driver in a helmet of the given colour, on a round badge.
Sprite Portrait(glm::vec4 helmetColor, glm::vec4 visorColor);

}  // namespace td::hud_art
