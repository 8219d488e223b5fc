/*
 * Fades a star back and forth in unscaled time, so slowed or paused game time leaves it running,
 * and opens the store link.
 */
#include "game/menus/rate_me_popup.h"

#include "engine/platform/open_url.h"
#include "engine/ui/ui_tweens.h"

namespace td {

void RateMePopup::Start() {
  if (Graphic* star = starImage.get())
    TweenFade(*star, 0, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
}

void RateMePopup::RateUsButton() { Platform::OpenURL(kStoreLink); }

}  // namespace td
