#pragma once
// The recipes of the game's built-in sounds, each rendered at AudioSystem::kSampleRate. Mono unless
// the name says stereo (interleaved). Loops end where they begin, so they repeat without a seam.
#include <vector>

namespace td::sounds {

// ---- The race (race_sounds.cpp) ----
// Three beeps and a higher "go", one second apart.
std::vector<float> Countdown();
std::vector<float> Warning();
std::vector<float> WinStinger();
std::vector<float> LoseStinger();
std::vector<float> GearChange();
std::vector<float> NitroLoop();
std::vector<float> ScrapeLoop();
// The rewards of a well-timed move: a bright rising pair, and a rising run for the launch.
std::vector<float> PerfectShiftCue();
std::vector<float> PerfectLaunchCue();
// Rubber breaking loose at the launch.
std::vector<float> TyreSqueal();

// ---- The crowd (crowd_sounds.cpp) ----
// The stands at the start line, through the countdown and the launch, dying away as the cars leave.
std::vector<float> StartLineCrowd();
// The stands erupting as the winner crosses the line.
std::vector<float> FinishCheer();

// ---- The menus (ui_sounds.cpp) ----
std::vector<float> ButtonClick();
std::vector<float> EnoughCurrencyClick();
std::vector<float> NotEnoughCurrencyClick();
std::vector<float> Spray();
std::vector<float> DrawTick();
std::vector<float> OpponentFoundChime();
// A purchase made: the register's ring under a rising major arpeggio.
std::vector<float> PurchaseFanfare();
std::vector<float> NotificationAlert();
std::vector<float> PopupWhoosh();

// ---- Music (menu_music.cpp, race_music.cpp) ----
// Eight bars at 125 beats a minute: drums, bass, a chord pad and an arpeggio.
std::vector<float> MenuMusicStereo();
// Four bars at 140 beats a minute: a driving bed of drums, bass and stabs, to sit under the engines.
std::vector<float> RaceMusicStereo();

}  // namespace td::sounds
