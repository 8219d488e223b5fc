/*
 * Plays the voices' sounds through OpenAL, on a real device or on a loopback device that is
 * rendered here. A failed real device falls back to the loopback; if that fails too, device is
 * null and requests for sources and buffers return 0. LateFrame updates the voices, while EndFrame
 * renders the loopback and ages the retired sources. A used source goes through RetireSource,
 * waits at gain 0 and returns by ReleaseSource to the free list, which AcquireSource empties
 * before it creates new ones.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/backend_logs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace td {

// Owns the OpenAL device, its context and what was created in it. allSources also lists the
// sources in use, so the destructor can delete them whether or not they were handed back.
struct AudioSystem::Device {
  ALCdevice* alcDevice = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set for the loopback (Silent, Offline) device
  std::vector<ALuint> freeSources;
  std::vector<ALuint> allSources;
  std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, ALuint>> buffers;

  bool OpenPlayback() {
    QuietAudioBackendLogs();
    alcDevice = alcOpenDevice(nullptr);
    if (!alcDevice) return false;
    context = alcCreateContext(alcDevice, nullptr);
    if (!context) {
      alcCloseDevice(alcDevice);
      alcDevice = nullptr;
      return false;
    }
    return true;
  }

  bool OpenLoopback(int channels) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !renderSamples) return false;
    alcDevice = open(nullptr);
    if (!alcDevice) return false;
    // RenderFrames passes float buffers, so the sample type must be float, and the channel count
    // must match the one it sizes those buffers by.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            kSampleRate,
                                 ALC_HRTF_SOFT,            ALC_FALSE,
                                 0};
    context = alcCreateContext(alcDevice, attributes);
    if (!context) {
      alcCloseDevice(alcDevice);
      alcDevice = nullptr;
      return false;
    }
    return true;
  }

  ~Device() {
    if (!context) return;
    alcMakeContextCurrent(context);
    // OpenAL refuses to delete a buffer that a source still holds, so each source is emptied
    // first. The context goes last because the deletes need it current.
    for (ALuint s : allSources) {
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, 0);
    }
    if (!allSources.empty()) alDeleteSources(static_cast<ALsizei>(allSources.size()), allSources.data());
    for (auto& [key, entry] : buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(alcDevice);
  }
};

AudioSystem::AudioSystem(AudioOutput output, int offlineChannels)
    : actualOutput(output), offlineChannelCount(std::clamp(offlineChannels, 1, 2)), device(std::make_unique<Device>()) {
  bool open = false;
  if (output == AudioOutput::Device) {
    open = device->OpenPlayback();
    if (open) {
      Log::Info(std::string("Audio device: ") + alcGetString(device->alcDevice, ALC_DEVICE_SPECIFIER));
    } else {
      Log::Notice(
          "No sound device could be opened: the game runs silent. To choose one, set ALSOFT_DRIVERS "
          "(e.g. ALSOFT_DRIVERS=pulse or alsa) or the drivers line of ~/.alsoftrc; --verbose shows why");
      // Makes the loopback below open in mono and RenderFrames size its buffer to match.
      actualOutput = AudioOutput::Silent;
    }
  }
  if (!open) {
    // Silent needs no real layout; mono keeps its idle render as cheap as it can be.
    open = device->OpenLoopback(actualOutput == AudioOutput::Offline ? offlineChannelCount : 1);
    if (!open) Log::Warning("Audio could not start: the game runs without sound");
  }
  // From here on a non-null device means an open one with its context current; the other methods
  // test only the pointer.
  if (open) alcMakeContextCurrent(device->context);
  else device.reset();
  mixerChanged = audioMixer.changed.Subscribe([this] {
    for (AudioVoice* v : voices) v->ApplyGain();
  });
}

AudioSystem::~AudioSystem() {
  // The device member outlives this body, so sources that are waiting in the retired list can
  // still be released before the context is destroyed.
  for (AudioVoice* v : voices) v->Detach();
  voices.clear();
  FreeRetired(true);
}

AudioSystem* AudioSystem::Get() { return Engine::Exists() ? Engine::Current().GetSystem<AudioSystem>() : nullptr; }

bool AudioSystem::available() const { return device != nullptr; }

void AudioSystem::SetListenerVolume(float volume) {
  // Kept even without a device, so the getter reports what was set; a negative volume becomes 0.
  listenerGain = std::max(0.0f, volume);
  if (device) alListenerf(AL_GAIN, listenerGain);
}

void AudioSystem::SetListenerPause(bool paused) {
  if (paused == listenerPause) return;
  listenerPause = paused;
  for (AudioVoice* v : voices) v->ApplyListenerPause(paused);
}

void AudioSystem::LateFrame() {
  for (AudioVoice* v : voices) v->Update();
}

void AudioSystem::EndFrame() {
  if (device && device->renderSamples) {
    // The fraction of a sample frame is carried over, so rounding never adds up to drift: 800.4
    // renders 800 and leaves 0.4 for the next call.
    pendingFrames += static_cast<double>(Time::unscaledDeltaTime()) * kSampleRate;
    const int frames = static_cast<int>(pendingFrames);
    pendingFrames -= frames;
    RenderFrames(frames);
  }
  FreeRetired(false);
}

void AudioSystem::FreeRetired(bool all) {
  if (!device) return;
  // Two frames: the device has mixed the ramp to silence by then, whether it renders here (Silent,
  // Offline) or on its own clock (a real device).
  std::erase_if(retiring, [&](Retiring& r) {
    // The count starts at 2, so the first call leaves 1 and keeps the source, and the second
    // reaches 0 and frees it.
    if (!all && --r.framesLeft > 0) return false;
    ReleaseSource(r.source);
    if (!r.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(r.buffers.size()), r.buffers.data());
    return true;
  });
}

void AudioSystem::RetireSource(unsigned source, std::vector<unsigned> buffers) {
  // Source 0 means none was acquired, as AcquireSource returns it on failure.
  if (!device || source == 0) return;
  alSourcef(source, AL_GAIN, 0);
  retiring.push_back({source, std::move(buffers), 2});
}

void AudioSystem::RenderFrames(int frames) {
  if (frames <= 0) return;
  const int channels = actualOutput == AudioOutput::Offline ? offlineChannelCount : 1;
  if (actualOutput == AudioOutput::Offline) {
    // Offline output is appended, so capture grows by frames * channels floats with each call and
    // holds the whole run.
    const size_t start = capture.size();
    capture.resize(start + static_cast<size_t>(frames) * channels);
    device->renderSamples(device->alcDevice, capture.data() + start, frames);
  } else {
    // Silent output is overwritten each time, but it still has to be rendered: a loopback device
    // advances its sources only when samples are asked for.
    scratch.resize(static_cast<size_t>(frames) * channels);
    device->renderSamples(device->alcDevice, scratch.data(), frames);
  }
}

unsigned AudioSystem::AcquireSource() {
  if (!device) return 0;
  ALuint source = 0;
  if (!device->freeSources.empty()) {
    source = device->freeSources.back();
    device->freeSources.pop_back();
  } else {
    // Clears any earlier error, so that the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      if (!outOfSourcesReported) Log::Warning("Audio: every device voice is in use; a sound was skipped");
      outOfSourcesReported = true;
      return 0;
    }
    device->allSources.push_back(source);
    // Every sound is placed round the listener (ahead unless a voice pans it), never by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, -1);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    // OpenAL caps a source's gain at 1 by default; 20 dB raises the cap to 10^(20/20) = 10, so
    // amplified groups are not cut.
    alSourcef(source, AL_MAX_GAIN, DecibelsToLinear(kMaxDecibels));
  }
  return source;
}

void AudioSystem::ReleaseSource(unsigned source) {
  if (!device || source == 0) return;
  alSourceStop(source);
  // Detaching the buffer lets it be deleted, which FreeRetired does right after this call for the
  // buffers retired with the source. Gain is not reset, so a source that came through RetireSource
  // is still at 0 until its next user sets one.
  alSourcei(source, AL_BUFFER, 0);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSource3f(source, AL_POSITION, 0, 0, -1);
  device->freeSources.push_back(source);
}

unsigned AudioSystem::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!device || !clip || clip->samples() == 0) return 0;
  auto it = device->buffers.find(clip.get());
  if (it != device->buffers.end()) return it->second.second;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, clip->data().data(), static_cast<ALsizei>(clip->data().size() * sizeof(int16_t)),
               clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio: the clip \"" + clip->name() + "\" could not be loaded on the device");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  // The entry holds the clip as well as the buffer: the key is an address, and a clip that was
  // freed could leave it to another clip, which would then play the wrong sound. Both stay until
  // the device closes. A failed upload is not stored, so the next request tries again.
  device->buffers.emplace(clip.get(), std::make_pair(clip, buffer));
  return buffer;
}

void AudioSystem::Attach(AudioVoice* voice) { voices.push_back(voice); }

void AudioSystem::Detach(AudioVoice* voice) { std::erase(voices, voice); }

}  // namespace td
