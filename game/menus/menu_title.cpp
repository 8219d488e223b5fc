/*
 * Keeps two labels in step with the view on screen. Both components subscribe in Awake to a
 * UIViewListener's onViewShown event, and each showing then rewrites the label, from the
 * navigation graph's active node in one case and from the shown view's name in the other.
 */
#include "game/menus/menu_title.h"

#include "engine/ui/navigation_graph.h"

namespace td {

namespace {
// A listener that is already set wins; otherwise the component's own object is searched and the
// find is kept in the caller's reference. The result is null when there is neither, and Awake then
// subscribes to nothing.
UIViewListener* ListenerOn(Component& c, Ref<UIViewListener>& listener) {
  if (!listener) listener = Ref<UIViewListener>(c.GetComponent<UIViewListener>());
  return listener.get();
}
}  // namespace

void MenuTitle::Awake() {
  if (UIViewListener* l = ListenerOn(*this, listener)) shown = l->onViewShown.Subscribe([this](UIView&) { UpdateText(); });
}

void MenuTitle::UpdateText() {
  NavigationController* graph = NavigationController::Find("MainMenu");
  Label* label = titleLabel.get();
  if (graph && label) label->SetText(graph->activeNode());
}

void RaceModeLabel::Awake() {
  if (UIViewListener* l = ListenerOn(*this, listener))
    shown = l->onViewShown.Subscribe([this](UIView& view) { SetLabel(view); });
}

void RaceModeLabel::SetLabel(const UIView& view) {
  Label* label = raceModeLabel.get();
  if (!label) return;
  const std::string& name = view.viewName;
  if (name == "Career") label->SetText("CAREER");
  else if (name == "Tournament") label->SetText("TOURNAMENT");
  else if (name == "QuickRace") label->SetText("QUICK RACE");
  else if (name == "OpponentDriverSelection") label->SetText("BET RACE");
}

}  // namespace td
