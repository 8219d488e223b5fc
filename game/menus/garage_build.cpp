// The garage's screens over the hangar: "Garage" (the car, its name, the arrows, the drag area and
// the ways to the grid and the paint shop), "GarageGrid" (the owned cars of a class) and
// "CarSelection" (the player's car beside the race menu).
#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_type.h"
#include "game/data/car_variables.h"
#include "game/data/cars_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/garage/hangar/car_selection_view.h"
#include "game/garage/hangar/car_type_select_button.h"
#include "game/garage/hangar/garage_car_selection_arrows.h"
#include "game/garage/hangar/garage_grid.h"
#include "game/menus/menu_builders.h"
#include "game/race/hud/input_reciever.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

namespace {

// Shared by the garage and the grid. The click asks BackButton to go back and names no target
// screen, so the same button fits both.
void AddBackButton(GameObject* view) {
  Button* back = widgets::IconButton(view, "BackButton", IconKind::Back, 96);
  Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });
}

// Builds a button whose click sends a game event, so the button knows its target by the event's
// name alone and a name nobody listens for leaves the click without effect.
Button* MessageButton(GameObject* parent, const char* name, const char* caption, glm::vec2 size,
                      const std::string& message, glm::vec4 top, glm::vec4 bottom) {
  Button* b = ui::CreateButton(parent, name, caption, size, top, bottom);
  // The message is captured by copy: callers pass literals, and the temporary string made from one
  // is gone long before a click.
  b->onClick.Subscribe(b->SharedFromThis<Button>(), [message] { Messages::SendGameEvent(message); });
  return b;
}

// A round arrow at a side of the screen; the right one is the left one turned round.
Button* Arrow(GameObject* parent, const char* name, bool right, GarageCarSelectionArrows& arrows) {
  Button* b = widgets::IconButton(parent, name, IconKind::Back, 110);
  // Anchored to the middle of its own side and moved 120 inwards, so the arrows keep to the edges
  // at other screen widths.
  Place(b, {right ? 1.0f : 0.0f, 0.5f}, {right ? -120.0f : 120.0f, -10});
  if (right) b->GetComponent<RectTransform>()->localRotation = 180;
  // Holds a Ref and checks it at the click, so a press after the view is gone does nothing. The
  // flag gives ChangeCar the direction.
  b->onClick.Subscribe(b->SharedFromThis<Button>(), [a = Ref<GarageCarSelectionArrows>(&arrows), right] {
    if (GarageCarSelectionArrows* view = a.get()) view->ChangeCar(right);
  });
  arrows.changeCarArrows.emplace_back(b->gameObject());
  return b;
}

}  // namespace

void BuildGarage(GameObject* parent, ManagerAssets& managers) {
  UIView* view = CreateMenuView(parent, "Garage");
  GameObject* v = view->gameObject();

  // Under everything else: the drag area that turns the camera round the car.
  Shape* drag = ui::CreateShape(v, "DragArea", Shape::Kind::Rect, {0, 0}, {0, 0, 0, 0});
  // Replaces the zero size given above with the whole view. The shape is fully transparent and is
  // there just to take input.
  drag->GetComponent<RectTransform>()->Stretch({0, 0, 0, 0});
  auto* reciever = drag->gameObject()->AddComponent<InputReciever>();
  reciever->frameworkView = Ref<UIView>(view);

  // Has to exist before the two Arrow calls, which add their buttons to its list.
  auto* arrows = v->AddComponent<GarageCarSelectionArrows>();
  arrows->carDataVariable = &CarVariables::Instance().selectedCarInMenu;
  arrows->playerInventory = managers.Find<PlayerInventory>();
  AddBackButton(v);
  Arrow(v, "PreviousCarButton", false, *arrows);
  Arrow(v, "NextCarButton", true, *arrows);

  RectTransform* plate = ui::CreateNode(v, "CarPlate", {700, 150});
  Place(plate, {0, 0}, {440, 150});
  arrows->carName = Caption(plate->gameObject(), "CarName", "", 64, {700, 80}, {0, 25}, true, palette::text);
  arrows->carScore = Caption(plate->gameObject(), "CarScore", "", 32, {700, 44}, {0, -40}, true, palette::textDim);

  Shape* hint = ui::CreateShape(v, "RotationHint", Shape::Kind::Rect, {520, 64}, WithAlpha(palette::backdrop, 0.7f));
  hint->cornerRadius = 32;
  // Lets drags that begin on the hint through to the drag area beneath; otherwise the hint would
  // block the very gesture it describes.
  hint->raycastTarget = false;
  Place(hint, {0.5f, 0}, {0, 70});
  Caption(hint->gameObject(), "Text", "DRAG TO TURN THE CAR", 24, {480, 40}, {0, 0}, true, palette::textDim,
          TextAlign::Center);
  arrows->rotationHint = Ref<GameObject>(hint->gameObject());

  Button* paint = MessageButton(v, "PaintButton", "PAINT", {300, 110}, "ShowPaint", theme().accent, theme().accentDark);
  Place(paint, {1, 0}, {-240, 170});
  Button* grid = MessageButton(v, "MyCarsButton", "MY CARS", {300, 110}, "ShowGarageGrid", theme().blue,
                               theme().blueDark);
  // 330 to the left of the paint button, which at a width of 300 leaves a gap of 30.
  Place(grid, {1, 0}, {-570, 170});
}

void BuildGarageGrid(GameObject* parent, ManagerAssets& managers) {
  UIView* view = CreateMenuView(parent, "GarageGrid");
  GameObject* v = view->gameObject();
  auto* grid = v->AddComponent<GarageGrid>();
  grid->playerInventory = managers.Find<PlayerInventory>();
  grid->selectedCarTypeVariable = &CarVariables::Instance().garageCarType;
  const auto& classes = CarCatalogue::Current().carTypes;
  // The catalogue's first class is the default. With no classes it is null and the loop below
  // builds no tabs.
  grid->defaultCarType = classes.empty() ? nullptr : classes.front().get();
  AddBackButton(v);

  // The class tabs.
  const glm::vec2 tab{280, 84};
  // Room for three tabs of 280 with two gaps of 20, which makes 880.
  RectTransform* tabs = ui::CreateNode(v, "Classes", {tab.x * 3 + 40, tab.y}, {0, 300});
  for (size_t i = 0; i < classes.size(); ++i) {
    // Centres the tabs on x 0 in steps of 300: three classes land at -300, 0 and 300.
    const float x = (static_cast<float>(i) - static_cast<float>(classes.size() - 1) * 0.5f) * (tab.x + 20);
    Button* b = ui::CreateButton(tabs->gameObject(), classes[i]->name, classes[i]->name, tab, palette::raised,
                                 palette::panel);
    b->GetComponent<RectTransform>()->anchoredPosition = {x, 0};
    auto* toggle = b->gameObject()->AddComponent<CarTypeSelectButton>();
    toggle->onSelectedEventKey = "GarageClassSelected";
    toggle->carType = classes[i].get();
    toggle->defaultCarType = grid->defaultCarType;
    toggle->selectedCarTypeVariable = grid->selectedCarTypeVariable;
    // Selected, the tab takes the accent colour.
    toggle->animator = [shape = Ref<Shape>(b->GetComponent<Shape>())](const std::string&, float t) {
      // The tab may be gone when the animator runs, hence the Ref. At t 0 both gradient colours
      // are the plain ones, at 1 both are the accent pair, and in between they blend together.
      if (Shape* s = shape.get()) {
        s->color = glm::mix(palette::raised, theme().accent, t);
        s->colorBottom = glm::mix(palette::panel, theme().accentDark, t);
      }
    };
  }

  // Two rows of four cells.
  const glm::vec2 cell{360, 230};
  // Four cells of 360 with three gaps of 30 make 1530 across, and two of 230 with one gap make 490
  // down.
  RectTransform* cells = ui::CreateNode(v, "Cells", {4 * cell.x + 90, 2 * cell.y + 30}, {0, -60});
  CarsManager* cars = managers.Find<CarsManager>();
  // Eight cells are built whatever the number of owned cars. Each gets a picture, a name, a score
  // and an empty-slot label, so the same cell can serve a car or stand empty.
  for (int i = 0; i < 8; ++i) {
    // The remainder by 4 picks the column and i < 4 the upper row. Columns are at -585, -195, 195
    // and 585 and rows at 130 and -130, so cell 0 is at {-585, 130} and cell 5 at {-195, -130}.
    const glm::vec2 at{(static_cast<float>(i % 4) - 1.5f) * (cell.x + 30), (i < 4 ? 0.5f : -0.5f) * (cell.y + 30)};
    Button* b = ui::CreateButton(cells->gameObject(), "Car" + std::to_string(i), "", cell, palette::panel, palette::panel);
    b->GetComponent<RectTransform>()->anchoredPosition = at;
    Shape* bg = b->GetComponent<Shape>();
    bg->cornerRadius = 24;
    // The button is given one background colour per state and not a top and bottom pair, so the
    // fill has to be flat.
    bg->gradient = false;
    bg->borderWidth = 4;
    auto* button = b->gameObject()->AddComponent<CarSelectionButton>();
    button->onSelectedEventKey = "GarageCarSelected";
    button->carsManager = cars;
    button->backGround = Ref<Shape>(bg);
    button->defaultColor = WithAlpha(palette::panel, 0.92f);
    button->selectedColor = WithAlpha(palette::raised, 0.96f);
    button->defaultBorder = WithAlpha(palette::textDim, 0.15f);
    button->selectedBorder = theme().accent;
    // The same variable the garage's arrows use, so the grid and the garage share one current car.
    button->carSelectedInGarage = &CarVariables::Instance().selectedCarInMenu;
    button->carImage = Ref<Image>(ui::CreateImage(b->gameObject(), "CarImage", {300, 150}));
    button->carImage->GetComponent<RectTransform>()->anchoredPosition = {0, 22};
    button->carImage->preserveAspect = true;
    button->carName = Caption(b->gameObject(), "CarName", "", 28, {220, 40}, {-55, -82}, true, palette::text);
    button->carScore = Caption(b->gameObject(), "CarScore", "", 28, {110, 40}, {110, -82}, true, palette::textDim,
                               TextAlign::Right);
    button->emptyLabel = Caption(b->gameObject(), "Empty", "EMPTY SLOT", 24, {300, 40}, {0, 0}, true,
                                 WithAlpha(palette::textDim, 0.6f), TextAlign::Center);
    // Added row by row from the top left, so the list order is the reading order of the grid.
    grid->carSelectionButtons.emplace_back(button);
  }
}

void BuildCarSelection(GameObject* parent, ManagerAssets& managers) {
  UIView* frameworkView = CreateMenuView(parent, "CarSelection");
  GameObject* v = frameworkView->gameObject();
  auto* view = v->AddComponent<CarSelectionView>();
  view->playerInventory = managers.Find<PlayerInventory>();
  view->carsManager = managers.Find<CarsManager>();
  view->progressManager = managers.Find<ProgressManager>();
  // A separate variable from the selectedCarInMenu that the garage and its grid work on.
  view->selectedCarForRace = &CarVariables::Instance().selectedCarForRace;

  // Right of the race menu's stage, above its race button.
  Shape* panel = ui::CreatePanel(v, "YourCar", {460, 360});
  Place(panel, {1, 0.5f}, {-290, 70});
  GameObject* p = panel->gameObject();
  Caption(p, "Caption", "YOUR CAR", 24, {400, 34}, {0, 148}, true, palette::textDim, TextAlign::Center);
  view->carImage = Ref<Image>(ui::CreateImage(p, "CarImage", {380, 190}));
  view->carImage->GetComponent<RectTransform>()->anchoredPosition = {0, 48};
  view->carImage->preserveAspect = true;
  view->carNameUnderImage = Ref<Label>(Caption(p, "CarName", "", 40, {300, 52}, {0, -58}, true, palette::text,
                                               TextAlign::Center));
  view->carScore = Ref<Label>(Caption(p, "CarScore", "", 24, {300, 34}, {0, -96}, true, palette::textDim,
                                      TextAlign::Center));
  // The first pass builds the left arrow and the second the right one, which is the same icon
  // given half a turn.
  for (bool right : {false, true}) {
    Button* arrow = widgets::IconButton(p, right ? "NextCarButton" : "PreviousCarButton", IconKind::Back, 72);
    // Both arrows stay inside the 460-wide panel: at 180 from the centre and 72 wide they reach
    // 216 of the 230 on each side.
    arrow->GetComponent<RectTransform>()->anchoredPosition = {right ? 180.0f : -180.0f, -70};
    if (right) arrow->GetComponent<RectTransform>()->localRotation = 180;
    // As with the garage's arrows, the view is held by a Ref and checked, so a late click cannot
    // reach a destroyed view.
    arrow->onClick.Subscribe(arrow->SharedFromThis<Button>(), [self = Ref<CarSelectionView>(view), right] {
      if (CarSelectionView* s = self.get()) s->ChangeCar(right);
    });
    view->arrows.emplace_back(arrow->gameObject());
  }
  Button* garage = MessageButton(p, "GarageButton", "GARAGE", {220, 56}, "ShowGarage", theme().blue, theme().blueDark);
  garage->GetComponent<RectTransform>()->anchoredPosition = {0, -142};
  // The view keeps the button as well, besides the event that its click sends.
  view->garageButton = Ref<Button>(garage);
}

}  // namespace td
