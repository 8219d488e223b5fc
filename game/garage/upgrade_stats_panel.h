#pragma once
// The upgrade screen's panel: the selected car with its bars, the next level's prices of the
// selected part in cash and gems, and a preview of that level (score gain, each stat's gain as a
// second bar with "+n", the nitro time gain) beside the car's predicted race times now and with it.
// Buying goes through UpgradesManager::UpgradeCar; the panel refreshes itself from CarPartUpdated.
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_sound.h"
#include "game/garage/selected_car_stats_panel.h"

namespace td {

class CarBaseStatType;
class CarsManager;
class UpgradesManager;
class Wallet;

class UpgradeStatsPanel : public SelectedCarStatsPanel {
 public:
  static constexpr float kDimmedOpacity = 0.3f;
  static constexpr float kSlideSeconds = 0.3f;

  // ---- Scene references (statBars are UpgradableStatSliders) ----
  CarUpgradablePartVariable* upgradablePartVariable = nullptr;
  UpgradesManager* upgradesManager = nullptr;
  Wallet* wallet = nullptr;
  CarsManager* carsManager = nullptr;
  const CarBaseStatType* nitroStatType = nullptr;
  Ref<Label> upgradePrice, gemsUpgradePrice;
  Ref<Shape> upgradeButtonBackground, gemsUpgradebuttonBackground;  // their parents carry the opacity
  Ref<RectTransform> buyUpgradeButtons;  // both buy buttons; slides in and out sideways
  Ref<Button> upgradeButton, gemsUpgradeButton;
  Ref<Label> currentNitro, nitroUpgrade, simulatedCarScore;
  Ref<GameObject> maxLevelParent;
  Ref<Label> maxLevelText;  // "MAX LEVEL", or the hint to pick a part while none is selected
  Ref<Image> carImage;  // the car's picture, until the hangar shows the car itself
  // The predicted times: now, and with the previewed level (hidden without a preview).
  Ref<Label> quarterMileNow, quarterMileNext, halfMileNow, halfMileNext;
  UISoundRef enoughSoftCurrencySound{"General", "enough currency"};
  UISoundRef notEnoughSoftCurrencySound{"General", "not enough currency"};

  // Bound to the buy buttons; the refresh comes from CarPartUpdated.
  void BuyUpgradeForSoftCurrency();
  void BuyUpgradeForGems();

  void UpdateContents() override;
  void OnShowStarted() override;

  // ---- The steps of the screen, open to tests ----
  void OnPartSelected();
  void UpdatePrices();
  void UpdatePreview();
  void HidePreview();
  void ShowBuyButtons();
  void HideBuyButtons(bool instant = false);

 private:
  void OnCarPartUpdated();
  void ShowMaxLevel(bool shown);
  void UpdateNitro();
  void ShowPredictedTimes(CarData* previewed);
  bool PartAtMax() const;
  CarData* Car() const;
  glm::vec2 restingPivot{0, 1};
};

}  // namespace td
