#pragma once
// The one listener of the game: a volume over every sound and a pause of every sound (the race's
// pause menu). Reaches the current engine's AudioSystem; without one the calls do nothing and the
// getters report the defaults (volume 1, not paused).
namespace td::AudioListener {

float volume();
void SetVolume(float volume);
bool pause();
void SetPause(bool paused);

}  // namespace td::AudioListener
