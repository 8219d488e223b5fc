#pragma once
// A sound player on a scene object: a clip, volume, pitch, looping and a mixer group (SFX unless set).
// Disabling the component or its object stops it; destroying it frees its device voice.
// Sounds are not placed in space: every source is heard at the listener.
#include <memory>

#include "engine/audio/audio_voice.h"
#include "engine/core/game_object.h"

namespace td {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return currentClip; }
  // Takes effect at the next Play (a playing clip goes on).
  void SetClip(std::shared_ptr<const AudioClip> clip) { currentClip = std::move(clip); }

  // Plays the clip from its start; nothing happens without a clip.
  void Play();
  void Stop() { voice.Stop(); }
  void Pause() { voice.Pause(); }
  void UnPause() { voice.UnPause(); }
  // True from Play until Stop, Pause or the end of a clip that does not loop; a paused listener
  // does not end it.
  bool isPlaying() const { return voice.isPlaying(); }
  // Seconds into the clip.
  float time() const { return voice.time(); }

  float volume() const { return voice.volume(); }
  void SetVolume(float volume) { voice.SetVolume(volume); }  // 0..1 (more amplifies)
  float pitch() const { return voice.pitch(); }
  void SetPitch(float pitch) { voice.SetPitch(pitch); }  // 1 is the clip's own speed and pitch
  bool loop() const { return voice.loop(); }
  void SetLoop(bool loop) { voice.SetLoop(loop); }
  // Plays on through a pause of the listener (the sounds of the pause menu itself).
  bool ignoreListenerPause() const { return voice.ignoreListenerPause(); }
  void SetIgnoreListenerPause(bool ignore) { voice.SetIgnoreListenerPause(ignore); }
  AudioMixerGroup* outputAudioMixerGroup() const { return voice.output(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { voice.SetOutput(group); }

  // Called when the component or its object is disabled: a disabled source is silent.
  void OnDisable() override { voice.Stop(); }

 private:
  std::shared_ptr<const AudioClip> currentClip;
  AudioVoice voice;
};

}  // namespace td
