#pragma once
// Opens a named view on request through the top bar, which guards the switch: nothing happens
// while the view is already up or coming up, and the tournament view stays shut while the mode is
// locked. Bound to scene controls (the main menu's race button).
#include <string>

#include "engine/core/game_object.h"

namespace td {

class ProgressManager;
class TopBarView;

class ShowViewEventSender : public Component {
 public:
  std::string viewCategory;
  std::string viewName;
  std::string eventName;
  ProgressManager* progressManager = nullptr;  // the registry's unless set
  Ref<TopBarView> topBarView;

  void Awake() override;
  void SendEvent();
};

}  // namespace td
