/*
 * Builds the tweens for one bonus line: the bar slides in, its cash pops up and, above a
 * multiplier of one, the factor pops and the cash counts up. ResetBar has to come first, since the
 * tweens name only their end values.
 */
#include "game/modes/result/bonus_cash_bar.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace td {

void BonusCashBar::ResetBar() {
  if (rectTransform) rectTransform->anchoredPosition.x = hiddenX;
  for (Label* label : {multiplierLabel.get(), cashValueLabel.get()})
    if (label) label->GetComponent<RectTransform>()->localScale = glm::vec2(labelStartScale);
}

Sequence BonusCashBar::GetShowBarSequence(int multiplier, int cashForReward) {
  if (multiplierLabel) {
    multiplierLabel->gameObject()->SetActive(multiplier > 1);
    multiplierLabel->SetText(std::to_string(multiplier) + "X");
  }
  // Written while the sequence is built, not when it plays. A multiplier of 0 shows "0" whatever
  // the bonus is worth.
  if (cashValueLabel) cashValueLabel->SetText(multiplier != 0 ? std::to_string(cashForReward) : "0");
  Sequence s = Tweens::NewSequence();
  if (rectTransform) s.Append(TweenAnchorPosX(*rectTransform, 0, 0.2f).SetEase(Ease::OutCubic));
  if (cashValueLabel) s.Append(TweenScale(*cashValueLabel->GetComponent<RectTransform>(), 1, 0.1f));
  if (multiplier > 1 && multiplierLabel) {
    s.Append(TweenScale(*multiplierLabel->GetComponent<RectTransform>(), 1, 0.1f).SetEase(Ease::OutBack));
    s.AppendInterval(0.15f);
    s.Append(GetMultiplierTween(multiplier, cashForReward));
    s.AppendInterval(0.2f);
  }
  return s;
}

// With multiplier 3 and startValue 50 the label counts from 50 to 150.
Tween BonusCashBar::GetMultiplierTween(int multiplier, int startValue) {
  Ref<Label> label = cashValueLabel;
  return Tweens::Value<int>(startValue, multiplier * startValue, 0.2f, [label](int value) {
    if (label) label->SetText(std::to_string(value));
  });
}

}  // namespace td
