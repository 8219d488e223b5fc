#pragma once
// The menus' top bar ("General"/"TopBar"): level and experience, energy, cash and gems, the menu
// title and the settings button. It guards view switches (one switch at a time, never to a view
// already up) and, each time it finishes showing (the menu scene loaded, also after a race), sends
// the menu message of the last race type and opens "ResultPopup" while a race is marked started.
#include <string>

#include "engine/ui/ui_view.h"
#include "game/shell/view.h"

namespace td {

class CurrencyAnimationController;

class TopBarView : public View {
 public:
  Ref<CurrencyAnimationController> currencyAnimationController;
  // The view it last navigated to.
  Ref<UIView> currentView;

  // Sends eventName and remembers view, unless a switch is in progress or view is already up.
  void GoToView(UIView* view, const std::string& eventName);
  void ShowSettings();

  void OnShowFinished() override;

  // The menu message that returns to the menu of a race type: "ShowBetting", "ShowCareer",
  // "ShowTournament", "ShowRaceMenu" (quick race) or "ShowMainMenu".
  static std::string MenuMessageFor(const std::string& raceType);
};

}  // namespace td
