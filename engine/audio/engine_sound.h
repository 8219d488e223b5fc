#pragma once
// A car's running engine: a continuous note made live from `rpm` and `masterVolume`, which the car
// sets every physics step. The sound starts with the component's Start (so whoever creates it can
// set `settings`, the car's engine-sound template, first), streams while it is enabled and stops
// with it; enabled again, it starts afresh with the settings as they are then.
#include <memory>

#include "engine/audio/audio_voice.h"
#include "engine/audio/engine_sound_settings.h"
#include "engine/core/game_object.h"

namespace td {

class AudioMixerGroup;
class EngineSynth;

class EngineSound : public Component {
 public:
  EngineSound();
  ~EngineSound() override;

  EngineSoundSettings settings;
  // The engine speed to sound, 800 (idle) to 8000.
  float rpm = 800;
  // 0..1; the note fades to a new volume over a few hundredths of a second.
  float masterVolume = 1;

  // SFX unless set.
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { voice.SetOutput(group); }
  bool isPlaying() const { return voice.isPlaying(); }

  // Once, before the first Update: the engine starts at the current rpm.
  void Start() override;
  // Enabled again after a disable: the engine starts again.
  void OnEnable() override;
  // When disabled, deactivated or destroyed: the note stops.
  void OnDisable() override;

 private:
  void Begin();
  bool begun = false;
  std::unique_ptr<EngineSynth> synth;
  AudioVoice voice;
};

}  // namespace td
