/*
 * Plays bursts of pooled currency icons. A request starts the Fly routine, which takes icons from
 * the pool, scatters them, and sends them off one by one; Arrive pulses the balance and returns
 * each icon by switching it off. Being inactive is what marks an icon as free. Waits and tweens
 * use unscaled time, so a changed time scale doesn't affect them.
 */
#include "game/garage/currency_animation_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/currency_flight.h"

namespace td {

void CurrencyAnimationController::Awake() {
  for (int i = 0; i < initPoolCount; ++i) NewIcon();
  requests = CurrencyFlight::Requested.Subscribe(
      [this](glm::vec3 from, int count, Currency currency) { PlayCurrencyAnimation(from, count, currency); });
}

void CurrencyAnimationController::OnDestroy() { requests.Reset(); }

GameObject* CurrencyAnimationController::NewIcon() {
  GameObject* parent = flightLayer ? flightLayer->gameObject() : gameObject();
  RectTransform* rt = ui::CreateNode(parent, "FlyingCurrency", glm::vec2(kIconSize));
  // Both anchors sit at the parent's corner, so anchoredPosition counts from there and can take
  // canvas positions.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->gameObject()->AddComponent<Icon>();
  rt->gameObject()->SetActive(false);
  pool.emplace_back(rt->gameObject());
  return rt->gameObject();
}

GameObject* CurrencyAnimationController::TakeIcon() {
  for (const Ref<GameObject>& icon : pool)
    if (icon && !icon->activeInHierarchy()) return icon.get();
  // The pool has no upper limit: when every icon is in flight, a new one is made and kept.
  return NewIcon();
}

void CurrencyAnimationController::PlayCurrencyAnimation(glm::vec3 from, int count, Currency currency) {
  if (count <= 0 || !gameObject()->activeInHierarchy()) return;
  StartRoutine(Fly(glm::vec2(from), count, currency));
}

Routine CurrencyAnimationController::Fly(glm::vec2 from, int count, Currency currency) {
  const bool gems = currency == Currency::Premium;
  RectTransform* destination = (gems ? gemsTransform : coinsTransform).get();
  std::vector<Ref<GameObject>> flying;
  for (int i = 0; i < count; ++i) {
    GameObject* icon = TakeIcon();
    Icon* look = icon->GetComponent<Icon>();
    look->icon = gems ? gemSprite : coinSprite;
    look->color = gems ? gemColor : coinColor;
    RectTransform* rt = icon->GetComponent<RectTransform>();
    rt->anchoredPosition = from;
    rt->localScale = glm::vec2(1.0f);
    // Must happen before the next TakeIcon, which would otherwise hand out the same icon again.
    icon->SetActive(true);
    const glm::vec2 scatter(Random::Range(-25, 25), Random::Range(-25, 25));
    TweenAnchorPos(*rt, from + scatter, 0.1f).SetUnscaled();
    flying.emplace_back(icon);
  }
  // Longer than the 0.1 s scatter, so that move is over before the flight starts. With five icons
  // the last leaves at about 0.4 s and lands at 0.7 s.
  co_await WaitForSecondsRealtime(0.2f);
  for (const Ref<GameObject>& icon : flying) {
    // Icons can be destroyed during the waits, hence the Refs and this check.
    if (!icon) continue;
    RectTransform* rt = icon->GetComponent<RectTransform>();
    // Without a destination the icon stays where it is for the 0.3 s and is then put away without
    // a pulse.
    const glm::vec2 to = destination ? destination->canvasPosition() : rt->anchoredPosition;
    Ref<GameObject> arriving = icon;
    Ref<RectTransform> target(destination);
    TweenAnchorPos(*rt, to, 0.3f).SetEase(Ease::Linear).SetUnscaled().OnComplete([this, arriving, target] {
      if (arriving) Arrive(arriving.get(), target.get());
    });
    co_await WaitForSecondsRealtime(0.05f);
  }
}

void CurrencyAnimationController::Arrive(GameObject* icon, RectTransform* destination) {
  for (const Ref<RectTransform>& balance : {gemsTransform, coinsTransform})
    if (balance) balance->localScale = glm::vec2(1.0f);
  // A landing during a running pulse starts no second one; two yoyo loops take the scale to 1.2
  // and back.
  if (!scaleTween.IsActive() && destination)
    scaleTween = TweenScale(*destination, 1.2f, 0.05f).SetLoops(2, LoopType::Yoyo).SetUnscaled();
  icon->SetActive(false);
}

}  // namespace td
