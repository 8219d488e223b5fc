#pragma once
// A radio button: the buttons that share onSelectedEventKey form one group (tabs, part, paint and
// car-class selectors). Clicking an unselected member sends the group's message, which deselects
// the selected members that are active in the scene, and then selects the clicked one; clicking the
// selected member sends onConfirmedEventKey instead (when set).
#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/messages.h"

namespace td {

class ToggleButton : public Component {
 public:
  std::string onSelectedEventKey;
  std::string onConfirmedEventKey;
  Ref<Button> button;
  bool isSelected = false;

  // Bound to the button's click.
  virtual void OnClick();
  virtual void OnSelected() = 0;
  virtual void OnDeselected() = 0;
  // When created: takes the button on the same object and listens to every game-event message.
  void Awake() override;
  // When destroyed: stops listening.
  void OnDestroy() override;

  // Without a message, for subclasses and the views that own the group.
  void Select();
  void Deselect();

 private:
  void OnMessage(const UIMessage& m);
  Subscription clickSub;
  Subscription messageSub;
};

}  // namespace td
