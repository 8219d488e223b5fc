#pragma once
// The audio device and everything on it: the mixer, the listener, the pool of device sources, the
// device copies of clips, and the voices that play them. GameApp adds one to the engine at boot.
//
// Outputs:
//   Device   the default playback device; when there is none the system falls back to Silent and
//            says so once (the game carries on unchanged).
//   Silent   nothing is heard, but the mix runs: once a frame the system renders the frame's real
//            time into nothing, so clips advance, end and report it exactly as with a device.
//   Offline  as Silent, but the rendered samples are kept (interleaved floats) for tests and tools
//            that measure or write the mix (WriteWav).
// Everything runs on the main thread; the frame's unscaled time drives Silent and Offline, so under
// the manual clock a render is exactly repeatable.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"

namespace td {

class AudioClip;
class AudioVoice;

enum class AudioOutput { Device, Silent, Offline };

class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kSampleRate = 44100;

  // `offlineChannels`: 1 or 2, the layout of the kept samples (a centred mono sound comes out at
  // full level in mono and at about -4.5 dB per side in stereo).
  explicit AudioSystem(AudioOutput output = AudioOutput::Device, int offlineChannels = 2);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The current engine's audio system, or nullptr (no engine, or an engine without audio).
  static AudioSystem* Get();

  // What is actually in use (a Device request that found no device reports Silent).
  AudioOutput output() const { return actualOutput; }
  // False only if OpenAL could not even make a silent device; voices then do nothing.
  bool available() const;
  AudioMixer& mixer() { return audioMixer; }

  // ---- Listener (every sound at once) ----
  float listenerVolume() const { return listenerGain; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPause; }
  // Pauses every playing voice; they go on where they were when the pause ends.
  void SetListenerPause(bool paused);

  // ---- Offline output ----
  const std::vector<float>& captured() const { return capture; }
  int capturedChannels() const { return offlineChannelCount; }
  void ClearCapture() { capture.clear(); }

  // ---- Frame ----
  void LateFrame() override;  // streams refilled, ended clips noticed
  void EndFrame() override;   // Silent and Offline render the frame's real time
  int order() const override { return 100; }

  // ---- Used by voices ----
  unsigned AcquireSource();
  void ReleaseSource(unsigned source);
  // A source that is sounding: its gain falls to nothing over the next render (the device ramps
  // it), then it is stopped and freed, with the stream `buffers` it still holds. A sound that stops
  // or whose scene goes away fades out in a few milliseconds instead of clicking.
  void RetireSource(unsigned source, std::vector<unsigned> buffers);
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void Attach(AudioVoice* voice);
  void Detach(AudioVoice* voice);

 private:
  struct Device;
  struct Retiring {
    unsigned source;
    std::vector<unsigned> buffers;
    int framesLeft;
  };
  void RenderFrames(int frames);
  void FreeRetired(bool all);

  AudioOutput actualOutput;
  int offlineChannelCount;
  std::unique_ptr<Device> device;
  AudioMixer audioMixer;
  Subscription mixerChanged;
  float listenerGain = 1;
  bool listenerPause = false;
  std::vector<AudioVoice*> voices;
  std::vector<Retiring> retiring;
  std::vector<float> capture;
  std::vector<float> scratch;
  double pendingFrames = 0;
  bool outOfSourcesReported = false;
};

}  // namespace td
