#pragma once
// A moment of feedback in the race (the start, a perfect shift, a flip, the finish, nitro): any of a
// haptic pattern, a camera shake and a sound, played and stopped together. Each part may be absent.
// The camera is not reached directly: a shake is announced on ShakeStarted / ShakeStopped, which the
// camera rig listens to.
#include <memory>
#include <string>

#include "engine/audio/audio_voice.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace td {

class AudioClip;

struct CameraShake {
  float amplitude = 0;   // metres of camera offset at the peak; 0: no shake
  float frequency = 25;  // shakes a second
  float duration = 0.3f; // seconds over which it dies away; 0: until stopped
  float fieldOfViewKick = 0;  // degrees the view widens at once and eases back from over the duration
};

class FeedbackPlayer : public Component {
 public:
  // A pattern name of Haptics; empty: no haptic.
  std::string hapticPattern;
  CameraShake cameraShake;
  // Null: no sound. Played on the SFX group.
  std::shared_ptr<const AudioClip> sound;
  float soundVolume = 1;
  bool loopSound = false;

  // Readies the player before its first use (nothing need wait for it: Play works without).
  void Initialization();
  void Play();
  // Ends whatever of it still runs: the pattern, the shake, the sound.
  void Stop();

  // What else the moment does, for whoever draws it (a flash of the HUD, a punch of a dial): raised
  // after the haptic, the shake and the sound have started, and after they have been ended.
  Event<> Played;
  Event<> Stopped;

  // The camera rig's side: which player shakes, and how; stopped early or when the player goes.
  static inline Event<const FeedbackPlayer&, const CameraShake&> ShakeStarted;
  static inline Event<const FeedbackPlayer&> ShakeStopped;

  // When disabled or destroyed: a feedback does not outlive its object.
  void OnDisable() override { Stop(); }

 private:
  AudioVoice voice;
  bool shaking = false;
  unsigned long pattern = 0;  // serial of the haptic pattern this player started; 0: none
};

}  // namespace td
