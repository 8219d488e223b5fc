#pragma once
// A balance label: shows one of the wallet's observable balances and, when it changes, counts from
// the number shown to the new one over 0.2 s. A drop flashes the decrease effect (a red glow behind
// the pill) when there is one; a rise plays none.
#include <memory>

#include "engine/core/observable.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace td {

class CreditsLabel : public Component {
 public:
  static constexpr float kCountSeconds = 0.2f;

  std::shared_ptr<IntVariable> currency;  // the wallet's balance asset
  Ref<Graphic> decreaseCurrencyParticles;  // optional
  Ref<Label> label;                         // the label on the same object unless set
  int currentValue = 0;                     // the number shown

  // When created: takes the label and the balance now.
  void Awake() override;
  // Once, before the first frame: shows it and starts listening.
  void Start() override;
  void OnDestroy() override;

  void UpdateValue(int newValue);

 private:
  void Show(int value);
  Subscription listening;
  Tween count;
};

}  // namespace td
