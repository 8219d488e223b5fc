#include "game/scenes/menu_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "game/garage/car_market_view_builder.h"
#include "game/garage/store_view_builder.h"
#include "game/garage/upgrade_view_builder.h"
#include "game/menus/canvas_adjuster.h"
#include "game/menus/menu_builders.h"
#include "game/menus/menu_content.h"
#include "game/menus/menu_popups.h"
#include "game/menus/menu_preview.h"
#include "game/menus/new_mode_announcement.h"
#include "game/menus/show_view_event_sender.h"
#include "game/menus/top_bar_view.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/modes/bracket/bracket_view.h"
#include "game/modes/bets/betting_view_builder.h"
#include "game/modes/career/career_view_builder.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/quick_race/quick_race_view_builder.h"
#include "game/modes/result/race_result_view.h"
#include "game/modes/result/result_popup_builder.h"
#include "game/modes/runs/my_runs_view.h"
#include "game/modes/tournament/tournament_view_builder.h"
#include "game/tutorial/menu_lessons/menu_lessons_builder.h"

namespace td {

void BuildMenuScene(Scene&, const SceneContext& context) {
  // The hangar stands behind the menus, loaded beside them.
  Engine::Current().scenes.LoadScene("Hangar", LoadSceneMode::Additive);
  RegisterMenuPopups(context.applicationVersion);
  Canvas* canvas = ui::CreateCanvas("MenuCanvas");
  GameObject* root = canvas->gameObject();
  BuildMenuBackdrop(root);
  RectTransform* safe = ui::CreateStretched(root, "Safe");
  safe->gameObject()->AddComponent<SafeArea>();
  GameObject* views = safe->gameObject();

  // ---- The views, in drawing order ----
  ShowViewEventSender* raceButton = BuildMainMenu(views);
  BuildRaceTypeSelection(views);
  // The modes' views go here, between the mode selection and the top bar, with the popups they
  // register ("ResultPopup"): each mode's builder takes `views` and the context.
  BuildQuickRaceView(views, *context.managers);
  BuildCareerView(views, *context.managers);
  BuildCareerDetailsView(views, *context.managers);
  BuildGarage(views, *context.managers);
  BuildGarageGrid(views, *context.managers);
  BuildCarSelection(views, *context.managers);
  BuildPaintShop(views, *context.managers);
  BuildUpgradeView(views, *context.managers);
  BuildCarMarketViews(views, *context.managers);
  BuildTournamentView(views, *context.managers);
  AddTournamentLabel(views->Find("RaceTypeSelection/Modes/TOURNAMENT"), *context.managers);
  BuildBettingView(views, *context.managers);
  BuildMyRunsView(views);
  BuildBracketView(views, context.managers->Find<QuickRaceManager>(), context.managers->Find<EnergyManager>());
  RegisterResultPopup();
  BuildMainStoreView(views, *context.managers);
  TopBarView* topBar = BuildTopBar(views, *context.managers);
  raceButton->topBarView = Ref<TopBarView>(topBar);
  // A mode unlocked by a career race is announced once its result screen has closed.
  auto* announcement = root->AddComponent<ShowPopupWhenNewModeUnlocked>();
  announcement->resultViewHidden = &RaceResultView::Hidden;
  if (!context.menuPreview.empty()) {
    auto* preview = root->AddComponent<MenuPreview>();
    preview->moment = context.menuPreview;
    preview->announcement = Ref<ShowPopupWhenNewModeUnlocked>(announcement);
  }

  BuildMenuLessons();

  // A 4:3 screen shows the menus at their full width; the game's name grows into the extra height.
  auto* adjuster = root->AddComponent<CanvasAdjuster>();
  if (GameObject* logo = root->Find("Safe/MainMenu/Logo")) adjuster->transformsToScaleUp.emplace_back(RectTransform::Of(logo));

  // The graph enters its start node once the scene has started, with every view above in place.
  GameObject* navigationNode = ui::CreateNode(root, "Navigation")->gameObject();
  navigationNode->AddComponent<NavigationController>()->graph = MenuContent::Current().navigation;
  // The menus are played by keyboard and gamepad too.
  navigationNode->AddComponent<KeyboardNavigationScope>();
}

}  // namespace td
