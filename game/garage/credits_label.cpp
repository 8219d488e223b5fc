/*
 * Keeps a label in step with an observable balance. Awake reads the balance, Start shows it and
 * subscribes, and each later change goes through UpdateValue, which flashes on a drop and runs the
 * count.
 */
#include "game/garage/credits_label.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/utils.h"

namespace td {

void CreditsLabel::Awake() {
  if (!label) label = Ref<Label>(GetComponent<Label>());
  if (currency) currentValue = currency->Value();
}

void CreditsLabel::Start() {
  Show(currentValue);
  if (currency) listening = currency->OnValueChanged.Subscribe([this](const int& v) { UpdateValue(v); });
}

void CreditsLabel::OnDestroy() { listening.Reset(); }

void CreditsLabel::UpdateValue(int newValue) {
  if (newValue < currentValue)
    if (Graphic* glow = decreaseCurrencyParticles.get()) {
      // Restarts the flash from fully clear, so that quick drops each show: up to 0.8 alpha in
      // 0.08 s, then out over 0.3 s.
      Tweens::KillTweensOf(glow);
      glow->color.a = 0;
      TweenFade(*glow, 0.8f, 0.08f).SetUnscaled().OnComplete([glow] { TweenFade(*glow, 0, 0.3f).SetUnscaled(); });
    }
  Show(newValue);
  // The count restarts from whatever is shown now, so two quick changes never jump back.
  count.Kill();
  count = Tweens::Value(currentValue, newValue, kCountSeconds, [this](int v) {
            currentValue = v;
            Show(v);
          })
              .SetTarget(this)
              .SetUnscaled();
}

void CreditsLabel::Show(int value) {
  if (Label* l = label.get()) l->SetText(Utils::FormatAmount(value));
}

}  // namespace td
