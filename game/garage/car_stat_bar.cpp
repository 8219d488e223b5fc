/*
 * Shows a car's stat as digits and a bar, and previews an upgrade against it. UpdateValue stores
 * the value in currentValue and animates; ShowSimulatedValue measures the gain from that stored
 * number, so UpdateValue has to come first. InstantSetValue leaves it alone.
 */
#include "game/garage/car_stat_bar.h"

#include "engine/tween/tweens.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_data.h"

namespace td {

void CarStatBar::Awake() {
  if (!valueBar) valueBar = Ref<ProgressBar>(GetComponent<ProgressBar>());
  if (Label* name = statName.get(); name && statType) name->text = statType->name;
  if (ProgressBar* bar = valueBar.get()) {
    bar->minValue = 0;
    bar->maxValue = kMaxValue;
  }
}

void CarStatBar::AnimateBar(ProgressBar& bar, float value) {
  // An earlier animation would go on writing to the same bar, so it is ended first; the new one
  // starts from wherever the bar stands.
  Tweens::KillTweensOf(&bar);
  Tweens::To([&bar] { return bar.value(); }, [&bar](float v) { bar.SetValue(v); }, value, kAnimationSeconds)
      .SetTarget(&bar)
      .SetEase(Ease::OutCubic)
      .SetUnscaled();
}

void CarStatBar::UpdateValue(CarData& car) {
  if (!statType) return;
  currentValue = statType->GetStatValue(car);
  if (Label* text = valueText.get()) text->text = std::to_string(currentValue);
  if (ProgressBar* bar = valueBar.get()) AnimateBar(*bar, static_cast<float>(currentValue));
}

void CarStatBar::InstantSetValue(CarData& car) {
  if (!statType) return;
  const int value = statType->GetStatValue(car);
  if (Label* text = valueText.get()) text->text = std::to_string(value);
  if (ProgressBar* bar = valueBar.get()) {
    // A running animation would overwrite the value set on the next line.
    Tweens::KillTweensOf(bar);
    bar->SetValue(static_cast<float>(value));
  }
}

void UpgradableStatSlider::Awake() {
  CarStatBar::Awake();
  if (ProgressBar* bar = upgradeValueBar.get()) {
    bar->minValue = 0;
    bar->maxValue = kMaxValue;
  }
}

namespace {
// The preview bar's track is the track of both bars; only its fill comes and goes.
void ShowPreviewFill(const Ref<ProgressBar>& bar, bool shown) {
  if (ProgressBar* b = bar.get())
    if (RectTransform* fill = b->fillRect.get()) fill->gameObject()->SetActive(shown);
}
}  // namespace

void UpgradableStatSlider::HidePreview() {
  ShowPreviewFill(upgradeValueBar, false);
  if (Label* label = simulatedUpgradeValue.get()) label->text.clear();
}

void UpgradableStatSlider::ShowSimulatedValue(CarData& simulatedCar) {
  if (!statType) return;
  const int value = statType->GetStatValue(simulatedCar);
  // With 420 stored, a preview of 455 shows "+35" in the positive colour and one of 400 shows
  // "-20", whose minus comes from to_string.
  if (value == currentValue) {
    HidePreview();
  } else {
    ShowPreviewFill(upgradeValueBar, true);
    if (Label* label = simulatedUpgradeValue.get()) {
      const int gain = value - currentValue;
      label->color = gain > 0 ? positiveValueColor : negativeValueColor;
      label->text = (gain > 0 ? "+" : "") + std::to_string(gain);
    }
  }
  // Runs for an unchanged value too, so the hidden fill moves to the current value and a later
  // preview grows from there.
  if (ProgressBar* bar = upgradeValueBar.get()) AnimateBar(*bar, static_cast<float>(value));
}

}  // namespace td
