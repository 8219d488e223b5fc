/*
 * Starts a haptic pattern, a camera shake and a sound together and ends them together. Play keeps
 * the pattern's serial and a shaking flag. Stop reads both, so a player that started neither
 * leaves the haptics and the camera alone.
 */
#include "engine/feedback/feedback_player.h"

#include "engine/feedback/haptics.h"

namespace td {

void FeedbackPlayer::Initialization() {
  voice.SetVolume(soundVolume);
  voice.SetLoop(loopSound);
}

void FeedbackPlayer::Play() {
  if (!hapticPattern.empty()) {
    Haptics& haptics = Haptics::Get();
    pattern = haptics.PlayPattern(hapticPattern) ? haptics.patternSerial() : 0;
  }
  if (cameraShake.amplitude > 0 || cameraShake.fieldOfViewKick > 0) {
    shaking = true;
    ShakeStarted.Invoke(*this, cameraShake);
  }
  if (sound) {
    // Applied again before each sound, so changed volume or loop fields count from the next Play.
    Initialization();
    voice.PlayClip(sound);
  }
  Played.Invoke();
}

void FeedbackPlayer::Stop() {
  if (pattern) {
    // Another player's later pattern is left alone.
    Haptics& haptics = Haptics::Get();
    if (haptics.playingPattern() && haptics.patternSerial() == pattern) haptics.Stop();
    pattern = 0;
  }
  if (shaking) {
    shaking = false;
    ShakeStopped.Invoke(*this);
  }
  voice.Stop();
  Stopped.Invoke();
}

}  // namespace td
