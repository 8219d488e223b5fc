#pragma once
// A view of the UI flow: a screen or a part of one (a menu, the top bar, a HUD widget) registered
// by category and name, shown and hidden with a transition and its four notifications. The
// navigation graph shows and hides views by these names; game code finds them with FindView.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/show_hide.h"

namespace td {

class UIView : public UIShowHide {
 public:
  std::string viewCategory = "General";
  std::string viewName;

  // Every live view under the category and name, in creation order.
  static std::vector<UIView*> GetViews(const std::string& category, const std::string& name);
  static UIView* FindView(const std::string& category, const std::string& name);
  // The first view of that name in any category.
  static UIView* FindViewByName(const std::string& name);
  // "Category/Name" or just "Name".
  static UIView* FindViewByPath(const std::string& path);
  // Raised whenever any view starts showing.
  static Event<UIView&>& ViewShown();

  void Awake() override;
  void OnDestroy() override;

 protected:
  void ShowStartedHook() override;
};

// Reports every view shown while it lives (a label naming the current menu listens to it).
class UIViewListener : public Component {
 public:
  Event<UIView&> onViewShown;
  void Awake() override;

 private:
  Subscription sub;
};

}  // namespace td
