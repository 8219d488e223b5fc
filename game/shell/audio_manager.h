#pragma once
// Short sounds by name from a small pool of sources, plus one source for a looping background
// track. The race plays "countdown" and "warning" through it, and the UI sound database plays the
// menus' sounds through it (PlayUISound, the database's play hook from boot). One AudioManager
// component sits in every scene that makes a sound (CreateAudioManager builds it); its state is
// static, so callers use the static operations without holding it. The pool is rebuilt each time a
// scene with an AudioManager loads; the two global volumes survive.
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
  // The scene's own track, a sound-bank path ("Music/menu"), looped on the background from Start at
  // backgroundTrackVolume; empty: the scene leaves the background alone.
  std::string backgroundTrack;
  float backgroundTrackVolume = 1;

  // When created: builds the wrappers from the authored sources.
  void Awake() override;
  // Once, before the first Update: starts the scene's track.
  void Start() override;

  static void Play(const std::string& clipName, float localVolume = 1, bool loop = false, float pitchDeviation = 0);
  static void Play(std::shared_ptr<const AudioClip> clip, float localVolume = 1, bool loop = false,
                   float pitchDeviation = 0);
  // Stops the first pool source playing that clip; it leaves the pool until the next rebuild.
  static void Stop(const std::string& clipName);
  // A sound of the UI sound database, the clip "<group>/<name>" of the sound bank, at the pool's
  // volume on a few voices of the UI's own, which no scene owns: a click plays out across the scene
  // change its button starts, and through a pause of the listener (the pause menu's buttons).
  static void PlayUISound(const std::string& group, const std::string& name);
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

// Builds a scene's AudioManager: a pool of eight sources on the SFX group and the background on the
// Music group (so the music setting reaches it), playing `backgroundTrack` when the scene starts.
AudioManager* CreateAudioManager(const std::string& backgroundTrack = "", float backgroundTrackVolume = 1);

}  // namespace td
