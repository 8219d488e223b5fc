/*
 * Keeps one part's button in step with its upgrade record and its toggle group. ShowUpgrade binds
 * the record, whose callback later redraws the pips and punches the icon. A click selects only an
 * unlocked part, and selecting writes that part to the shared variable.
 */
#include "game/garage/upgrade_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/upgrade_data.h"

namespace td {

void UpgradeButton::Awake() {
  ToggleButton::Awake();
  // Until this is set, TweenLook leaves the button's scale and size alone.
  rectTransform = Ref<RectTransform>(GetComponent<RectTransform>());
}

void UpgradeButton::ShowUpgrade(UpgradeData& record) {
  DeselectButton();
  upgradeData = &record;
  // The record outlives this screen; the next ShowUpgrade replaces the callback.
  record.UpgradedCallback = [self = Ref<UpgradeButton>(this)] {
    if (UpgradeButton* b = self.get()) b->OnUpgradeLevelChanged();
  };
  if (GameObject* lock = padlock.get()) lock->SetActive(!record.isUnlocked);
  UpdateUpgradeLevel(record.upgradeLevel);
}

void UpgradeButton::UpdateUpgradeLevel(int level) {
  // Pip i counts levels from 0: at level 2 pips 0 and 1 are lit, at level 0 none.
  for (size_t i = 0; i < progressImages.size(); ++i)
    if (Shape* pip = progressImages[i].get()) pip->color = static_cast<int>(i) < level ? reachedPipColor : openPipColor;
}

void UpgradeButton::OnUpgradeLevelChanged() {
  if (upgradeData) UpdateUpgradeLevel(upgradeData->upgradeLevel);
  if (Icon* i = icon.get()) {
    RectTransform& rt = *i->GetComponent<RectTransform>();
    Tweens::KillTweensOf(&rt, true);
    Tweens::Punch([&rt] { return rt.localScale; }, [&rt](glm::vec2 s) { rt.localScale = s; }, glm::vec2(0.3f), 0.3f, 0,
                  1)
        .SetTarget(&rt)
        .SetUnscaled();
  }
}

void UpgradeButton::OnClick() {
  if (upgradeData && upgradeData->isUnlocked) {
    ToggleButton::OnClick();
    return;
  }
  // A locked part: the selected one lets go, the padlock shakes, and no part stays selected.
  if (!onSelectedEventKey.empty()) Messages::SendGameEvent(onSelectedEventKey);
  if (GameObject* lock = padlock.get()) {
    RectTransform& rt = *RectTransform::Of(lock);
    Tweens::KillTweensOf(&rt, true);
    Tweens::Punch([&rt] { return rt.localRotation; }, [&rt](float r) { rt.localRotation = r; }, 15.0f, 0.5f, 10, 1)
        .SetTarget(&rt)
        .SetUnscaled();
  }
  // Needed here because OnDeselected does not clear the shared part.
  if (selectedPart) selectedPart->SetValue(nullptr);
}

void UpgradeButton::TweenLook(float scale, glm::vec4 backgroundColor, glm::vec2 size, glm::vec4 iconColor) {
  if (RectTransform* rt = rectTransform.get()) {
    // Stops both earlier tweens before either new one starts: scale and size share this target, so
    // a stop between them would end the new scale tween too.
    Tweens::KillTweensOf(rt);
    TweenScale(*rt, scale, kSelectSeconds).SetEase(Ease::OutCubic).SetUnscaled();
    TweenSize(*rt, size, kSelectSeconds).SetEase(Ease::OutCubic).SetUnscaled();
  }
  if (Shape* bg = background.get()) {
    Tweens::KillTweensOf(bg);
    TweenColor(*bg, backgroundColor, kSelectSeconds).SetUnscaled();
  }
  if (Icon* i = icon.get()) {
    Tweens::KillTweensOf(i);
    TweenColor(*i, iconColor, kSelectSeconds).SetUnscaled();
  }
}

void UpgradeButton::OnSelected() {
  // The selected button is shut, so another tap cannot act on it; OnDeselected opens it again.
  if (Button* b = button.get()) b->interactable = false;
  if (selectedPart) selectedPart->SetValue(carUpgradablePart);
  TweenLook(1.1f, selectedColor, kSelectedSize, {0, 0, 0, 1});
  if (GameObject* name = nameLabel.get()) name->SetActive(true);
}

// Leaves the shared part as it is, so when the selection moves to another button, the order of the
// two calls cannot wipe the new choice.
void UpgradeButton::OnDeselected() {
  if (Button* b = button.get()) b->interactable = true;
  TweenLook(1.0f, deselectedColor, kDeselectedSize, {1, 1, 1, 1});
  if (GameObject* name = nameLabel.get()) name->SetActive(false);
}

}  // namespace td
