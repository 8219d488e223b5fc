/*
 * Plays the component's named sound through AudioManager, at start when autoPlay is set.
 */
#include "game/app/play_sound_component.h"

#include "game/app/audio_manager.h"

namespace td {

void PlaySoundComponent::Start() {
  if (autoPlay) PlaySound();
}

void PlaySoundComponent::PlaySound() { AudioManager::Play(soundName, 1, false, 0); }

}  // namespace td
