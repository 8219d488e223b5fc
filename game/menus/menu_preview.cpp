/*
 * Waits until the menus have settled, then shows the one popup that moment names. Update adds up
 * unscaled time, so the wait also passes while the game's time scale is 0.
 */
#include "game/menus/menu_preview.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/menus/new_mode_announcement.h"
#include "game/modes/popup_utils.h"

namespace td {

void MenuPreview::Update() {
  // The menus slide in over their first half second.
  waited += Time::unscaledDeltaTime();
  if (shown || waited < 0.6f) return;
  // Set before the name is looked at, so an unknown moment warns once and not on every frame.
  shown = true;
  if (moment == "announcement") {
    if (ShowPopupWhenNewModeUnlocked* a = announcement.get()) {
      a->OnNewModeUnlocked("BET RACE");
      a->ShowPopup();
    }
  } else if (moment == "end-career") {
    PopupUtils::ShowEndCareerPopup();
  } else if (moment == "circle") {
    if (UIPopup* p = PopupUtils::GetCirclePopup(PopupCharacter::Parker(),
                                                "Hold the gas, then let go in the green zone of the rev counter "
                                                "for a <b>Perfect Shift</b>!"))
      p->Show();
  } else if (moment == "no-gems" || moment == "no-cash") {
    // Only two names reach this line, so whatever is not "no-gems" is "no-cash" and takes the soft
    // currency.
    PopupUtils::ShowNoCurrencyPopup(moment == "no-gems" ? Currency::Premium : Currency::Soft);
  } else {
    Log::Warning("--menu-preview: no moment " + moment + " (" + kMenuPreviewMoments + ")");
  }
}

}  // namespace td
