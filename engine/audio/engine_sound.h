#pragma once
// A car's running engine: a continuous note made live from `rpm` and `masterVolume`, which the car
// sets every physics step, with the car's pace and nitro around it. The sound starts with the
// component's Start (so whoever creates it can set `settings`, the car's engine-sound template,
// first), streams while it is enabled and stops with it; enabled again, it starts afresh with the
// settings as they are then.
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
  // 0..1 of the car's top speed: the gearbox's whine and the wind follow it.
  float speed = 0;
  // While nitro burns: a whump as it lights, a harder tone, a hissing tail when it ends.
  bool nitro = false;

  // A gear change, heard as a short lift of the throttle (and a turbo's blow-off): the level dips at
  // once, with the gear's clack, and comes back within about 90 ms; the note softens as it does.
  void Shift();
  // The race is over for this car: the revs fall to idle over a second or two, whatever `rpm` says
  // from then on, and the note settles to a quiet idle at about a third of `masterVolume`.
  void FallToIdle();
  bool fallingToIdle() const { return idle; }

  // Where the listener hears the car: -1 left .. 1 right (the rival in the next lane).
  void SetPan(float pan) { voice.SetPan(pan); }
  float pan() const { return voice.pan(); }
  // SFX unless set.
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { voice.SetOutput(group); }
  bool isPlaying() const { return voice.isPlaying(); }

  // Once, before the first Update: the engine starts at the current rpm.
  void Start() override;
  // Enabled again after a disable: the engine starts again.
  void OnEnable() override;
  // When disabled, deactivated or destroyed: the note stops.
  void OnDisable() override;
  // Every frame, on real time: the level through a shift's dip.
  void Update() override;

 private:
  void Begin();
  bool begun = false;
  bool idle = false;
  float sinceShift = -1;  // real seconds since the last shift; negative: no dip running
  std::unique_ptr<EngineSynth> synth;
  AudioVoice voice;
};

}  // namespace td
