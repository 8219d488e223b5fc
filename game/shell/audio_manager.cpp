#include "game/shell/audio_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace td {

namespace {
// The UI's own voices: not scene objects, so a click or a jingle plays out across the scene change
// its button starts. Made again when the audio system they were made on has gone (a reboot).
constexpr int kUiVoices = 4;

struct State {
  std::string folderName;
  std::vector<std::unique_ptr<AudioVoice>> uiVoices;
  std::vector<float> uiStarted;  // real time each UI voice last started
  std::vector<std::shared_ptr<AudioManager::Audio>> pool;
  std::shared_ptr<AudioManager::Audio> background;
  float soundVolume = 1;
  float backgroundVolume = 1;
};
State& S() {
  static State s;
  return s;
}

void SortByEndTime() {
  // Stable, so sources that end together keep their order (the earlier one is reused first).
  std::stable_sort(S().pool.begin(), S().pool.end(),
                   [](const auto& a, const auto& b) { return a->endTime < b->endTime; });
}
}  // namespace

// ---- Audio ----

AudioManager::Audio::Audio(Ref<AudioSource> source, float globalVolume)
    : audioSource(std::move(source)), global(globalVolume) {
  ApplyVolume();
}

void AudioManager::Audio::SetLocalVolume(float volume) {
  local = volume;
  ApplyVolume();
}

void AudioManager::Audio::SetGlobalVolume(float volume) {
  global = volume;
  ApplyVolume();
}

void AudioManager::Audio::ApplyVolume() {
  if (AudioSource* s = audioSource.get()) s->SetVolume(local * global);
}

std::string AudioManager::Audio::clipName() const {
  AudioSource* s = audioSource.get();
  return s && s->clip() ? s->clip()->name() : std::string();
}

void AudioManager::Audio::Play(std::shared_ptr<const AudioClip> clip, float localVolume, bool loop,
                               float pitchDeviation) {
  SetLocalVolume(localVolume);
  const float length = clip ? clip->length() : 0;
  if (AudioSource* s = audioSource.get()) {
    s->SetPitch(Random::Range(1 - pitchDeviation, 1 + pitchDeviation));
    s->SetLoop(loop);
    s->SetClip(std::move(clip));
    s->Play();
  }
  startTime = Time::time();
  endTime = loop ? std::numeric_limits<float>::infinity() : startTime + length;
}

void AudioManager::Audio::Stop() {
  if (AudioSource* s = audioSource.get()) s->Stop();
  endTime = 0;
}

// ---- AudioManager ----

void AudioManager::Awake() {
  State& s = S();
  s.folderName = audioFolder + "/";
  s.background = std::make_shared<Audio>(background, s.backgroundVolume);
  s.pool.clear();
  for (const auto& source : audioSources) s.pool.push_back(std::make_shared<Audio>(source, s.soundVolume));
}

void AudioManager::Start() {
  if (backgroundTrack.empty()) return;
  Audio* bg = S().background.get();
  if (auto clip = SoundBank::Load(backgroundTrack); bg && clip) bg->Play(std::move(clip), backgroundTrackVolume, true, 0);
}

std::shared_ptr<const AudioClip> AudioManager::LoadClip(const std::string& clipName) {
  auto clip = SoundBank::Find(S().folderName + clipName);
  if (!clip) Log::Warning("File Resources/" + S().folderName + clipName + " not found");
  return clip;
}

void AudioManager::Play(const std::string& clipName, float localVolume, bool loop, float pitchDeviation) {
  if (auto clip = LoadClip(clipName)) Play(std::move(clip), localVolume, loop, pitchDeviation);
}


void AudioManager::PlayUISound(const std::string& group, const std::string& name) {
  auto clip = SoundBank::Load(group + "/" + name);
  if (!clip || !AudioSystem::Get()) return;
  State& s = S();
  if (s.uiVoices.empty() || !s.uiVoices.front()->attached()) {
    s.uiVoices.clear();
    for (int i = 0; i < kUiVoices; ++i) {
      s.uiVoices.push_back(std::make_unique<AudioVoice>());
      s.uiVoices.back()->SetIgnoreListenerPause(true);
      s.uiVoices.back()->SetVolume(s.soundVolume);
    }
    s.uiStarted.assign(kUiVoices, 0);
  }
  // A free voice, or else the one that started first.
  size_t chosen = 0;
  for (size_t i = 0; i < s.uiVoices.size(); ++i) {
    if (!s.uiVoices[i]->isPlaying()) {
      chosen = i;
      break;
    }
    if (s.uiStarted[i] < s.uiStarted[chosen]) chosen = i;
  }
  s.uiVoices[chosen]->PlayClip(std::move(clip));
  s.uiStarted[chosen] = Time::realtimeSinceStartup();
}

void AudioManager::Play(std::shared_ptr<const AudioClip> clip, float localVolume, bool loop, float pitchDeviation) {
  auto& pool = S().pool;
  // Every source stopped since the last scene load leaves an empty pool; a request then has nowhere
  // to play, and says so instead of failing.
  if (pool.empty()) {
    Log::Warning("AudioManager has no free audio source for " + (clip ? clip->name() : std::string("a clip")));
    return;
  }
  Audio* chosen = pool.front().get();
  if (chosen->endTime > Time::time()) {
    // All busy: the oldest started gives way (the earlier in the list on a tie).
    for (const auto& a : pool)
      if (a->startTime < chosen->startTime) chosen = a.get();
  }
  chosen->Play(std::move(clip), localVolume, loop, pitchDeviation);
  SortByEndTime();
}

void AudioManager::Stop(const std::string& clipName) {
  auto& pool = S().pool;
  // A source keeps its clip after the clip ended; only one still playing it is stopped, so a finished
  // copy earlier in the list cannot shield the one that is heard.
  const float now = Time::time();
  auto it = std::find_if(pool.begin(), pool.end(),
                         [&](const auto& a) { return a->endTime > now && a->clipName() == clipName; });
  if (it == pool.end()) return;
  (*it)->Stop();
  pool.erase(it);
  SortByEndTime();
}

void AudioManager::PlayBackground(const std::string& clipName, float localVolume) {
  Audio* bg = S().background.get();
  if (!bg) return;
  if (auto clip = LoadClip(clipName)) bg->Play(std::move(clip), localVolume, true, 0);
}

void AudioManager::StopBackground() {
  if (Audio* bg = S().background.get()) bg->Stop();
}

float AudioManager::soundVolume() { return S().soundVolume; }

void AudioManager::SetSoundVolume(float volume) {
  for (auto& a : S().pool) a->SetGlobalVolume(volume);
  for (auto& v : S().uiVoices) v->SetVolume(volume);
  S().soundVolume = volume;
}

float AudioManager::backgroundVolume() { return S().backgroundVolume; }

void AudioManager::SetBackgroundVolume(float volume) {
  if (Audio* bg = S().background.get()) bg->SetGlobalVolume(volume);
  S().backgroundVolume = volume;
}

AudioManager* CreateAudioManager(const std::string& backgroundTrack, float backgroundTrackVolume) {
  BuildScope scope;  // the pool is wired before the manager wakes up and wraps it
  GameObject* object = GameObject::Create("AudioManager");
  auto* manager = object->AddComponent<AudioManager>();
  for (int i = 0; i < 8; ++i)
    manager->audioSources.emplace_back(GameObject::Create("Source" + std::to_string(i), object)->AddComponent<AudioSource>());
  auto* background = GameObject::Create("Background", object)->AddComponent<AudioSource>();
  if (AudioSystem* audio = AudioSystem::Get()) background->SetOutputAudioMixerGroup(audio->mixer().music());
  manager->background = background;
  manager->backgroundTrack = backgroundTrack;
  manager->backgroundTrackVolume = backgroundTrackVolume;
  return manager;
}

const std::string& AudioManager::audioFolderName() { return S().folderName; }
const std::vector<std::shared_ptr<AudioManager::Audio>>& AudioManager::audioList() { return S().pool; }
AudioManager::Audio* AudioManager::backgroundAudio() { return S().background.get(); }

}  // namespace td
