#pragma once
// One sound on the device: an OpenAL source routed through a mixer group, with its own volume, pitch
// and looping, playing either one clip or a stream of blocks made on demand (the engine synthesiser).
// AudioSource and EngineSound each own one. The AudioSystem re-applies the gains when the mixer
// changes, pauses every voice with the listener, refills streams once a frame and takes the OpenAL
// source back when a clip has ended, so idle voices cost no device source.
// Without an AudioSystem in the engine a voice does nothing and never reports playing.
#include <functional>
#include <memory>
#include <vector>

namespace td {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioVoice {
 public:
  // Writes `count` mono samples in -1..1.
  using StreamFill = std::function<void(float* samples, int count)>;

  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // nullptr routes to the SFX group.
  void SetOutput(AudioMixerGroup* group);
  AudioMixerGroup* output() const;
  void SetVolume(float volume);
  float volume() const { return gainVolume; }
  void SetPitch(float pitch);
  float pitch() const { return pitchValue; }
  // Where the listener hears it: -1 left, 0 ahead (the default), 1 right.
  void SetPan(float pan);
  float pan() const { return panValue; }
  void SetLoop(bool loop);
  bool loop() const { return looping; }
  // Plays on through a pause of the listener (the pause menu's own clicks).
  void SetIgnoreListenerPause(bool ignore);
  bool ignoreListenerPause() const { return ignoresListenerPause; }

  // Starts the clip from its beginning (restarts it when already playing).
  void PlayClip(std::shared_ptr<const AudioClip> clip);
  // Plays mono blocks written by `fill` at `frequency` until Stop().
  void PlayStream(int frequency, StreamFill fill);
  void Stop();
  void Pause();
  void UnPause();
  // Started, not stopped, not paused by Pause() and not at the end of its clip. A pause of the
  // listener does not count: the voice goes on when the listener does.
  bool isPlaying() const;
  bool isPaused() const { return state == State::Paused; }
  // Seconds into the clip (0 when stopped).
  float time() const;
  // False once the audio system it was made on has gone (a voice that outlives it does nothing).
  bool attached() const { return system != nullptr; }

  // ---- Called by the AudioSystem ----
  void ApplyGain();
  void ApplyListenerPause(bool paused);
  // Once a frame: refill a stream; notice a clip's end and give the device source back.
  void Update();
  // The system is going away: forget it and every device object.
  void Detach();

 private:
  enum class State { Stopped, Playing, Paused };
  bool Acquire();
  void Release();
  void QueueBlock(unsigned buffer);
  int DeviceState() const;
  bool HeldByListener() const;
  void ApplyPan();

  AudioSystem* system = nullptr;
  unsigned source = 0;
  State state = State::Stopped;
  AudioMixerGroup* group = nullptr;
  float gainVolume = 1;
  float pitchValue = 1;
  float panValue = 0;
  bool looping = false;
  bool ignoresListenerPause = false;
  std::shared_ptr<const AudioClip> clip;

  StreamFill fill;
  int streamFrequency = 0;
  std::vector<unsigned> streamBuffers;
  std::vector<float> block;
};

}  // namespace td
