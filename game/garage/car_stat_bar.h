#pragma once
// One stat of a car as a bar on a scale of 0 to 1000 points, with the stat's name and value. The
// upgrade screen's bars (UpgradableStatSlider) also preview a level not yet bought: a second bar to
// the value the stat would have, and its gain as "+n".
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace td {

class CarBaseStatType;
class CarData;

class CarStatBar : public Component {
 public:
  static constexpr float kMaxValue = 1000;
  static constexpr float kAnimationSeconds = 0.4f;

  // ---- Scene references ----
  const CarBaseStatType* statType = nullptr;
  Ref<Label> statName;
  Ref<ProgressBar> valueBar;  // this object's own bar unless set
  Ref<Label> valueText;       // the value in digits, beside the bar

  int currentValue = 0;  // the value last shown by UpdateValue

  // The car's value of the stat; the bar grows or shrinks to it.
  virtual void UpdateValue(CarData& car);
  // The same at once, without touching currentValue (the market's cards, bound while scrolling).
  void InstantSetValue(CarData& car);

  void Awake() override;

 protected:
  static void AnimateBar(ProgressBar& bar, float value);
};

class UpgradableStatSlider : public CarStatBar {
 public:
  Ref<ProgressBar> upgradeValueBar;       // the value after the previewed level, behind the bar;
                                          // its track is the track of both
  Ref<Label> simulatedUpgradeValue;       // the gain, "+12"
  glm::vec4 positiveValueColor{0.24f, 0.86f, 0.52f, 1};
  glm::vec4 negativeValueColor{1.0f, 0.3f, 0.31f, 1};

  // The stat of the previewed car against currentValue.
  void ShowSimulatedValue(CarData& simulatedCar);
  void HidePreview();

  void Awake() override;
};

}  // namespace td
