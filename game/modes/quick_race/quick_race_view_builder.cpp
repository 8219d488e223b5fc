/*
 * Puts the quick race menu together from code and hands the view references to the widgets it
 * drives. The root carries the UIView and the QuickRaceView; beneath it a masked stage holds two
 * panels of its own size, one for the draw and one for the rival's card, which the view slides in
 * and out. The race and ghost buttons hang on the root, outside the mask. Button presses go
 * straight to the view's methods, and text that depends on the rival stays empty until the view
 * fills it.
 */
#include "game/modes/quick_race/quick_race_view_builder.h"

#include "engine/ui/icon.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_variables.h"
#include "game/data/cars_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/shell/game_icons.h"
#include "game/shell/palette.h"

namespace td {

namespace {

// The component's object must already have a RectTransform; it is used without a check.
RectTransform* At(Component* c, glm::vec2 position) {
  auto* rt = c->GetComponent<RectTransform>();
  rt->anchoredPosition = position;
  return rt;
}

// Wrapping is off, so the text stays on one line and the box mainly serves to align it. Names and
// numbers filled in later therefore do not push the layout around.
Label* Text(GameObject* parent, const char* name, const char* text, float size, glm::vec2 box, glm::vec2 at,
            bool bold, glm::vec4 color, TextAlign align = TextAlign::Left) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->wrap = false;
  At(l, at);
  return l;
}

Icon* IconAt(GameObject* parent, const char* name, IconKind kind, float size, glm::vec2 at, glm::vec4 color) {
  auto* node = ui::CreateNode(parent, name, {size, size}, at);
  auto* icon = node->gameObject()->AddComponent<Icon>();
  icon->icon = GameIcon(kind);
  icon->color = color;
  return icon;
}

// The draw: the flickering portrait in a glowing ring, the finding line and the draw button.
void BuildDrawPanel(QuickRaceView& view, RectTransform& stage) {
  // The panel takes the stage's full size, which is what lets the view's fixed slide distance
  // carry it entirely out of the mask.
  Shape* panel = ui::CreatePanel(stage.gameObject(), "Draw", stage.sizeDelta);
  GameObject* p = panel->gameObject();
  view.drawParent = panel->GetComponent<RectTransform>();
  Text(p, "Heading", "WHO WILL YOU RACE?", 44, {900, 60}, {0, 235}, true, palette::text, TextAlign::Center);

  // The ring is 420 across behind a frame of 300, so it shows around the frame's sides. It starts
  // at alpha 0 and stays unseen until the view pulses it when a rival is found.
  Shape* glow = ui::CreateShape(p, "Glow", Shape::Kind::Circle, {420, 420}, palette::good, {0, 45});
  glow->thickness = 26;
  glow->softness = 24;
  glow->additive = true;
  glow->color.a = 0;
  view.glow = glow;
  Shape* frame = ui::CreateShape(p, "Frame", Shape::Kind::Rect, {300, 300}, palette::raised, {0, 45});
  frame->cornerRadius = 40;
  frame->borderColor = palette::textDim * glm::vec4(1, 1, 1, 0.4f);
  frame->borderWidth = 3;
  auto* portrait = ui::CreateNode(p, "RandomOpponent", {272, 272}, {0, 45})->gameObject()->AddComponent<DriverPortrait>();
  view.randomOpponentImage = portrait;

  Label* finding = Text(p, "FindingOpponent", "FINDING OPPONENT...", 32, {700, 44}, {0, -140}, true,
                        palette::attention, TextAlign::Center);
  // The view switches the label's whole object on and off, so the line needs no container of its
  // own.
  view.findingOpponentParent = finding->gameObject();

  // The button sits in a parent of its own, so the view can show or hide it separately from making
  // it usable.
  auto* buttonParent = ui::CreateNode(p, "DrawButtonParent", {460, 100}, {0, -225});
  view.drawButtonParent = buttonParent->gameObject();
  Button* draw = ui::CreateButton(buttonParent->gameObject(), "DrawButton", "DRAW OPPONENT", {460, 100});
  view.drawButton = draw;
  // The lambda captures the view itself, not this function's frame, so it stays valid after the
  // return. The view sits on the root above the button and has to live as long as the button can
  // be pressed.
  draw->onClick.Subscribe(draw->SharedFromThis<Button>(), [&view] { view.DrawButton(); });
}

// The card of the drawn rival.
void BuildOpponentInfo(QuickRaceView& view, RectTransform& stage) {
  // Built in its resting place at the centre of the stage; the view moves it off stage and
  // deactivates it when a showing starts.
  Shape* panel = ui::CreatePanel(stage.gameObject(), "OpponentInfo", stage.sizeDelta);
  GameObject* p = panel->gameObject();
  view.opponentInfoParent = panel->GetComponent<RectTransform>();

  Shape* frame = ui::CreateShape(p, "Frame", Shape::Kind::Rect, {300, 300}, palette::raised, {-300, 70});
  frame->cornerRadius = 36;
  view.opponentImage = ui::CreateNode(p, "OpponentImage", {280, 280}, {-300, 70})
                           ->gameObject()->AddComponent<DriverPortrait>();
  view.opponentName = Text(p, "OpponentName", "", 56, {560, 70}, {170, 210}, true, palette::text);
  Text(p, "CarCaption", "CAR", 24, {560, 34}, {170, 150}, false, palette::textDim);
  view.carName = Text(p, "CarName", "", 40, {560, 50}, {170, 112}, true, palette::text);
  Text(p, "ScoreCaption", "CAR SCORE", 24, {270, 34}, {35, 56}, false, palette::textDim);
  view.carScore = Text(p, "CarScore", "", 44, {270, 56}, {35, 14}, true, palette::text);
  Text(p, "SkillCaption", "SKILL", 24, {270, 34}, {315, 56}, false, palette::textDim);
  // Pips are 34 wide and 44 apart, with centres from 197 to 373. The first one's left edge, 197 -
  // 17 = 180, lines up with that of the SKILL caption, 315 - 135 = 180. They are stored from left
  // to right because the view lights them by index.
  for (int i = 0; i < 5; ++i) {
    Shape* pip = ui::CreateShape(p, "Skill" + std::to_string(i), Shape::Kind::Circle, {34, 34}, palette::backdrop,
                                 {197.0f + 44.0f * static_cast<float>(i), 14});
    pip->borderColor = palette::textDim * glm::vec4(1, 1, 1, 0.6f);
    pip->borderWidth = 2;
    view.skillImages.push_back(pip);
  }

  // The length and reward plates are both 270 wide, at x 35 and 315, which leaves a gap of 10
  // between them.
  Shape* lengthPlate = ui::CreateShape(p, "Length", Shape::Kind::Rect, {270, 64}, palette::raised, {35, -75});
  lengthPlate->cornerRadius = 32;
  IconAt(lengthPlate->gameObject(), "Flag", IconKind::Flag, 36, {-95, 0}, palette::text);
  view.raceLengthText = Text(lengthPlate->gameObject(), "RaceLength", "", 32, {190, 50}, {25, 0}, true,
                             palette::text, TextAlign::Center);
  Shape* rewardPlate = ui::CreateShape(p, "Reward", Shape::Kind::Rect, {270, 64}, palette::raised, {315, -75});
  rewardPlate->cornerRadius = 32;
  IconAt(rewardPlate->gameObject(), "Cash", IconKind::Cash, 40, {-95, 0}, palette::cash);
  view.rewardsText = Text(rewardPlate->gameObject(), "Rewards", "", 36, {190, 50}, {25, 0}, true, palette::cash,
                          TextAlign::Center);
  Text(p, "RewardCaption", "WIN REWARD", 24, {270, 34}, {315, -130}, false, palette::textDim, TextAlign::Center);

  auto* againParent = ui::CreateNode(p, "DrawAgainButtonParent", {380, 100}, {-300, -215});
  view.drawAgainButtonParent = againParent->gameObject();
  Button* again = ui::CreateButton(againParent->gameObject(), "DrawAgainButton", "DRAW AGAIN", {380, 100},
                                   palette::raised, palette::panel);
  view.drawAgainButton = again;
  // Calls the same method as the first draw button; the view tells the two cases apart by whether
  // a rival has been found.
  again->onClick.Subscribe(again->SharedFromThis<Button>(), [&view] { view.DrawButton(); });
}

void BuildRaceButton(QuickRaceView& view, GameObject* root, int energyCost) {
  Button* race = ui::CreateButton(root, "RaceButton", "", {440, 150});
  auto* rt = race->GetComponent<RectTransform>();
  // Anchor and pivot both sit in the bottom right corner, so the offset of -70, 60 is the margin
  // to the screen's edges and holds at any screen size.
  rt->anchorMin = rt->anchorMax = {1, 0};
  rt->pivot = {1, 0};
  rt->anchoredPosition = {-70, 60};
  view.raceButton = race;
  // The button's own background shape, which the view repaints grey or green as a rival is missing
  // or found.
  view.raceButtonBkg = race->GetComponent<Shape>();
  // The button's label is empty, and this text stands left of the middle to make room for the cost
  // plate: it spans -190 to 70, the plate 80 to 200.
  Text(race->gameObject(), "Label", "RACE", 60, {260, 80}, {-60, 0}, true, palette::text, TextAlign::Center);
  Shape* cost = ui::CreateShape(race->gameObject(), "Cost", Shape::Kind::Rect, {120, 64}, {0, 0, 0, 0.35f}, {140, 0});
  cost->cornerRadius = 32;
  IconAt(cost->gameObject(), "Energy", IconKind::Energy, 36, {-26, 0}, palette::attention);
  // The cost is written once at build time; a later change of raceEnergyCost would not show here.
  Text(cost->gameObject(), "EnergyCost", std::to_string(energyCost).c_str(), 36, {60, 50}, {26, 0}, true,
       palette::text, TextAlign::Center);
  race->onClick.Subscribe(race->SharedFromThis<Button>(), [&view] { view.RaceButton(); });

  // The ghost of the player's best run, free and paying nothing, above the race button.
  Button* ghost = ui::CreateButton(root, "GhostButton", "", {440, 90}, palette::nitro,
                                   palette::nitro * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  auto* ghostRt = ghost->GetComponent<RectTransform>();
  ghostRt->anchorMin = ghostRt->anchorMax = {1, 0};
  ghostRt->pivot = {1, 0};
  // The race button ends at 60 + 150 = 210, so starting at 240 leaves a gap of 30 above it.
  ghostRt->anchoredPosition = {-70, 240};
  view.ghostButton = ghost;
  // Only this upper line is handed to the view, which rewrites it with the best time; the terms
  // below it are fixed.
  view.ghostLabel = Text(ghost->gameObject(), "Label", "", 28, {420, 44}, {0, 12}, true, palette::backdrop,
                         TextAlign::Center);
  Text(ghost->gameObject(), "Terms", "Free, no pay", 22, {420, 30}, {0, -22}, false, palette::backdrop,
       TextAlign::Center);
  ghost->onClick.Subscribe(ghost->SharedFromThis<Button>(), [&view] { view.GhostButton(); });
}

}  // namespace

QuickRaceView* BuildQuickRaceView(GameObject* parent, const ManagerAssets& managers) {
  RectTransform* root = ui::CreateStretched(parent, "QuickRace");
  GameObject* r = root->gameObject();
  auto* frameworkView = r->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "QuickRace";
  // The view starts hidden, so its state is first set up by OnShowStarted and not here.
  frameworkView->startHidden = true;
  auto* view = r->AddComponent<QuickRaceView>();
  view->quickRaceManager = managers.Find<QuickRaceManager>();
  view->energyManager = managers.Find<EnergyManager>();
  view->carsManager = managers.Find<CarsManager>();
  // Points at the shared variable instead of copying the car, so the view sees whichever car is
  // selected at the moment it looks.
  view->selectedCar = &CarVariables::Instance().selectedCarForRace;
  for (const UISoundRef& sound : {view->drawSound, view->opponentFoundSound}) UISound::Register(sound.group, sound.name);
  // Collects one portrait for each pool entry that has a rival. A rival listed twice goes in twice
  // and so turns up more often in the flicker.
  if (view->quickRaceManager)
    for (const auto& entry : view->quickRaceManager->opponentsList)
      if (entry->opponent) view->allOpponentsSprites.push_back(entry->opponent->avatar);

  Text(r, "Title", "QUICK RACE", 44, {800, 60}, {0, 345}, true, palette::text, TextAlign::Center);
  Text(r, "Subtitle", "A random rival whose car is close to yours", 24, {800, 36}, {0, 300}, false,
       palette::textDim, TextAlign::Center);
  // The stage must exist with its size before the panels are built, as they copy sizeDelta. Its
  // mask hides whatever slides beyond the 1000 by 580 area; without it the panels would stay
  // visible above the stage.
  RectTransform* stage = ui::CreateNode(r, "Stage", {1000, 580}, {-120, -40});
  stage->gameObject()->AddComponent<RectMask>();
  BuildDrawPanel(*view, *stage);
  BuildOpponentInfo(*view, *stage);
  // Without a manager the button shows a cost of 1, the same as the manager's default, though the
  // view then ignores presses on it.
  BuildRaceButton(*view, r, view->quickRaceManager ? view->quickRaceManager->raceEnergyCost : 1);
  return view;
}

}  // namespace td
