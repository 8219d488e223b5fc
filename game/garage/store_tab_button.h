#pragma once
// One tab of the store: a toggle button of the store's tab group whose page (`content`) fades in
// and takes input while it is selected, and fades out and switches off when another tab is chosen.
// The button's own look follows the animator's "Time" (0 deselected, 1 selected) over a third of a
// second. MainStoreView owns the tabs and clicks one when the store shows.
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/shell/toggle_button.h"

namespace td {

class StoreTabButton : public ToggleButton {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  // Sets a float parameter of the button's look (wired when the button is built).
  std::function<void(const std::string& parameter, float value)> animator;
  Ref<CanvasGroup> content;  // the tab's page

  void OnSelected() override;
  void OnDeselected() override;
  // Clears the selection without a message and runs the deselect transition; nothing when the tab
  // is not selected.
  void DeselectTab();

 private:
  Routine SelectedTransition();
  Routine DeselectedTransition();
  void Begin(bool selected);
  void SetTime(float t);
  RoutineHandle transition;
  Tween fade;
};

}  // namespace td
