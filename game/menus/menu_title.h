#pragma once
// The top bar's title: the name of the active node of the navigation graph "MainMenu" ("SELECT
// RACE"), read again whenever a view shows.
#include "engine/ui/label.h"
#include "engine/ui/ui_view.h"

namespace td {

class MenuTitle : public Component {
 public:
  Ref<Label> titleLabel;
  Ref<UIViewListener> listener;  // on the same object unless set

  // When created: listens to every view shown.
  void Awake() override;
  void OnDestroy() override { shown.Reset(); }
  void UpdateText();

 private:
  Subscription shown;
};

// Names the mode whose view is up: "Career" reads "CAREER", "Tournament" "TOURNAMENT", "QuickRace"
// "QUICK RACE", "OpponentDriverSelection" "BET RACE"; any other view leaves the label as it is.
class RaceModeLabel : public Component {
 public:
  Ref<UIViewListener> listener;  // on the same object unless set
  Ref<Label> raceModeLabel;

  void Awake() override;
  void OnDestroy() override { shown.Reset(); }
  void SetLabel(const UIView& view);

 private:
  Subscription shown;
};

}  // namespace td
