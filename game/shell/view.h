#pragma once
// The base of every menu view and HUD widget: turns the UI framework view's four notifications into
// four overridable handlers. The framework view is the UIView on the same object unless set before
// the component is created.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_view.h"

namespace td {

class View : public Component {
 public:
  Ref<UIView> frameworkView;

  virtual void OnShowStarted() {}
  virtual void OnShowFinished() {}
  virtual void OnHideStarted() {}
  virtual void OnHideFinished() {}

  // When created: finds the framework view and listens to its notifications.
  void Awake() override;
  // When destroyed: stops listening. Subclasses that override it call it too.
  void OnDestroy() override;

  void Hide();

 private:
  Subscriptions listeners;
};

}  // namespace td
