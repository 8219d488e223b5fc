#pragma once
// Coins and gems flying to the top bar: a burst of icons at the point where currency was earned,
// scattered a little, then one after another to the balance's icon, which pulses as they land.
// Sits on the top bar; the icons fly on a canvas of their own above the popups. It answers
// CurrencyFlight::Requested, so a payout anywhere in the game only says where it happened.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/icon.h"
#include "engine/ui/rect_transform.h"
#include "game/data/currency.h"

namespace td {

class CurrencyAnimationController : public Component {
 public:
  static constexpr float kIconSize = 64;

  // The flying icons' canvas root (canvas units match every other canvas of the game).
  Ref<RectTransform> flightLayer;
  int initPoolCount = 10;
  std::shared_ptr<const VectorIcon> gemSprite, coinSprite;
  glm::vec4 gemColor{1.0f}, coinColor{1.0f};
  Ref<RectTransform> gemsTransform, coinsTransform;  // the top bar's icons
  std::vector<Ref<GameObject>> pool;
  Tween scaleTween;  // the running pulse of a destination icon

  // When created: fills the pool and listens for payouts.
  void Awake() override;
  void OnDestroy() override;

  // `from` in canvas units.
  void PlayCurrencyAnimation(glm::vec3 from, int count, Currency currency);

 private:
  GameObject* TakeIcon();
  GameObject* NewIcon();
  Routine Fly(glm::vec2 from, int count, Currency currency);
  void Arrive(GameObject* icon, RectTransform* destination);
  Subscription requests;
};

}  // namespace td
