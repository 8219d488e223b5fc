/*
 * Keeps a registry of views for lookup by category and name, and announces each view as it starts
 * showing. Awake adds a view and OnDestroy removes it; lookups scan in the order of the Awake
 * calls, so the oldest match comes first.
 */
#include "engine/ui/ui_view.h"

#include <algorithm>

#include "engine/core/ref.h"

namespace td {

namespace {
std::vector<Ref<UIView>>& Registry() {
  static std::vector<Ref<UIView>> views;
  return views;
}
}  // namespace

void UIView::Awake() {
  UIShowHide::Awake();
  Registry().emplace_back(this);
}

void UIView::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<UIView>& r) { return !r || r.get() == this; });
}

std::vector<UIView*> UIView::GetViews(const std::string& category, const std::string& name) {
  std::vector<UIView*> out;
  for (auto& r : Registry())
    if (UIView* v = r.get(); v && !v->destroyed() && v->viewCategory == category && v->viewName == name)
      out.push_back(v);
  return out;
}

UIView* UIView::FindView(const std::string& category, const std::string& name) {
  auto views = GetViews(category, name);
  return views.empty() ? nullptr : views.front();
}

UIView* UIView::FindViewByName(const std::string& name) {
  for (auto& r : Registry())
    if (UIView* v = r.get(); v && !v->destroyed() && v->viewName == name) return v;
  return nullptr;
}

UIView* UIView::FindViewByPath(const std::string& path) {
  const size_t slash = path.find('/');
  // Splits at the first slash only: "Menu/Top/Left" means category "Menu" and name "Top/Left".
  if (slash == std::string::npos) return FindViewByName(path);
  return FindView(path.substr(0, slash), path.substr(slash + 1));
}

Event<UIView&>& UIView::ViewShown() {
  static Event<UIView&> event;
  return event;
}

void UIView::ShowStartedHook() { ViewShown().Invoke(*this); }

void UIViewListener::Awake() {
  // The callback captures this listener, so the subscription is kept as a member to end along with
  // it.
  sub = UIView::ViewShown().Subscribe([this](UIView& v) { onViewShown.Invoke(v); });
}

}  // namespace td
