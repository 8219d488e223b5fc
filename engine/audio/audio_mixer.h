#pragma once
// The game's mixer: a Master group with Music and SFX under it. Each group has a volume in decibels;
// a source's gain is its own volume times the linear gains of its group and every group above it.
// The settings reach the groups through the exposed parameters "MusicVolume" and "SFXVolume".
// Owned by the AudioSystem; game code holds it by reference for the life of the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace td {

// The lowest volume a group takes; at or below it the group is silent, not merely quiet.
inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// 10^(dB/20), with kSilentDecibels and below giving exactly 0.
float DecibelsToLinear(float decibels);

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name(std::move(name)), parent(parent) {}
  const std::string name;
  AudioMixerGroup* const parent;  // nullptr for Master

  float volumeDecibels() const { return decibels; }
  // Own gain times that of every group above.
  float EffectiveGain() const;

 private:
  friend class AudioMixer;
  float decibels = 0;
};

class AudioMixer {
 public:
  AudioMixer();

  AudioMixerGroup* master() { return groups[0].get(); }
  AudioMixerGroup* music() { return groups[1].get(); }
  AudioMixerGroup* sfx() { return groups[2].get(); }
  AudioMixerGroup* FindGroup(const std::string& name);

  // Sets an exposed parameter in decibels, clamped to kSilentDecibels..kMaxDecibels. An unknown name
  // writes a warning and returns false.
  bool SetFloat(const std::string& parameter, float decibels);
  // Reads an exposed parameter; false (value untouched) for an unknown name.
  bool GetFloat(const std::string& parameter, float& decibels) const;
  void SetGroupVolume(AudioMixerGroup* group, float decibels);

  // After any volume change, so the audio system re-applies the gains of the playing sources.
  Event<> changed;

 private:
  struct Exposed {
    std::string name;
    AudioMixerGroup* group;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups;
  std::vector<Exposed> exposed;
};

}  // namespace td
