#pragma once
// Short sounds by name from a small pool of sources, plus one source for a looping background
// track. The race plays "countdown" and "warning" through it. One AudioManager component sits in a
// scene; its state is static, so callers use the static operations without holding it. The pool is
// rebuilt each time a scene with an AudioManager loads; the two global volumes survive.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace td {

class AudioClip;

class AudioManager : public Component {
 public:
  // One source of the pool (or the background), with the clip it plays and when that ends.
  class Audio {
   public:
    Audio(Ref<AudioSource> source, float globalVolume);

    float startTime = 0;  // game time the current clip started
    float endTime = 0;    // when it ends; +infinity for a loop; 0 stopped or never used
    Ref<AudioSource> audioSource;

    float localVolume() const { return local; }
    void SetLocalVolume(float volume);
    float globalVolume() const { return global; }
    void SetGlobalVolume(float volume);
    // The name of the source's current clip; empty when it has none.
    std::string clipName() const;

    void Play(std::shared_ptr<const AudioClip> clip, float localVolume, bool loop, float pitchDeviation);
    void Stop();

   private:
    void ApplyVolume();
    float local = 1;
    float global = 1;
  };

  // Authored: the folder of the sound bank that holds the clips, the pool and the background source.
  std::string audioFolder = "Sounds";
  std::vector<Ref<AudioSource>> audioSources;
  Ref<AudioSource> background;

  // When created: builds the wrappers from the authored sources.
  void Awake() override;

  static void Play(const std::string& clipName, float localVolume = 1, bool loop = false, float pitchDeviation = 0);
  static void Play(std::shared_ptr<const AudioClip> clip, float localVolume = 1, bool loop = false,
                   float pitchDeviation = 0);
  // Stops the first pool source playing that clip; it leaves the pool until the next rebuild.
  static void Stop(const std::string& clipName);
  static void PlayBackground(const std::string& clipName, float localVolume = 1);
  static void StopBackground();

  static float soundVolume();
  static void SetSoundVolume(float volume);
  static float backgroundVolume();
  static void SetBackgroundVolume(float volume);

  // ---- The static state, as the pool keeps it ----
  static const std::string& audioFolderName();
  // Sorted by endTime, earliest first.
  static const std::vector<std::shared_ptr<Audio>>& audioList();
  static Audio* backgroundAudio();

 private:
  static std::shared_ptr<const AudioClip> LoadClip(const std::string& clipName);
};

}  // namespace td
