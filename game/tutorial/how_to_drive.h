#pragma once
// The how-to-drive demonstration: the popup "Tutorial_HowToDrive" plays a little film of a launch
// and five gear changes on a drawn dial and pedal (a countdown, the finger pressing on "GO!", the
// needle climbing to the green, the finger lifting and pressing again as each gear drops in), on
// real time so it plays while the game is paused. In the race tutorial its button says "LET'S GO!"
// and shows at the end; from the main menu it says "CLOSE" and, with the repeat button, shows from
// the first frame.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace td {

class TutorialComponentSteeringIntroduction : public Component {
 public:
  static constexpr float backToStartTime = 0.25f;
  static constexpr float kNeedleRest = 89.96f;  // degrees: the needle lying at zero
  static constexpr float kNeedleGreen = -21.592f;
  static constexpr float kNeedleDrop = 10;

  Ref<RectTransform> handTransform;
  Ref<RectTransform> circleTransform;
  Ref<RectTransform> gasPedalTransform;
  Ref<RectTransform> arrowTransform;  // the needle
  Ref<RectTransform> gradient;        // the glow behind the gear
  Ref<Label> gearText;
  Ref<Label> speedText;
  Ref<Label> introText;
  Ref<Label> timer;
  Ref<Graphic> gasIcon;
  Ref<GameObject> continueButton;
  Ref<GameObject> repeatButton;
  Ref<Label> rightButtonText;
  bool afterTutorial = false;

  void SetMainMenuMode() { afterTutorial = true; }
  void OnShowStarted() { RestartSequence(); }
  void OnShowFinished();
  // The repeat button: the film from the start.
  void Restart();
  // The demonstration's pedal, pressed.
  void SendFakeButtonEvent();

  void Update() override;
  float elapsed() const { return clock; }
  bool playing() const { return isPlaying; }

  // The popup's template; once at boot.
  static void RegisterPopup();

 private:
  struct Segment {
    float start, duration, from, to;
  };
  struct Cue {
    float at;
    std::function<void()> what;
  };
  void RestartSequence();
  void BuildSequence();
  void Apply(float t);
  // Appends a tween of a channel starting at `start`, from the value the channel has there.
  void Tween(std::vector<Segment>& channel, float start, float duration, float to, float rest);
  static float ValueAt(const std::vector<Segment>& channel, float t, float rest);

  std::vector<Segment> needle, speed, hand, circle, pedal, gas, glow, gearPulse, timerValue;
  std::vector<Cue> cues;
  size_t nextCue = 0;
  float clock = 0;
  float length = 0;
  bool isPlaying = false;
};

}  // namespace td
