#pragma once
// The recipes of the game's built-in sounds, each rendered at AudioSystem::kSampleRate. Mono unless
// the name says stereo (interleaved). Loops end where they begin, so they repeat without a seam.
#include <vector>

namespace td::sounds {

// Three beeps and a higher "go", one second apart.
std::vector<float> Countdown();
std::vector<float> Warning();
std::vector<float> WinStinger();
std::vector<float> LoseStinger();
std::vector<float> GearChange();
std::vector<float> NitroLoop();
std::vector<float> ScrapeLoop();

std::vector<float> ButtonClick();
std::vector<float> EnoughCurrencyClick();
std::vector<float> NotEnoughCurrencyClick();
std::vector<float> Spray();
std::vector<float> DrawTick();
std::vector<float> OpponentFoundChime();
std::vector<float> NotificationAlert();

// Eight bars at 125 beats a minute: drums, bass, a chord pad and an arpeggio.
std::vector<float> MenuMusicStereo();

}  // namespace td::sounds
