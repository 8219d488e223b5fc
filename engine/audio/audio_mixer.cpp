/*
 * Keeps decibel volumes in a small tree of groups, where SetFloat goes through SetGroupVolume so
 * that each change is clamped and announced.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace td {

float DecibelsToLinear(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN counts as silent too
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1;
  // Music at -20 dB under Master at -6 dB gives about 0.1 * 0.5 = 0.05; one silent group on the
  // way up makes the result 0.
  for (const AudioMixerGroup* g = this; g; g = g->parent) gain *= DecibelsToLinear(g->decibels);
  return gain;
}

AudioMixer::AudioMixer() {
  // The accessors index this vector, so the order is fixed; the parent and exposed pointers stay
  // valid as it grows because the groups live on the heap.
  groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
  groups.push_back(std::make_unique<AudioMixerGroup>("Music", groups[0].get()));
  groups.push_back(std::make_unique<AudioMixerGroup>("SFX", groups[0].get()));
  exposed = {{"MusicVolume", music()}, {"SFXVolume", sfx()}};
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
  for (auto& g : groups)
    if (g->name == name) return g.get();
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  for (auto& e : exposed)
    if (e.name == parameter) {
      SetGroupVolume(e.group, decibels);
      return true;
    }
  Log::Warning("Audio mixer has no exposed parameter \"" + parameter + "\"");
  return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  for (auto& e : exposed)
    if (e.name == parameter) {
      decibels = e.group->decibels;
      return true;
    }
  return false;
}

void AudioMixer::SetGroupVolume(AudioMixerGroup* group, float decibels) {
  if (!group) return;
  // NaN is caught first because std::clamp would pass it through.
  group->decibels = std::isnan(decibels) ? kSilentDecibels : std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  changed.Invoke();
}

}  // namespace td
