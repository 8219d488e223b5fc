/*
 * Keeps a reference to the backdrop that woke last, so static calls reach it without a search, and
 * fades its group between dimmedAlpha and 0.
 */
#include "game/shell/menu_backdrop.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace td {

namespace {
Ref<MenuBackdrop>& Current() {
  static Ref<MenuBackdrop> current;
  return current;
}
}  // namespace

MenuBackdrop* MenuBackdrop::Live() { return Current().get(); }

void MenuBackdrop::Awake() {
  Current() = Ref<MenuBackdrop>(this);
  if (CanvasGroup* g = group.get()) g->alpha = dimmedAlpha;
}

void MenuBackdrop::Clear(bool clear) {
  MenuBackdrop* backdrop = Live();
  CanvasGroup* g = backdrop ? backdrop->group.get() : nullptr;
  // Asking for the state it already has must not restart the fade.
  if (!g || backdrop->cleared == clear) return;
  backdrop->cleared = clear;
  // Ends a fade still running, so two tweens do not pull the same alpha in opposite directions.
  Tweens::KillTweensOf(g);
  TweenFade(*g, clear ? 0.0f : backdrop->dimmedAlpha, backdrop->fadeDuration);
}

}  // namespace td
