/*
 * Runs one driver slot: it fills the widgets from the betting manager, opens and closes the card,
 * and turns slider moves into a stake. SetPanel must come first, as it stores the manager, the
 * wallet and the expand callback and sets panelSet, without which Update and the slider handler do
 * nothing. Opening the card clears betSet, and the next slider move sets it and tells the view to
 * offer the race. A waiting slot polls the manager in Update and refills itself through
 * SetNewDriver, which the gem button also reaches.
 */
#include "game/modes/bets/driver_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/bets/opponent_driver_selection_view.h"
#include "game/race/opponent.h"
#include "game/shell/palette.h"
#include "game/shell/utils.h"

namespace td {

namespace {

constexpr glm::vec4 kSkillOff = palette::Rgb(0x0D0F12);
// Also serves as the text colour on a lit marker, where the usual light text would sit on a bright
// ground.
constexpr glm::vec4 kMarkerOff = palette::Rgb(0x0D0F12);

void Set(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The subscriptions are collected in listeners, a member of the panel, because the handlers
// capture this.
void DriverPanel::Awake() {
  if (!panelRect) panelRect = Ref<RectTransform>(GetComponent<RectTransform>());
  if (Button* b = expandButton.get()) listeners += b->onClick.Subscribe([this] { DriverDetailsButton(false); });
  if (Button* b = speedUpButton.get()) listeners += b->onClick.Subscribe([this] { SpeedUp(); });
  if (Button* b = stakeDownButton.get()) listeners += b->onClick.Subscribe([this] { StepBet(-1); });
  if (Button* b = stakeUpButton.get()) listeners += b->onClick.Subscribe([this] { StepBet(+1); });
  if (Slider* s = betSlider.get()) listeners += s->onValueChanged.Subscribe([this](float) { OnBettingSliderValueChanged(); });
}

// The manager and wallet are kept as pointers and must outlive the panel's use of them. The slot
// needs an opponent with car data even while it waits, since both are read before isActive is
// looked at. The callback comes by value, so SetNewDriver can pass the panel's own onExpand: the
// copy exists before the member is replaced.
void DriverPanel::SetPanel(BettingManager& manager, Wallet& purse, std::function<void(int)> expand, int slot) {
  bettingManager = &manager;
  wallet = &purse;
  onExpand = std::move(expand);
  panelIndex = slot;
  const BettingPanelData& panelData = manager.GetBettingPanelsData()[static_cast<size_t>(slot)];
  const BettingRaceData& driver = manager.GetOpponentData(slot);
  const Opponent& rival = *driver.opponent;
  const std::shared_ptr<CarData> car = rival.GetCarData();

  Set(carScoreText, std::to_string(car->GetScore()));
  isPanelActive = panelData.isActive;
  if (driverAvailableParent) driverAvailableParent->SetActive(isPanelActive);
  if (driverUnavailableParent) driverUnavailableParent->SetActive(!isPanelActive);
  // A beaten driver takes no bets: the slot opens again with the next one.
  if (Button* expand = expandButton.get()) expand->gameObject()->SetActive(isPanelActive);
  if (DriverPortrait* portrait = avatarImage.get()) portrait->portrait = rival.avatar;
  Set(driverNameText, rival.opponentName);
  // Without a car asset the name falls back to the car's asset key, so the label is still filled.
  const std::string carName = rival.carAsset ? rival.carAsset->carName : car->carAssetKey;
  Set(carNameText, carName);
  Set(extendedCarNameText, carName);
  if (carsManager && carImage) carsManager->SetSpriteOnImage(carImage.get(), *car);
  // A skill of 3 lights marks 0, 1 and 2; a skill of 5 or more lights all five.
  for (size_t i = 0; i < driverSkillImages.size(); ++i)
    if (Shape* mark = driverSkillImages[i].get()) mark->color = static_cast<int>(i) < rival.skill ? palette::good : kSkillOff;
  Set(speedUpCostText, std::to_string(manager.speedUpDriverCost));

  if (Slider* slider = betSlider.get()) {
    // The stake is capped by both cash and driver: 800 cash against a maxBet of 500 gives a slider
    // from 1 to 500, starting at 250. With no cash the upper limit is held at 1, so it never drops
    // below the lower one.
    const int most = std::min(purse.softCurrency->Value(), driver.maxBet);
    slider->wholeNumbers = true;
    slider->minValue = 1;
    slider->maxValue = static_cast<float>(std::max(1, most));
    // A notification here would count as the player's own move on a later refill, ending the hint
    // and offering the race before a stake was chosen.
    slider->SetValueWithoutNotify(static_cast<float>(most / 2));
  }
  Set(betValueText, std::to_string(currentBet()));
  Set(rewardValueText, std::to_string(2 * currentBet()));

  for (size_t i = 0; i < distanceImages.size() && i < 3; ++i) {
    // A race of 500 lights the second marker; a length missing from raceLengths lights none.
    const bool raced = driver.raceLength == raceLengths[i];
    if (Shape* image = distanceImages[i].get()) image->color = raced ? palette::attention : kMarkerOff;
    if (i < distanceTexts.size())
      if (Label* text = distanceTexts[i].get()) text->color = raced ? kMarkerOff : palette::text;
  }
  panelSet = true;
}

int DriverPanel::currentBet() const {
  const Slider* slider = betSlider.get();
  return slider ? static_cast<int>(std::trunc(slider->value())) : 0;
}

void DriverPanel::StepBet(int direction) {
  Slider* slider = betSlider.get();
  if (!slider) return;
  // A range of 1 to 500 gives 499 / 10, rounded to a step of 50. On a short range such as 1 to 5
  // the quotient rounds to 0, so the floor of 1 keeps the buttons working.
  const float step = std::max(1.0f, std::round((slider->maxValue - slider->minValue) / 10));
  // SetValue, unlike the silent setter in SetPanel, lets the slider's listener run, so a button
  // press counts as choosing a stake.
  slider->SetValue(slider->value() + direction * step);
}

void DriverPanel::DriverDetailsButton(bool force) {
  // A size change still running is dropped first, so its completion callback cannot hide the
  // details of a card that has just been reopened.
  sizeTween.Kill();
  if (isExpanded) {
    sliderSequence.Pause();
  } else {
    betSet = false;
    if (driverDetailsParent) driverDetailsParent->SetActive(true);
    // The swaying hint is for newcomers: it plays until racesWon exceeds the threshold, equality
    // included.
    if (bettingManager && bettingManager->wonRacesToDisableSliderEffect >= bettingManager->Data().racesWon) {
      if (!sliderSequence.IsActive()) sliderSequence = GetSliderSequence();
      sliderSequence.Play();
    }
  }
  if (RectTransform* rect = panelRect.get()) {
    // Copied because isExpanded is flipped below, while the tween's callbacks may still need the
    // direction this call started with. Closing takes no time, opening 0.3 seconds.
    const bool collapsing = isExpanded;
    sizeTween = TweenSize(*rect, collapsing ? standardSize : expandedSize, collapsing ? 0.0f : 0.3f)
                    .SetEase(Ease::OutCubic)
                    .OnUpdate([rect] {
                      // The card's height affects where the layout places its neighbours, so the
                      // column is laid out again at every step of the tween.
                      if (GameObject* parent = rect->gameObject()->parent())
                        if (auto* layout = parent->GetComponent<VerticalLayoutGroup>()) layout->RebuildImmediate();
                    })
                    .OnComplete([this, collapsing] {
                      if (collapsing && driverDetailsParent) driverDetailsParent->SetActive(false);
                    });
  }
  if (RectTransform* arrow = expandButtonParent.get()) TweenRotation(*arrow, isExpanded ? 0.0f : 180.0f, 0.3f);
  isExpanded = !isExpanded;
  // Called after the flip because the view's OnExpand reads isExpanded from every panel to decide
  // which slots stay visible.
  if (!force && onExpand) onExpand(panelIndex);
}

// One loop lasts 0.4 + 0.8 + 0.4 + 0.5 = 2.1 seconds; the middle swing covers twice the distance
// in twice the time, so the pace stays even.
Sequence DriverPanel::GetSliderSequence() {
  Sequence s = Tweens::NewSequence();
  if (RectTransform* handle = sliderHandle.get()) {
    s.Append(TweenAnchorPosX(*handle, -25, 0.4f).SetEase(Ease::InOutSine));
    s.Append(TweenAnchorPosX(*handle, 25, 0.8f).SetEase(Ease::InOutSine));
    s.Append(TweenAnchorPosX(*handle, 0, 0.4f).SetEase(Ease::InOutSine));
  }
  s.AppendInterval(0.5f);
  s.SetLoops(-1).SetTarget(this);
  return s;
}

void DriverPanel::OnBettingSliderValueChanged() {
  if (!panelSet) return;
  if (!betSet) {
    sliderSequence.Pause();
    // Pausing can leave the handle anywhere between -25 and 25, so it is put back on its true
    // position.
    if (RectTransform* handle = sliderHandle.get()) handle->anchoredPosition.x = 0;
    betSet = true;
    if (OpponentDriverSelectionView* view = selectDriverView.get()) view->ActivateRace();
  }
  Set(betValueText, std::to_string(currentBet()));
  Set(rewardValueText, std::to_string(2 * currentBet()));
}

void DriverPanel::Update() {
  if (!panelSet || isPanelActive || !bettingManager) return;
  const int seconds = bettingManager->SecondsUntilNewDriver(panelIndex);
  if (seconds <= 0)
    SetNewDriver();
  else
    Set(unlockText, Utils::GetTimeString_MM_SS(seconds));
}

void DriverPanel::SetNewDriver() {
  isPanelActive = true;
  if (!bettingManager || !wallet) return;
  // The manager has to change the slot before SetPanel reads it; SetPanel then also sets
  // isPanelActive again from the manager's data.
  bettingManager->SetNewDriver(panelIndex);
  SetPanel(*bettingManager, *wallet, onExpand, panelIndex);
}

void DriverPanel::SpeedUp() {
  if (!wallet || isPanelActive) return;
  // The gems are spent before the driver is replaced, and a refused payment leaves the slot
  // waiting and falls through to the store.
  if (bettingManager && wallet->TrySpendPremiumCurrency(bettingManager->speedUpDriverCost)) {
    SetNewDriver();
    return;
  }
  StoreOpener::Open(StoreTab::Gems);
}

}  // namespace td
