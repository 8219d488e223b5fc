#pragma once
// The "Settings" popup: sound, music and vibration switches that act at once on the mixer and the
// haptics and are kept in the settings record (saved with the other managers), the reset to all
// on, the version, and two hidden tap areas whose fixed five-tap sequence opens the debug options.
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class AudioMixer;
class PlayerSettingsManager;

class SettingsView : public Component {
 public:
  enum class DebugTap { Sound, Vibrations };
  // The build's entrance sequence over the two hidden areas.
  static constexpr std::array<DebugTap, 5> kDebugSequence = {DebugTap::Sound, DebugTap::Sound, DebugTap::Vibrations,
                                                             DebugTap::Sound, DebugTap::Vibrations};

  Ref<Shape> soundBkg, musicBkg, vibrationBkg;
  Ref<Label> soundText, musicText, vibrationText;
  glm::vec4 disabledColor{0.33f, 0.36f, 0.42f, 1};
  // The registry's settings and the audio system's mixer unless set.
  PlayerSettingsManager* playerSettingsManager = nullptr;
  AudioMixer* audioMixer = nullptr;
  Ref<Label> buildInfo;
  int soundDebugTappedCount = 0;
  int vibrationsDebugTappedCount = 0;

  void Awake() override;
  // Bound to the popup's show notification.
  void OnShowStarted();
  void ResetButton();
  void ToggleSound();
  void ToggleVibrations();
  void ToggleMusic();
  void SoundDebugButton() { DebugTapped(DebugTap::Sound); }
  void VibrationsDebugButton() { DebugTapped(DebugTap::Vibrations); }

 private:
  void ApplySwitches();
  void DebugTapped(DebugTap tap);
};

}  // namespace td
