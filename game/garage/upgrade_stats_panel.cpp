/*
 * Drives the upgrade panel: while shown it listens to the part selection and to CarPartUpdated,
 * and both events recompute labels, buttons and preview from the current car and part. The preview
 * comes from a throwaway copy of the car with the chosen part one level higher, whose score, stats
 * and times are set against the real car's. Buying just forwards to UpgradesManager::UpgradeCar,
 * and the screen changes once CarPartUpdated arrives. The buy buttons and the max-level plate take
 * turns, with PartAtMax deciding between them.
 */
#include "game/garage/upgrade_stats_panel.h"

#include <cstdio>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_asset.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/cars_manager.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_stat_bar.h"
#include "game/garage/predicted_times.h"
#include "game/race/parameters_helper.h"

namespace td {

namespace {

// Puts the prefix, two decimals and the unit together, so 0.25 with "+" gives "+0.25 s". A text
// too long for the buffer is cut by snprintf, not written past its end.
std::string TwoDecimals(float value, const char* prefix = "") {
  char text[32];
  std::snprintf(text, sizeof text, "%s%.2f s", prefix, static_cast<double>(value));
  return text;
}

// The alpha goes on a CanvasGroup of the background's parent, added at first use, so the caption,
// icon and price fade along with the shape. Without a background or a parent it does nothing.
void SetOpacity(Shape* background, float alpha) {
  if (!background || !background->gameObject()->parent()) return;
  GameObject* parent = background->gameObject()->parent();
  CanvasGroup* group = parent->GetComponent<CanvasGroup>();
  if (!group) group = parent->AddComponent<CanvasGroup>();
  group->alpha = alpha;
}

// The car with the selected part one level up: a fresh car of the same asset carrying copies of
// the real car's levels, so the real records and their callbacks stay untouched.
std::unique_ptr<CarData> SimulatedCar(const CarData& car, const CarUpgradablePart& part) {
  auto simulated = std::make_unique<CarData>(*car.CarAsset);
  // Records the new car may have been built with are dropped, so the list holds just the copies
  // pushed below.
  simulated->upgrades.clear();
  for (const UpgradeData& u : car.upgrades) {
    UpgradeData copy;
    copy.isUnlocked = u.isUnlocked;
    copy.upgradeKey = u.upgradeKey;
    copy.upgradeLevel = u.upgradeLevel;
    simulated->upgrades.push_back(std::move(copy));
  }
  for (UpgradeData& u : simulated->upgrades)
    if (u.upgradeKey == part.name) {
      // Level 3 of 5 becomes 4, while 5 of 5 stays 5 and the copy then has the same levels as the
      // real car.
      if (u.upgradeLevel < part.maxUpgradeLevel) ++u.upgradeLevel;
      break;
    }
  return simulated;
}

}  // namespace

// A car without an asset counts as no car, so callers need a single null check before code such as
// SimulatedCar dereferences CarAsset.
CarData* UpgradeStatsPanel::Car() const {
  CarData* car = selectedCar ? selectedCar->Value().get() : nullptr;
  return car && car->CarAsset ? car : nullptr;
}

// Also true with no car or no part, which sends OnPartSelected down the branch that hides the
// prices and the preview.
bool UpgradeStatsPanel::PartAtMax() const {
  CarData* car = Car();
  const CarUpgradablePart* part = upgradablePartVariable ? upgradablePartVariable->Value() : nullptr;
  return !car || !part || part->IsMaxLevel(car->GetUpgradeData(*part));
}

void UpgradeStatsPanel::OnShowStarted() {
  SelectedCarStatsPanel::OnShowStarted();
  if (upgradablePartVariable)
    whileShown += upgradablePartVariable->OnValueChanged.Subscribe([this](const CarUpgradablePart* const&) { OnPartSelected(); });
  // Instant, so the screen opens on the plate at once and a slide left from an earlier showing is
  // cancelled.
  HideBuyButtons(true);
  if (upgradesManager) whileShown += upgradesManager->CarPartUpdated.Subscribe([this] { OnCarPartUpdated(); });
  HidePreview();
  ShowMaxLevel(true);
  UpdateNitro();
}

void UpgradeStatsPanel::ShowMaxLevel(bool shown) {
  // With no car there are no parts to pick: the screen's hint says where to get one.
  if (GameObject* max = maxLevelParent.get()) max->SetActive(shown && Car());
  // PartAtMax does not tell a finished part from no part at all, so the plate's text makes the
  // difference here.
  const bool partSelected = upgradablePartVariable && upgradablePartVariable->Value();
  if (Label* l = maxLevelText.get()) l->text = partSelected ? "MAX LEVEL" : "SELECT A PART";
}

void UpgradeStatsPanel::UpdateContents() {
  SelectedCarStatsPanel::UpdateContents();
  CarData* car = Car();
  if (car && carsManager)
    if (Image* image = carImage.get()) carsManager->SetSpriteOnImage(image, *car);
  if (Image* image = carImage.get()) image->gameObject()->SetActive(car != nullptr);
  // This hides the next-level times, so a caller that wants them has to run UpdatePreview
  // afterwards.
  ShowPredictedTimes(nullptr);
}

void UpgradeStatsPanel::OnPartSelected() {
  if (!PartAtMax()) {
    UpdatePrices();
    ShowBuyButtons();
    UpdatePreview();
    ShowMaxLevel(false);
  } else {
    ShowMaxLevel(true);
    HideBuyButtons();
    HidePreview();
  }
}

void UpgradeStatsPanel::UpdatePrices() {
  CarData* car = Car();
  const CarUpgradablePart* part = upgradablePartVariable ? upgradablePartVariable->Value() : nullptr;
  if (!car || !part || !upgradesManager || !wallet) return;
  const int price = upgradesManager->GetPriceOfUpgrade(*part, *car);
  // Kept as a fraction for the comparison below: a price of 150 with a conversion of 100 is 1.5,
  // which 1 gem does not cover and 2 gems do.
  const float gemPrice = static_cast<float>(price) / upgradesManager->softCurrencyToGemsConversion;
  if (Label* l = upgradePrice.get()) l->text = std::to_string(price);
  if (Label* l = gemsUpgradePrice.get()) l->text = std::to_string(upgradesManager->GetGemPriceOfUpgrade(price));

  // A balance equal to the price is enough. Being short changes just the opacity and the click
  // sound: the button is not disabled, and a click still goes on to UpgradeCar.
  const bool cashShort = wallet->GetCurrencyVariable(Currency::Soft).Value() < price;
  SetOpacity(upgradeButtonBackground.get(), cashShort ? kDimmedOpacity : 1.0f);
  if (Button* b = upgradeButton.get())
    b->clickSoundName = cashShort ? notEnoughSoftCurrencySound.name : enoughSoftCurrencySound.name;
  const bool gemsEnough = gemPrice <= static_cast<float>(wallet->GetCurrencyVariable(Currency::Premium).Value());
  SetOpacity(gemsUpgradebuttonBackground.get(), gemsEnough ? 1.0f : kDimmedOpacity);
  if (Button* b = gemsUpgradeButton.get())
    b->clickSoundName = gemsEnough ? enoughSoftCurrencySound.name : notEnoughSoftCurrencySound.name;
}

void UpgradeStatsPanel::UpdatePreview() {
  CarData* car = Car();
  const CarUpgradablePart* part = upgradablePartVariable ? upgradablePartVariable->Value() : nullptr;
  if (!car || !part) return;
  // The copy is destroyed when this method returns, so nothing called with it here may hold on to
  // it.
  const std::unique_ptr<CarData> simulated = SimulatedCar(*car, *part);
  const int gain = simulated->GetScore() - car->GetScore();
  if (Label* l = simulatedCarScore.get()) {
    // Shown for a rise alone, so a "+0" or "+-3" written to the label stays out of sight.
    l->gameObject()->SetActive(gain > 0);
    l->text = "+" + std::to_string(gain);
  }
  for (const Ref<CarStatBar>& bar : statBars)
    if (auto* slider = dynamic_cast<UpgradableStatSlider*>(bar.get())) slider->ShowSimulatedValue(*simulated);
  if (Label* l = nitroUpgrade.get()) {
    const int now = nitroStatType ? nitroStatType->GetStatValue(*car) : 0;
    const int next = nitroStatType ? nitroStatType->GetStatValue(*simulated) : 0;
    l->gameObject()->SetActive(next > now);
    // Both values are converted to time before subtracting, since the label shows seconds and not
    // stat points: 2.35 against 2.10 reads "+0.25 s".
    l->text = TwoDecimals(ParametersHelper::GetNitro(next) - ParametersHelper::GetNitro(now), "+");
  }
  ShowPredictedTimes(simulated.get());
}

void UpgradeStatsPanel::HidePreview() {
  for (const Ref<CarStatBar>& bar : statBars)
    if (auto* slider = dynamic_cast<UpgradableStatSlider*>(bar.get())) slider->HidePreview();
  if (Label* l = simulatedCarScore.get()) l->gameObject()->SetActive(false);
  if (Label* l = nitroUpgrade.get()) l->gameObject()->SetActive(false);
  ShowPredictedTimes(nullptr);
}

void UpgradeStatsPanel::UpdateNitro() {
  CarData* car = Car();
  if (Label* l = currentNitro.get())
    l->text = car && nitroStatType ? TwoDecimals(ParametersHelper::GetNitro(nitroStatType->GetStatValue(*car))) : "--";
}

// Fills the current times from the real car in either case; a null previewed car hides the two
// next-level labels.
void UpgradeStatsPanel::ShowPredictedTimes(CarData* previewed) {
  CarData* car = Car();
  // A time of zero or less counts as no prediction and becomes "--".
  const auto text = [](float seconds) { return seconds > 0 ? TwoDecimals(seconds) : std::string("--"); };
  const PredictedTimes now = car ? PredictedTimesService::Instance().Predict(*car) : PredictedTimes{};
  if (Label* l = quarterMileNow.get()) l->text = text(now.quarterMile);
  if (Label* l = halfMileNow.get()) l->text = text(now.halfMile);
  const PredictedTimes next = previewed ? PredictedTimesService::Instance().Predict(*previewed) : PredictedTimes{};
  for (auto [label, seconds] : {std::pair{quarterMileNext.get(), next.quarterMile}, std::pair{halfMileNext.get(), next.halfMile}})
    if (label) {
      label->gameObject()->SetActive(previewed != nullptr);
      label->text = text(seconds);
    }
}

void UpgradeStatsPanel::OnCarPartUpdated() {
  // The order matters: UpdateContents hides the next-level times, and UpdatePreview brings them
  // back for the level that now follows.
  UpdateContents();
  UpdatePrices();
  UpdatePreview();
  // The last level bought takes the buy buttons away at once, so no tap lands on them.
  if (PartAtMax()) {
    HideBuyButtons(true);
    HidePreview();
    ShowMaxLevel(true);
  } else {
    ShowMaxLevel(false);
  }
  UpdateNitro();
}

void UpgradeStatsPanel::BuyUpgradeForSoftCurrency() {
  CarData* car = Car();
  const CarUpgradablePart* part = upgradablePartVariable ? upgradablePartVariable->Value() : nullptr;
  // The last argument picks the currency, false for cash and true for gems. Whether the player can
  // pay is not checked here.
  if (car && part && upgradesManager) upgradesManager->UpgradeCar(*car, *part, false);
}

void UpgradeStatsPanel::BuyUpgradeForGems() {
  CarData* car = Car();
  const CarUpgradablePart* part = upgradablePartVariable ? upgradablePartVariable->Value() : nullptr;
  if (car && part && upgradesManager) upgradesManager->UpgradeCar(*car, *part, true);
}

void UpgradeStatsPanel::ShowBuyButtons() {
  RectTransform* panel = buyUpgradeButtons.get();
  if (!panel) return;
  // A hide still running has to stop first, or its completion would switch the panel off just
  // after it was shown.
  Tweens::KillTweensOf(panel);
  const bool wasOn = panel->gameObject()->activeSelf();
  panel->gameObject()->SetActive(true);
  // With the panel anchored at the left edge of its area, pivot 1 puts it a full width to the
  // left, out of view. A panel that is already on keeps its current pivot, so going from one part
  // to another makes no jump.
  if (!wasOn) panel->pivot.x = 1;
  TweenPivotX(*panel, restingPivot.x, kSlideSeconds).SetEase(Ease::OutCubic).SetUnscaled();
}

void UpgradeStatsPanel::HideBuyButtons(bool instant) {
  RectTransform* panel = buyUpgradeButtons.get();
  if (!panel) return;
  Tweens::KillTweensOf(panel);
  // Runs when the slide ends, by which time the panel may be gone: it holds a Ref that it checks
  // and a copy of the resting pivot, and does not touch this.
  const auto off = [p = Ref<RectTransform>(panel), resting = restingPivot] {
    if (RectTransform* rt = p.get()) {
      rt->gameObject()->SetActive(false);
      rt->pivot = resting;
    }
  };
  // A panel that is already off needs no slide, so it just gets its resting pivot back.
  if (instant || !panel->gameObject()->activeSelf()) {
    off();
    return;
  }
  TweenPivotX(*panel, 1, kSlideSeconds).SetEase(Ease::OutCubic).SetUnscaled().OnComplete(off);
}

}  // namespace td
