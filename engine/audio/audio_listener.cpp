/*
 * Forwards each call to the AudioSystem of the current engine, looked up anew every time, so no
 * pointer is kept that could outlive an engine.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace td::AudioListener {

float volume() {
  AudioSystem* s = AudioSystem::Get();
  return s ? s->listenerVolume() : 1.0f;
}

void SetVolume(float volume) {
  if (AudioSystem* s = AudioSystem::Get()) s->SetListenerVolume(volume);
}

bool pause() {
  AudioSystem* s = AudioSystem::Get();
  return s && s->listenerPaused();
}

void SetPause(bool paused) {
  if (AudioSystem* s = AudioSystem::Get()) s->SetListenerPause(paused);
}

}  // namespace td::AudioListener
