/*
 * Assembles the career's two menu views in code: nodes, shapes, labels and buttons are created
 * under the given parent, and those that change later are stored in the fields of the view
 * components. The map is a masked window over a strip of pages, where each page gets its scenery
 * first and its drivers afterwards. Driver names and lock states are left for CareerView to set,
 * which finds a driver's button by its race index. Without a career manager the map is a single
 * page with no drivers.
 */
#include "game/modes/career/career_view_builder.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/career/career_race_details_view.h"
#include "game/modes/career/career_view.h"
#include "game/shell/palette.h"

namespace td {

namespace {

// The map's page is the menu canvas' reference screen; its drivers sit on a road that runs along the
// top row from the left, turns down at the right and comes back along the bottom row.
constexpr glm::vec2 kPage{1920, 1080};
// Both tables are offsets from the page's centre, with y growing upwards. The scenery is laid out
// from the same numbers, so moving a row or the last column moves the road along with the drivers.
constexpr float kRowY[2] = {150, -220};
constexpr float kColumnX[5] = {-640, -320, 0, 320, 640};

// Turns a race's place on its page into a position on the road. Places 0 to 4 run left to right on
// the top row and 5 to 9 run back on the bottom one: place 4 is at (640, 150), place 5 has column
// 0 flipped to 4 and lands right below at (640, -220), and place 9 ends at (-640, -220). Place 10
// wraps round to the spot of place 0, so a page has ten distinct spots.
glm::vec2 MapSpot(int onPage) {
  const int row = (onPage / 5) % 2;
  const int column = onPage % 5;
  return {kColumnX[row == 0 ? column : 4 - column], kRowY[row]};
}

// Creates a label that stays on one line, since wrapping is turned off, and puts it at an offset
// in its parent.
Label* Text(GameObject* parent, const char* name, const std::string& text, float size, glm::vec2 box, glm::vec2 at,
            bool bold, glm::vec4 color, TextAlign align = TextAlign::Center) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->wrap = false;
  l->GetComponent<RectTransform>()->anchoredPosition = at;
  return l;
}

Icon* IconAt(GameObject* parent, const char* name, IconKind kind, float size, glm::vec2 at, glm::vec4 color) {
  auto* icon = ui::CreateNode(parent, name, {size, size}, at)->gameObject()->AddComponent<Icon>();
  icon->icon = GameIcon(kind);
  icon->color = color;
  return icon;
}

// Both views start hidden and are registered under the "Menu" category with their object name as
// the view name, so renaming the object here also changes the name the view is shown by.
UIView* CreateView(GameObject* parent, const char* name) {
  RectTransform* root = ui::CreateStretched(parent, name);
  auto* view = root->gameObject()->AddComponent<UIView>();
  view->viewCategory = "Menu";
  view->viewName = name;
  view->startHidden = true;
  return view;
}

// Takes a decoration out of hit testing. Shapes laid over a button would otherwise catch the tap
// meant for the button underneath.
void Passive(Graphic* g) { g->raycastTarget = false; }

// The city under the road: blocks of houses and the road itself, drawn from shapes.
void BuildCityPage(GameObject* page, int pageIndex) {
  // Neighbouring pages alternate between two block shades, which makes the page change visible
  // during a swipe.
  const glm::vec4 block = pageIndex % 2 ? palette::Rgb(0x17202B) : palette::Rgb(0x1A1F2A);
  for (int i = 0; i < 12; ++i) {
    // The twelve blocks step from x = -770 to 770. Their y cycles through -95, -35 and 25, which
    // is centred on -35, the middle between the two road rows, and their heights alternate between
    // 80 and 110.
    const glm::vec2 at{-770.0f + 140.0f * static_cast<float>(i), (i % 3 - 1) * 60.0f - 35.0f};
    Shape* house = ui::CreateShape(page, "Block", Shape::Kind::Rect, {110, 80 + 30.0f * (i % 2)}, block, at);
    house->cornerRadius = 8;
    Passive(house);
  }
  const glm::vec4 road = palette::Rgb(0x2B3340);
  for (float y : kRowY) {
    // A street of 1400 reaches 700 to either side, 60 past the outermost drivers at 640.
    Shape* street = ui::CreateShape(page, "Road", Shape::Kind::Rect, {1400, 44}, road, {0, y});
    street->cornerRadius = 22;
    Passive(street);
    Shape* line = ui::CreateShape(page, "Line", Shape::Kind::Rect, {1360, 5}, WithAlpha(palette::attention, 0.35f), {0, y});
    Passive(line);
  }
  // The bend joins the two rows at x = 700, the streets' right end. Its height is 150 + 220 + 44 =
  // 414 around y = -35, so it spans -242 to 172 and ends flush with the outer edges of both
  // streets, which are 44 thick.
  Shape* bend = ui::CreateShape(page, "Road", Shape::Kind::Rect, {44, kRowY[0] - kRowY[1] + 44}, road,
                                {kColumnX[4] + 60, (kRowY[0] + kRowY[1]) / 2});
  bend->cornerRadius = 22;
  Passive(bend);
}

// Builds one driver from back to front: the button's own shape turned into a circle, then rim,
// portrait, shade, padlock and badge. Everything that depends on the race is handed to the
// DriverMapButton, whose SetButton later fills in the name, picks the colours and switches shade,
// padlock and badge on or off.
DriverMapButton* BuildDriverButton(GameObject* page, int index, glm::vec2 at) {
  Button* b = ui::CreateButton(page, "Driver" + std::to_string(index + 1), "", {170, 170});
  b->GetComponent<RectTransform>()->anchoredPosition = at;
  auto* map = b->gameObject()->AddComponent<DriverMapButton>();
  auto* bkg = b->GetComponent<Shape>();
  bkg->kind = Shape::Kind::Circle;
  // A flat fill lets SetButton show the driver's state through the shape's single colour.
  bkg->gradient = false;
  map->bkg = bkg;
  GameObject* g = b->gameObject();
  Shape* rim = ui::CreateShape(g, "Rim", Shape::Kind::Circle, {148, 148}, palette::panel);
  Passive(rim);
  auto* portrait = ui::CreateNode(g, "Portrait", {136, 136})->gameObject()->AddComponent<DriverPortrait>();
  map->driverImage = portrait;
  Shape* shade = ui::CreateShape(g, "Shade", Shape::Kind::Circle, {140, 140}, {0.25f, 0.27f, 0.3f, 0.75f});
  Passive(shade);
  map->driverShade = shade;
  map->padlock = IconAt(g, "Padlock", IconKind::Lock, 64, {0, 0}, palette::text)->gameObject();
  Shape* badge = ui::CreateShape(g, "Badge", Shape::Kind::Rect, {150, 46}, palette::bad, {0, 100});
  badge->cornerRadius = 23;
  Passive(badge);
  Text(badge->gameObject(), "Label", "NEXT", 30, {150, 40}, {0, 0}, true, palette::text);
  map->badge = badge->gameObject();
  Label* name = Text(g, "Name", "", 30, {300, 40}, {0, -112}, true, palette::text);
  map->driverNameText = name;
  for (int i = 0; i < 5; ++i) {
    // Five marks 22 apart, centred under the name at x = -44, -22, 0, 22 and 44. SetButton lights
    // them by their order in the list, so they are added from left to right.
    Shape* mark = ui::CreateShape(g, "Skill", Shape::Kind::Circle, {16, 16}, palette::good, {(i - 2) * 22.0f, -145});
    Passive(mark);
    map->driverSkillImages.emplace_back(mark);
  }
  map->uiButton = b;
  return map;
}

}  // namespace

// Builds the map and returns its view. The order matters: the manager gives the page count, the
// pages fill the swiper's panels, and only then can the drivers be attached to those panels.
CareerView* BuildCareerView(GameObject* parent, const ManagerAssets& managers) {
  UIView* frameworkView = CreateView(parent, "Career");
  GameObject* r = frameworkView->gameObject();
  auto* view = r->AddComponent<CareerView>();
  view->careerManager = managers.Find<CareerManager>();
  const CareerManager* career = view->careerManager;
  const int pages = career ? career->PageCount() : 1;

  RectTransform* window = ui::CreateStretched(r, "MapWindow");
  // The mask cuts the strip off at the window's edges, so pages beside the current one stay out of
  // sight.
  window->gameObject()->AddComponent<RectMask>();
  RectTransform* strip = ui::CreateNode(window->gameObject(), "Strip", kPage);
  // Anchor and pivot both sit at the middle of the left edge, so a strip offset of 0 lines up the
  // strip's left edge with the window's.
  strip->anchorMin = strip->anchorMax = {0, 0.5f};
  strip->pivot = {0, 0.5f};
  auto* swiper = strip->gameObject()->AddComponent<PageSwiper>();
  swiper->rectTransform = Ref<RectTransform>(strip);
  swiper->totalPages = pages;
  if (career) swiper->mapNames = career->mapNames;
  view->pageSwiper = swiper;
  Label* mapName = Text(r, "MapName", "", 52, {900, 70}, {0, 360}, true, palette::text);
  swiper->mapNameLabel = Ref<Label>(mapName);
  // Called once the map names and the label are assigned, because it works on both.
  swiper->SetMapName();
  for (int p = 0; p < pages; ++p) {
    // The page is almost transparent but, unlike its scenery, not made passive, so a touch on an
    // empty part of the map still lands on a graphic.
    Shape* page = ui::CreateShape(strip->gameObject(), "Page" + std::to_string(p + 1), Shape::Kind::Rect, kPage,
                                  {0, 0, 0, 0.01f});
    swiper->panels.emplace_back(page->GetComponent<RectTransform>());
    BuildCityPage(page->gameObject(), p);
    // The row of dots is centred for every page count: three pages give x = -48, 0 and 48, two
    // give -24 and 24.
    Shape* dot = ui::CreateShape(r, "Dot", Shape::Kind::Circle, {24, 24}, palette::text,
                                 {(p - (pages - 1) * 0.5f) * 48.0f, -420});
    Passive(dot);
    swiper->bottomDots.emplace_back(dot);
  }
  if (career)
    for (int i = 0; i < static_cast<int>(career->raceList.size()); ++i) {
      // Division picks the page and the remainder the spot on it: with 10 races a page, race 13
      // goes to page 1, spot 3. PageCount has to cover the whole race list, as the panel is looked
      // up by this index. Buttons are appended in ladder order because CareerView pairs button i
      // with race i.
      RectTransform* page = swiper->panels[static_cast<size_t>(i / career->racesPerMap)].get();
      view->careerRaceButtons.emplace_back(BuildDriverButton(page->gameObject(), i, MapSpot(i % career->racesPerMap)));
    }
  return view;
}

// Builds the details card and wires its start button. The labels with empty text are slots for the
// view to fill, while fixed captions such as "CAR SCORE" are not kept in a field.
void BuildCareerDetailsView(GameObject* parent, const ManagerAssets& managers) {
  UIView* frameworkView = CreateView(parent, "CareerDetails");
  GameObject* r = frameworkView->gameObject();
  auto* view = r->AddComponent<CareerRaceDetailsView>();
  view->careerManager = managers.Find<CareerManager>();
  view->energyManager = managers.Find<EnergyManager>();
  // The colours follow the order of rewardSprites: 0 experience, 1 cars, 2 cash. Changing one
  // order means changing the other.
  view->rewardColors[0] = palette::experience;
  view->rewardColors[1] = palette::nitro;
  view->rewardColors[2] = palette::cash;

  Shape* card = ui::CreatePanel(r, "Card", {1000, 500}, {0, -20});
  GameObject* c = card->gameObject();
  Shape* frame = ui::CreateShape(c, "Frame", Shape::Kind::Rect, {250, 250}, palette::raised, {-330, 40});
  frame->cornerRadius = 36;
  view->opponentImage = ui::CreateNode(c, "OpponentImage", {230, 230}, {-330, 40})->gameObject()->AddComponent<DriverPortrait>();
  for (int i = 0; i < 5; ++i) {
    // The marks run from x = -390 to -270, centred under the portrait at -330.
    Shape* mark = ui::CreateShape(c, "Skill", Shape::Kind::Circle, {22, 22}, palette::good, {-330 + (i - 2) * 30.0f, -110});
    view->skillImages.emplace_back(mark);
  }
  view->opponentNameText = Text(c, "OpponentName", "", 52, {560, 64}, {150, 150}, true, palette::text, TextAlign::Left);
  view->raceTypeText = Text(c, "RaceLength", "", 30, {560, 40}, {150, 95}, true, palette::attention, TextAlign::Left);
  view->extendedOpponentCarName = Text(c, "CarName", "", 34, {560, 44}, {150, 40}, true, palette::text, TextAlign::Left);
  Text(c, "ScoreLabel", "CAR SCORE", 22, {200, 30}, {-30, -5}, false, palette::textDim, TextAlign::Left);
  view->opponentCarScore = Text(c, "CarScore", "", 34, {200, 44}, {150, -5}, true, palette::text, TextAlign::Left);
  Text(c, "RewardsLabel", "REWARDS", 22, {200, 30}, {-30, -70}, false, palette::textDim, TextAlign::Left);
  for (int i = 0; i < 4; ++i) {
    Shape* slot = ui::CreateShape(c, "Reward" + std::to_string(i + 1), Shape::Kind::Rect, {150, 56},
                                  {0, 0, 0, 0.35f}, {-40 + i * 165.0f, -120});
    slot->cornerRadius = 28;
    // Icon and amount are appended together, so the same index in both lists means the same reward
    // slot. The star is only a starting picture.
    view->rewardImages.emplace_back(IconAt(slot->gameObject(), "Icon", IconKind::Star, 32, {-45, 0}, palette::text));
    view->rewardTexts.emplace_back(Text(slot->gameObject(), "Amount", "", 28, {100, 40}, {20, 0}, true, palette::text));
  }

  Button* start = ui::CreateButton(c, "StartButton", "", {380, 110});
  start->GetComponent<RectTransform>()->anchoredPosition = {230, -175};
  view->startButton = start;
  view->raceImages.emplace_back(start->GetComponent<Shape>());
  Text(start->gameObject(), "Label", "RACE", 50, {220, 70}, {-50, 0}, true, palette::text);
  Shape* cost = ui::CreateShape(start->gameObject(), "Cost", Shape::Kind::Rect, {110, 56}, {0, 0, 0, 0.35f}, {110, 0});
  cost->cornerRadius = 28;
  IconAt(cost->gameObject(), "Energy", IconKind::Energy, 30, {-24, 0}, palette::attention);
  view->energyCostText = Text(cost->gameObject(), "EnergyCost", "", 30, {60, 44}, {22, 0}, true, palette::text);
  // The handler keeps a plain pointer to the view, which relies on the button sitting below the
  // view's own object.
  start->onClick.Subscribe(start->SharedFromThis<Button>(), [view] { view->StartRace(); });
}

}  // namespace td
