// "Paint": the paint shop over the hangar. The buy panel stands on the left under the back button
// and slides out to the left; the swatches sit bottom right, two rows of eight.
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "game/data/car_variables.h"
#include "game/data/customization_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/wallet.h"
#include "game/garage/paint/car_paint_customization_view.h"
#include "game/menus/menu_builders.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

namespace {

// The loop that places the swatches splits the rows at 8 and the node is sized for 8 by 2, so
// another count needs both changed.
constexpr int kSwatches = 16;

// Builds one purchase button with its icon, a "BUY" caption and an empty price label. The label is
// handed back through price for the view to fill in, and tint colours the border, the icon and the
// price alike.
Button* BuyButton(GameObject* panel, const char* name, IconKind icon, glm::vec4 tint, float y, Ref<Label>& price) {
  Button* b = ui::CreateButton(panel, name, "", {380, 104}, WithAlpha(palette::raised, 0.95f),
                               WithAlpha(palette::panel, 0.95f));
  b->GetComponent<RectTransform>()->anchoredPosition = {0, y};
  Shape* bg = b->GetComponent<Shape>();
  // Half of the height of 104, which rounds the ends into half circles.
  bg->cornerRadius = 52;
  bg->borderColor = WithAlpha(tint, 0.7f);
  bg->borderWidth = 3;
  Caption(b->gameObject(), "Buy", "BUY", 32, {120, 50}, {-110, 0}, true, palette::text);
  widgets::AddIcon(b->gameObject(), "Icon", icon, 44, tint, {10, 0});
  price = Ref<Label>(Caption(b->gameObject(), "Price", "", 40, {150, 56}, {110, 0}, true, tint));
  return b;
}

}  // namespace

// Creates the "Paint" view, adds its CarPaintCustomizationView and hands that component the data,
// labels and buttons it works with. Prices, car name and paint name start out empty.
void BuildPaintShop(GameObject* parent, ManagerAssets& managers) {
  UIView* frameworkView = CreateMenuView(parent, "Paint");
  GameObject* v = frameworkView->gameObject();
  auto* view = v->AddComponent<CarPaintCustomizationView>();
  CarVariables& cars = CarVariables::Instance();
  // These are pointers into the shared CarVariables, so the view sees later changes there and not
  // a snapshot taken while building.
  view->selectedCarInGarage = &cars.selectedCarInMenu;
  view->loadedCarModelInGarage = &cars.garageCarModel;
  view->customizationManager = managers.Find<CustomizationManager>();
  view->wallet = managers.Find<Wallet>();

  Button* back = widgets::IconButton(v, "BackButton", IconKind::Back, 96);
  Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });
  view->carName = Ref<Label>(Caption(v, "CarName", "", 40, {600, 56}, {0, 0}, true, palette::text));
  Place(view->carName.get(), {0, 0}, {360, 90});

  // The buy panel: both prices, cash in gold and gems in violet.
  RectTransform* panel = ui::CreateNode(v, "BuyButtons", {420, 250});
  panel->anchorMin = panel->anchorMax = {0, 0.5f};
  // The panel hangs from the left edge, and its pivot decides how far left of that point it
  // reaches: at a width of 420, a pivot x of 1 puts it 420 further left than 0 does. It starts at
  // the view's own kPanelOut.
  panel->pivot = {CarPaintCustomizationView::kPanelOut, 0.5f};
  panel->anchoredPosition = {70, -20};
  view->buyButtons = Ref<RectTransform>(panel);
  // The offsets 62 and -62 set the centres 124 apart, which leaves 20 between two buttons 104
  // high.
  Button* soft = BuyButton(panel->gameObject(), "BuyForCash", IconKind::Cash, palette::cash, 62, view->cashPriceLabel);
  Button* premium =
      BuyButton(panel->gameObject(), "BuyForGems", IconKind::Gem, palette::gems, -62, view->premiumPriceLabel);
  view->buyForSoftButton = Ref<Button>(soft);
  view->buyForPremiumButton = Ref<Button>(premium);
  // The click handlers hold this reference and test it on each click, so they do nothing once it
  // no longer leads to a view.
  const Ref<CarPaintCustomizationView> self(view);
  soft->onClick.Subscribe(soft->SharedFromThis<Button>(), [self] {
    if (CarPaintCustomizationView* s = self.get()) s->BuyForSoftCurrency();
  });
  premium->onClick.Subscribe(premium->SharedFromThis<Button>(), [self] {
    if (CarPaintCustomizationView* s = self.get()) s->BuyForPremiumCurrency();
  });

  // The swatches, with the chosen paint's name and kind above them.
  const float step = 116;
  // Cells of 116 for swatches of 100 leave 16 between neighbours; the whole grid is 928 by 232.
  RectTransform* swatches = ui::CreateNode(v, "Swatches", {8 * step, 2 * step});
  Place(swatches, {1, 0}, {-70, 80});
  // With the pivot in the bottom right corner the grid extends left and up from its anchored
  // point.
  swatches->pivot = {1, 0};
  view->paintName = Ref<Label>(Caption(swatches->gameObject(), "PaintName", "", 32, {8 * step, 50},
                                       {0, step + 50}, true, palette::text, TextAlign::Right));
  for (int i = 0; i < kSwatches; ++i) {
    // Offsets from the grid's centre. Columns run from -3.5 to 3.5 steps, so x goes from -406 to
    // 406, and the rows lie at y 58 and -58. Swatch 9 is column 1 of the lower row: x is -2.5 *
    // 116 = -290, y is -58.
    const glm::vec2 at{(static_cast<float>(i % 8) - 3.5f) * step, (i < 8 ? 0.5f : -0.5f) * step};
    Button* b = ui::CreateButton(swatches->gameObject(), "Swatch" + std::to_string(i), "", {100, 100},
                                 WithAlpha(palette::backdrop, 0.7f), WithAlpha(palette::backdrop, 0.7f));
    b->GetComponent<RectTransform>()->anchoredPosition = at;
    b->GetComponent<Shape>()->cornerRadius = 50;
    b->clickSoundName = "spray";
    // Only a ring, since its fill is fully transparent. It starts inactive and is handed to the
    // swatch below as its frame.
    Shape* frame = ui::CreateShape(b->gameObject(), "Frame", Shape::Kind::Circle, {100, 100}, {0, 0, 0, 0});
    frame->borderColor = palette::text;
    frame->borderWidth = 5;
    // The ring covers the whole button, so it must not take the taps meant for it.
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    // The authored look of a swatch with no paint: an empty dark disc.
    Shape* paint = ui::CreateShape(b->gameObject(), "Paint", Shape::Kind::Circle, {76, 76}, WithAlpha(palette::raised, 0.6f));
    paint->raycastTarget = false;
    auto* swatch = b->gameObject()->AddComponent<CarPaintSelectionButton>();
    swatch->onSelectedEventKey = "PaintSelected";
    swatch->paintImage = Ref<Shape>(paint);
    swatch->frame = Ref<GameObject>(frame->gameObject());
    // The list keeps the order of creation: left to right, upper row first.
    view->paintSelectionButtons.emplace_back(swatch);
  }
}

}  // namespace td
