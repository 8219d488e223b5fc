#pragma once
// One driver slot of the bet view. Collapsed it shows the driver, their car and its score, or,
// while the slot waits for its next driver, the countdown and the gem button that brings one at
// once. Expanded it shows the car, the strip's length among the three, and the stake slider with
// what a win pays; the "-" and "+" buttons move the stake by keyboard and gamepad too. Built by
// BuildBettingView, filled by OpponentDriverSelectionView.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/slider.h"
#include "game/modes/driver_portrait.h"

namespace td {

class BettingManager;
class CarsManager;
class OpponentDriverSelectionView;
struct BettingPanelData;
class Wallet;

class DriverPanel : public Component {
 public:
  // ---- Scene references ----
  Ref<RectTransform> panelRect;
  Ref<DriverPortrait> avatarImage;
  Ref<Image> carImage;
  CarsManager* carsManager = nullptr;
  Ref<Label> driverNameText, carScoreText, carNameText, extendedCarNameText;
  std::vector<Ref<Shape>> driverSkillImages;
  Ref<RectTransform> expandButtonParent;  // the arrow, turned over while expanded
  Ref<Button> expandButton;
  Ref<GameObject> driverDetailsParent, driverAvailableParent, driverUnavailableParent;
  Ref<Label> betValueText, rewardValueText;
  Ref<Slider> betSlider;
  Ref<Button> stakeDownButton, stakeUpButton;
  std::vector<Ref<Shape>> distanceImages;
  std::vector<Ref<Label>> distanceTexts;
  Ref<Label> unlockText;   // the countdown
  Ref<Label> speedUpCostText;
  Ref<Button> speedUpButton;
  Ref<RectTransform> sliderHandle;
  Ref<OpponentDriverSelectionView> selectDriverView;

  glm::vec2 expandedSize{1076, 450};
  glm::vec2 standardSize{1076, 115};
  int raceLengths[3] = {250, 500, 1000};  // what the three length markers stand for

  // ---- Run-time ----
  bool isExpanded = false;
  int panelIndex = 0;
  bool isPanelActive = true;
  bool panelSet = false;  // filled at least once
  bool betSet = false;    // the stake was moved since the panel expanded

  void SetPanel(BettingManager& manager, Wallet& wallet, std::function<void(int)> onExpand, int panelIndex);
  // The arrow's handler; force leaves the view uninformed.
  void DriverDetailsButton(bool force);
  void OnBettingSliderValueChanged();
  // The gem button: the next driver at once, or the store when the gems are short.
  void SpeedUp();
  void SetNewDriver();
  Sequence GetSliderSequence();
  // The slider's value, truncated.
  int currentBet() const;
  // Moves the stake by a tenth of the slider's range (the "-" and "+" buttons).
  void StepBet(int direction);
  bool HintPlaying() const { return sliderSequence.IsPlaying(); }

  // When created: listens to its buttons and its slider.
  void Awake() override;
  // Every frame: a waiting slot counts down and takes its next driver when the wait is over.
  void Update() override;

 private:
  BettingManager* bettingManager = nullptr;
  Wallet* wallet = nullptr;
  std::function<void(int)> onExpand;
  Tween sizeTween;
  Sequence sliderSequence;
  Subscriptions listeners;
};

}  // namespace td
