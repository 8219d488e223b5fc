#include "engine/audio/audio_voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"

namespace td {

namespace {
// Blocks of a stream: 3 x 512 frames at 44.1 kHz keep at most 35 ms queued. A change of the
// generator's input (the engine's RPM) is heard within two frames, in step with the gear clack and
// the needle, and the queue still rides out a frame of twice the usual length.
constexpr int kStreamBuffers = 3;
constexpr int kStreamBlock = 512;
}  // namespace

AudioVoice::AudioVoice() : system(AudioSystem::Get()) {
  if (system) system->Attach(this);
}

AudioVoice::~AudioVoice() {
  if (!system) return;
  Release();
  if (!streamBuffers.empty() && system->available())
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
  system->Detach(this);
}

void AudioVoice::Detach() {
  // The device goes with the system, taking the source and buffers with it.
  system = nullptr;
  source = 0;
  streamBuffers.clear();
  state = State::Stopped;
}

void AudioVoice::SetOutput(AudioMixerGroup* g) {
  group = g;
  ApplyGain();
}

AudioMixerGroup* AudioVoice::output() const {
  if (group || !system) return group;
  return system->mixer().sfx();
}

void AudioVoice::SetVolume(float volume) {
  gainVolume = std::max(0.0f, volume);
  ApplyGain();
}

void AudioVoice::SetPitch(float pitch) {
  // OpenAL refuses a pitch of zero or less; the quietest sensible slow-down stands in.
  pitchValue = std::max(pitch, 0.01f);
  if (source) alSourcef(source, AL_PITCH, pitchValue);
}

void AudioVoice::SetPan(float pan) {
  panValue = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  ApplyPan();
}

void AudioVoice::ApplyPan() {
  // On a circle round the listener, so the level stays even as the sound moves across.
  if (source) alSource3f(source, AL_POSITION, panValue, 0, -std::sqrt(1 - panValue * panValue));
}

void AudioVoice::SetLoop(bool loop) {
  looping = loop;
  if (source && !fill) alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetIgnoreListenerPause(bool ignore) {
  ignoresListenerPause = ignore;
  if (system) ApplyListenerPause(system->listenerPaused());
}

bool AudioVoice::HeldByListener() const { return system->listenerPaused() && !ignoresListenerPause; }

void AudioVoice::ApplyGain() {
  if (!source) return;
  const AudioMixerGroup* g = output();
  alSourcef(source, AL_GAIN, gainVolume * (g ? g->EffectiveGain() : 1.0f));
}

bool AudioVoice::Acquire() {
  if (!system) return false;
  if (!source) source = system->AcquireSource();
  if (!source) return false;
  alSourcef(source, AL_PITCH, pitchValue);
  ApplyGain();
  ApplyPan();
  return true;
}

void AudioVoice::Release() {
  if (source) {
    // A sound still heard fades out; a finished or silent one is freed at once. A fading stream
    // takes its queued blocks with it, and this voice makes new ones if it streams again.
    if (state == State::Playing && DeviceState() == AL_PLAYING) {
      system->RetireSource(source, fill ? std::move(streamBuffers) : std::vector<unsigned>{});
      streamBuffers.clear();
    } else {
      system->ReleaseSource(source);
    }
    source = 0;
  }
  fill = nullptr;
  clip.reset();
  state = State::Stopped;
}

void AudioVoice::PlayClip(std::shared_ptr<const AudioClip> newClip) {
  if (!newClip) return;
  if (fill) Release();  // the source holds a stream queue
  if (!Acquire()) return;
  const unsigned buffer = system->BufferFor(newClip);
  if (!buffer) {
    Release();
    return;
  }
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  alSourcePlay(source);
  if (HeldByListener()) alSourcePause(source);
  clip = std::move(newClip);
  state = State::Playing;
}

void AudioVoice::PlayStream(int frequency, StreamFill newFill) {
  if (!newFill) return;
  Release();
  if (!Acquire()) return;
  if (streamBuffers.empty()) {
    streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers.data());
  }
  fill = std::move(newFill);
  streamFrequency = frequency;
  alSourcei(source, AL_LOOPING, AL_FALSE);
  for (unsigned b : streamBuffers) QueueBlock(b);
  alSourcePlay(source);
  if (HeldByListener()) alSourcePause(source);
  state = State::Playing;
}

void AudioVoice::QueueBlock(unsigned buffer) {
  block.resize(kStreamBlock);
  fill(block.data(), kStreamBlock);
  int16_t pcm[kStreamBlock];
  for (int i = 0; i < kStreamBlock; ++i)
    pcm[i] = FloatToPcm16(block[i]);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm, sizeof(pcm), streamFrequency);
  ALuint b = buffer;
  alSourceQueueBuffers(source, 1, &b);
}

void AudioVoice::Stop() {
  if (!system) return;
  Release();
}

void AudioVoice::Pause() {
  if (state != State::Playing || !isPlaying()) return;
  alSourcePause(source);
  state = State::Paused;
}

void AudioVoice::UnPause() {
  if (state != State::Paused) return;
  state = State::Playing;
  if (!HeldByListener()) alSourcePlay(source);
}

int AudioVoice::DeviceState() const {
  ALint value = AL_STOPPED;
  if (source) alGetSourcei(source, AL_SOURCE_STATE, &value);
  return value;
}

bool AudioVoice::isPlaying() const {
  if (state != State::Playing || !source) return false;
  if (fill) return true;  // a stream that ran dry is restarted at the next refill
  const int s = DeviceState();
  return s == AL_PLAYING || s == AL_PAUSED;
}

float AudioVoice::time() const {
  if (state == State::Stopped || !source || fill) return 0;
  if (DeviceState() == AL_STOPPED) return 0;
  ALfloat seconds = 0;
  alGetSourcef(source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioVoice::ApplyListenerPause(bool paused) {
  if (state != State::Playing || !source) return;
  if (paused && !ignoresListenerPause) {
    if (DeviceState() == AL_PLAYING) alSourcePause(source);
  } else if (DeviceState() == AL_PAUSED) {
    alSourcePlay(source);
  }
}

void AudioVoice::Update() {
  if (state != State::Playing || !source) return;
  if (!fill) {
    if (DeviceState() == AL_STOPPED) Release();
    return;
  }
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (int i = 0; i < processed; ++i) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source, 1, &b);
    QueueBlock(b);
  }
  if (DeviceState() == AL_STOPPED && !HeldByListener()) alSourcePlay(source);
}

}  // namespace td
