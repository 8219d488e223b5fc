/*
 * Automatic and on-demand playing share PlaySound, which hands soundName to the AudioManager.
 */
#include "game/shell/play_sound_component.h"

#include "game/shell/audio_manager.h"

namespace td {

void PlaySoundComponent::Start() {
  if (autoPlay) PlaySound();
}

void PlaySoundComponent::PlaySound() { AudioManager::Play(soundName, 1, false, 0); }

}  // namespace td
