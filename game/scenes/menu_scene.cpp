#include "game/scenes/menu_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "game/menus/menu_builders.h"
#include "game/menus/menu_content.h"
#include "game/menus/menu_popups.h"
#include "game/menus/top_bar_view.h"
#include "game/modes/quick_race/quick_race_view_builder.h"
#include "game/modes/result/result_popup_builder.h"

namespace td {

void BuildMenuScene(Scene&, const SceneContext& context) {
  RegisterMenuPopups();
  Canvas* canvas = ui::CreateCanvas("MenuCanvas");
  GameObject* root = canvas->gameObject();
  BuildMenuBackdrop(root);
  RectTransform* safe = ui::CreateStretched(root, "Safe");
  safe->gameObject()->AddComponent<SafeArea>();
  GameObject* views = safe->gameObject();

  // ---- The views, in drawing order ----
  BuildMainMenu(views);
  BuildRaceTypeSelection(views);
  // The modes' views go here, between the mode selection and the top bar, with the popups they
  // register ("ResultPopup"): each mode's builder takes `views` and the context.
  BuildQuickRaceView(views, *context.managers);
  RegisterResultPopup();
  BuildTopBar(views, *context.managers);

  // The graph enters its start node once the scene has started, with every view above in place.
  auto* navigation = ui::CreateNode(root, "Navigation")->gameObject()->AddComponent<NavigationController>();
  navigation->graph = MenuContent::Current().navigation;
}

}  // namespace td
