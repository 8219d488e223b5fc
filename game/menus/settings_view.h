#pragma once
// The "Settings" popup: sound, music and vibration switches that act at once on the mixer and the
// haptics and are kept in the settings record (saved with the other managers), the reset to all
// on, the version, and two hidden tap areas whose fixed sequence of taps opens the debug options.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class AudioMixer;
class PlayerSettingsManager;

// The entrance is a setting of the build: TD_DEBUG_ENTRANCE (CMake) spells it with S for the sound
// row's icon and V for the vibration row's, five taps by default.
#ifndef TD_DEBUG_ENTRANCE
#define TD_DEBUG_ENTRANCE "SSVSV"
#endif

class SettingsView : public Component {
 public:
  enum class DebugTap { Sound, Vibrations };
  static constexpr std::string_view kDebugEntrance = TD_DEBUG_ENTRANCE;
  static_assert(kDebugEntrance.size() >= 3 && kDebugEntrance.size() <= 16 &&
                    kDebugEntrance.find_first_not_of("SV") == std::string_view::npos &&
                    kDebugEntrance.find('S') != std::string_view::npos &&
                    kDebugEntrance.find('V') != std::string_view::npos,
                "TD_DEBUG_ENTRANCE: 3 to 16 taps of S and V that use both areas");
  // The build's entrance sequence over the two hidden areas.
  static constexpr std::array<DebugTap, kDebugEntrance.size()> kDebugSequence = [] {
    std::array<DebugTap, kDebugEntrance.size()> taps{};
    for (size_t i = 0; i < taps.size(); ++i) taps[i] = kDebugEntrance[i] == 'S' ? DebugTap::Sound : DebugTap::Vibrations;
    return taps;
  }();

  Ref<Shape> soundBkg, musicBkg, vibrationBkg;
  Ref<Label> soundText, musicText, vibrationText;
  glm::vec4 disabledColor{0.33f, 0.36f, 0.42f, 1};
  // The registry's settings and the audio system's mixer unless set.
  PlayerSettingsManager* playerSettingsManager = nullptr;
  AudioMixer* audioMixer = nullptr;
  Ref<Label> buildInfo;
  std::string applicationVersion;  // the platform's, handed down by the menu scene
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
