/*
 * Starts the current clip only while the component is active and enabled.
 */
#include "engine/audio/audio_source.h"

namespace td {

void AudioSource::Play() {
  if (currentClip && isActiveAndEnabled()) voice.PlayClip(currentClip);
}

}  // namespace td
