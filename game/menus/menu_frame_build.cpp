#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/menus/menu_builders.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_backdrop.h"
#include "game/shell/menu_widgets.h"

namespace td {

using ui::theme;

UIView* CreateMenuView(GameObject* parent, const std::string& name) {
  RectTransform* rt = ui::CreateStretched(parent, name);
  auto* view = rt->gameObject()->AddComponent<UIView>();
  view->viewName = name;
  view->viewCategory = "Menu";
  view->startHidden = true;
  // Menus slide in a little from the right, easing out, and fade away.
  view->showTransition = {UITransition::Kind::Slide, 0.3f, {0.25f, 0}};
  view->hideTransition = {UITransition::Kind::Fade, 0.2f};
  return view;
}

void BuildMenuBackdrop(GameObject* parent) {
  Shape* sky = ui::CreateShape(parent, "Backdrop", Shape::Kind::Rect, {0, 0}, {0.09f, 0.11f, 0.16f, 1});
  sky->GetComponent<RectTransform>()->Stretch({-40, -40, -40, -40});
  sky->gradient = true;
  sky->colorBottom = palette::backdrop;
  sky->raycastTarget = false;
  // The hangar shows through, dimmed, behind every menu; the car's own screens clear it.
  auto* backdrop = sky->gameObject()->AddComponent<MenuBackdrop>();
  backdrop->group = Ref<CanvasGroup>(sky->gameObject()->AddComponent<CanvasGroup>());
  backdrop->dimmedAlpha = 0.8f;
  // Long speed streaks across the dark: the menus feel like the strip at night.
  const float ys[] = {-260, -180, -120, 190, 300};
  const float widths[] = {1500, 900, 1200, 800, 1300};
  for (int i = 0; i < 5; ++i) {
    const glm::vec4 color = i % 2 ? WithAlpha(palette::nitro, 0.08f) : WithAlpha(theme().accent, 0.10f);
    Shape* s = ui::CreateShape(sky->gameObject(), "Streak", Shape::Kind::Rect, {widths[i], 6.0f + 3 * (i % 2)}, color,
                               {(i - 2) * 160.0f, ys[i]});
    s->cornerRadius = 4;
    s->softness = 4;
    s->raycastTarget = false;
    s->GetComponent<RectTransform>()->localRotation = 8;
  }
}

}  // namespace td
