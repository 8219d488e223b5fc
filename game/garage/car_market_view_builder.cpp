/*
 * Assembles the widget trees of two menu screens and wires their components together. The list
 * gets a cell builder that makes its cards later, on demand, while the details screen is built
 * whole at once. Cards, details view and carousel all receive the address of the same CarVariables
 * marketOffer, so the chosen car is shared through that one variable rather than passed between
 * screens. Shared helpers make the labels, stat rows and price buttons, and hand back the
 * references the components fill in later. Buy, picture and arrow clicks are forwarded to those
 * components, which hold the logic.
 */
#include "game/garage/car_market_view_builder.h"

#include "engine/ui/navigation_graph.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_sound.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_catalogue.h"
#include "game/data/cars_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/player_inventory.h"
#include "game/garage/car_carousel_selection.h"
#include "game/garage/car_market.h"
#include "game/garage/car_market_offer_button.h"
#include "game/garage/car_offer_details_view.h"
#include "game/garage/car_offers_panel.h"
#include "game/garage/car_stat_bar.h"
#include "game/shell/menu_widgets.h"
#include "game/shell/palette.h"

namespace td {

namespace {

using widgets::Caption;

// Caption takes the colour before the alignment, while this wrapper takes the alignment last so
// that it can default to Left. Wrapping is turned off, so a long car name or price stays on one
// line and doesn't spill into the row below.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 at, bool bold, glm::vec4 color, TextAlign align = TextAlign::Left) {
  Label* l = Caption(parent, name, text, size, box, at, bold, color, align);
  l->wrap = false;
  return l;
}

// The name serves both as the node's name and as the view's name under the "Menu" category, so
// renaming it here also changes what the navigation has to ask for. The view starts hidden, and
// its back button is already wired when the caller adds the rest.
UIView* MenuView(GameObject* parent, const char* name) {
  RectTransform* root = ui::CreateStretched(parent, name);
  auto* view = root->gameObject()->AddComponent<UIView>();
  view->viewCategory = "Menu";
  view->viewName = name;
  view->startHidden = true;
  Button* back = widgets::IconButton(root->gameObject(), "BackButton", IconKind::Back, 96);
  widgets::Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });
  return view;
}

// A magnifying glass: the lens and its handle.
std::shared_ptr<const VectorIcon> MagnifierIcon() {
  using namespace icon_shapes;
  // Built on the first call and shared by every card after that. The handle starts on the lens's
  // rim: along the diagonal the ring reaches 0.42 + 0.26 * 0.707, about 0.6, which is where the
  // bar begins.
  static const auto icon = std::make_shared<const VectorIcon>(
      std::vector<IconPrim>{Ring({0.42f, 0.42f}, 0.26f, 0.09f), Bar({0.6f, 0.6f}, {0.88f, 0.88f}, 0.12f)});
  return icon;
}

// The stats of the race as rows of bars, from the top row's height down.
std::vector<Ref<CarStatBar>> StatRows(GameObject* parent, float top, float rowHeight, float barWidth, float fontSize,
                                      float width) {
  // The bars come back in row order for the owner to update. On a card, top 72 and row height 36
  // put five rows at 72, 36, 0, -36 and -72, centred on the parent node.
  std::vector<Ref<CarStatBar>> bars;
  const RaceStatTypes& race = CarCatalogue::Current().raceStats;
  float y = top;
  for (const CarBaseStatType* stat : {race.power, race.acceleration, race.grip, race.gear, race.nitro}) {
    // A missing stat is skipped before y moves down, so the rows below close up and leave no gap.
    if (!stat) continue;
    RectTransform* row = ui::CreateNode(parent, stat->name, {width, rowHeight}, {0, y});
    // The fields are set after the component is added, so Awake has to run later than this: it
    // sets the 0 to 1000 scale on valueBar, which is still empty at this point.
    auto* bar = row->gameObject()->AddComponent<CarStatBar>();
    bar->statType = stat;
    // The 80 is the value label's 70 plus a gap of 10. On a card, 380 - 150 - 80 leaves 150 for
    // the name, so the name spans -190 to -40, the bar -40 to 110 and the digits 120 to 190.
    const float nameWidth = width - barWidth - 80;
    bar->statName = Text(row->gameObject(), "StatName", stat->name, fontSize, {nameWidth, rowHeight}, {-width * 0.5f + nameWidth * 0.5f, 0},
                         false, palette::textDim);
    ProgressBar* value = ui::CreateProgressBar(row->gameObject(), "ValueBar", {barWidth, rowHeight * 0.4f}, palette::experience);
    value->GetComponent<RectTransform>()->anchoredPosition = {-width * 0.5f + nameWidth + barWidth * 0.5f, 0};
    bar->valueBar = value;
    bar->valueText = Text(row->gameObject(), "Value", "", fontSize, {70, rowHeight}, {width * 0.5f - 35, 0}, true,
                          palette::text, TextAlign::Right);
    bars.emplace_back(bar);
    y -= rowHeight;
  }
  return bars;
}

// A buy button in the currency's colour: its icon and the price.
Button* PriceButton(GameObject* parent, const char* name, IconKind kind, glm::vec4 tint, glm::vec2 size, glm::vec2 at,
                    float fontSize, Ref<Label>& price) {
  // The button's own text stays empty because the price is a separate label, returned through the
  // reference parameter so that the owner can rewrite it. The tint colours border, icon and digits
  // alike.
  Button* b = ui::CreateButton(parent, name, "", size, palette::raised, palette::panel);
  b->GetComponent<RectTransform>()->anchoredPosition = at;
  Shape* shape = b->GetComponent<Shape>();
  shape->borderColor = tint;
  shape->borderWidth = 3;
  b->clickSoundName.clear();  // the purchase, or the popup, makes the sound
  // Icon and label offsets follow the font size. With a width of 370 and size 36 the icon sits at
  // -149, and the 280 wide label is shifted right by 21.6 to clear it.
  widgets::AddIcon(b->gameObject(), "Icon", kind, fontSize * 1.1f, tint, {-size.x * 0.5f + fontSize, 0});
  price = Text(b->gameObject(), "Price", "", fontSize, {size.x - fontSize * 2.5f, size.y}, {fontSize * 0.6f, 0}, true, tint,
               TextAlign::Center);
  return b;
}

// Makes one empty card with blank texts; CarOffersPanel::SetCell later finds the
// CarMarketOfferButton on the returned object and shows a car on it. That component must therefore
// stay on the root of the cell.
GameObject* BuildOfferCard(GameObject* parent, CarMarket* market, CarsManager* carsManager) {
  // Cells are made while the list binds, outside the scene's build: the bars wake once wired.
  BuildScope scope;
  Shape* card = ui::CreatePanel(parent, "Offer", {420, 620});
  GameObject* c = card->gameObject();
  auto* offer = c->AddComponent<CarMarketOfferButton>();
  offer->carMarket = market;
  offer->carsManager = carsManager;
  // A pointer to the shared variable, not to a car, so the card can reach whichever offer is
  // chosen at the time.
  offer->selectedCar = &CarVariables::Instance().marketOffer;
  offer->carNameText = Text(c, "CarName", "", 40, {380, 56}, {0, 265}, true, palette::text, TextAlign::Center);
  Text(c, "ScoreCaption", "SCORE", 24, {120, 36}, {-70, 222}, false, palette::textDim, TextAlign::Right);
  offer->carScoreText = Text(c, "CarScore", "", 32, {120, 40}, {70, 222}, true, palette::text);

  // The picture is a child of this faintly tinted button, so the button's area of 390 by 200
  // frames it with a margin of 5 on each side.
  Button* details = ui::CreateButton(c, "DetailsButton", "", {390, 200}, {0, 0, 0, 0.25f}, {0, 0, 0, 0.1f});
  details->GetComponent<RectTransform>()->anchoredPosition = {0, 100};
  details->GetComponent<Shape>()->cornerRadius = 20;
  offer->detailsButton = details;
  Image* image = ui::CreateImage(details->gameObject(), "CarImage", {380, 190});
  image->preserveAspect = true;
  offer->carImage = image;
  Shape* magnifier = ui::CreateShape(details->gameObject(), "Magnifier", Shape::Kind::Circle, {64, 64}, palette::text,
                                     {150, -62});
  auto* lens = ui::CreateNode(magnifier->gameObject(), "Icon", {40, 40})->gameObject()->AddComponent<Icon>();
  lens->icon = MagnifierIcon();
  lens->color = palette::backdrop;
  offer->magnifierParent = magnifier->gameObject();
  // The handler keeps a Ref and checks it on each click, so a click does nothing once the card's
  // component is gone.
  details->onClick.Subscribe(details->SharedFromThis<Button>(), [o = Ref<CarMarketOfferButton>(offer)] {
    if (CarMarketOfferButton* b = o.get()) b->OnClick();
  });

  RectTransform* stats = ui::CreateNode(c, "Stats", {380, 180}, {0, -70});
  offer->carStatBars = StatRows(stats->gameObject(), 72, 36, 150, 24, 380);

  Button* cash = PriceButton(c, "BuySoftButton", IconKind::Cash, palette::cash, {370, 72}, {0, -200}, 36, offer->carPriceText);
  offer->buySoftButton = cash;
  auto* shine = cash->gameObject()->AddComponent<ShineEffect>();
  offer->shinyEffect = shine;
  Button* gems = PriceButton(c, "BuyPremiumButton", IconKind::Gem, palette::gems, {370, 72}, {0, -282}, 36,
                             offer->carPriceInGemsText);
  offer->buyPremiumButton = gems;
  // The flag picks the currency: true pays with cash, false with gems. The details screen's
  // buttons use the same meaning.
  cash->onClick.Subscribe(cash->SharedFromThis<Button>(), [o = Ref<CarMarketOfferButton>(offer)] {
    if (CarMarketOfferButton* b = o.get()) b->TryBuyThisCar(true);
  });
  gems->onClick.Subscribe(gems->SharedFromThis<Button>(), [o = Ref<CarMarketOfferButton>(offer)] {
    if (CarMarketOfferButton* b = o.get()) b->TryBuyThisCar(false);
  });

  // Covers exactly the area of the two buy buttons: each is 72 high with a gap of 10 between them,
  // which makes 154, centred at -241. Move or resize it together with them. The multiplication
  // lowers only the alpha of the colour.
  Shape* owned = ui::CreateShape(c, "Owned", Shape::Kind::Rect, {370, 154}, palette::good * glm::vec4(1, 1, 1, 0.16f),
                                 {0, -241});
  owned->cornerRadius = 24;
  owned->borderColor = palette::good;
  owned->borderWidth = 3;
  widgets::AddIcon(owned->gameObject(), "Check", IconKind::Check, 56, palette::good, {-95, 0});
  Text(owned->gameObject(), "Text", "OWNED", 44, {200, 60}, {40, 0}, true, palette::good, TextAlign::Center);
  // Off at first, since a fresh card has no car yet; the card component gets the reference to
  // switch it.
  owned->gameObject()->SetActive(false);
  offer->ownedMarker = owned->gameObject();
  return c;
}

void BuildOffersList(GameObject* parent, const ManagerAssets& managers) {
  UIView* view = MenuView(parent, "CarMarket");
  GameObject* v = view->gameObject();
  auto* panel = v->AddComponent<CarOffersPanel>();
  panel->carMarket = managers.Find<CarMarket>();
  panel->playerInventory = managers.Find<PlayerInventory>();
  Text(v, "Subtitle", "Every car you can own. Tap a picture for a closer look.", 24, {1000, 36}, {0, 300}, false,
       palette::textDim, TextAlign::Center);
  // The node's height of 660 leaves 20 above and below a card of 620.
  RectTransform* listNode = ui::CreateNode(v, "Offers", {1760, 660}, {0, -60});
  auto* list = listNode->gameObject()->AddComponent<RecyclingScrollList>();
  list->vertical = false;
  // Must match the panel size in BuildOfferCard, because the list is told the size here and
  // doesn't get it from the builder.
  list->cellSize = {420, 620};
  list->spacing = 28;
  list->padding = 20;
  CarMarket* market = panel->carMarket;
  CarsManager* carsManager = managers.Find<CarsManager>();
  // The list calls this after the function has returned, so the two manager pointers are captured
  // by value and not through the local panel or the managers parameter.
  list->cellBuilder = [market, carsManager](GameObject* cellParent) { return BuildOfferCard(cellParent, market, carsManager); };
  panel->offerList = list;
}

// The showroom's stage: a pool of light on a dark floor under the car.
GameObject* BuildShowroomSet(GameObject* parent) {
  RectTransform* set = ui::CreateStretched(parent, "Showroom");
  GameObject* s = set->gameObject();
  // Light, floor and rim share x = -250 with the car's name and picture on the details screen;
  // shift them together or the car leaves its stage.
  Shape* beam = ui::CreateShape(s, "Spotlight", Shape::Kind::Circle, {760, 560}, {1, 0.96f, 0.88f, 0.08f}, {-250, 60});
  beam->softness = 90;
  Shape* floor = ui::CreateShape(s, "Floor", Shape::Kind::Circle, {900, 140}, {1, 1, 1, 0.08f}, {-250, -75});
  floor->softness = 40;
  Shape* rim = ui::CreateShape(s, "FloorRim", Shape::Kind::Circle, {900, 140}, palette::experience * glm::vec4(1, 1, 1, 0.45f),
                               {-250, -75});
  rim->thickness = 4;
  // The set starts off and is switched by CarOfferDetailsView: on when the view starts to show,
  // off when it has finished hiding.
  s->SetActive(false);
  return s;
}

void BuildOfferDetails(GameObject* parent, const ManagerAssets& managers) {
  UIView* frameworkView = MenuView(parent, "CarOfferDetails");
  GameObject* v = frameworkView->gameObject();
  GameObject* showroom = BuildShowroomSet(v);
  auto* view = v->AddComponent<CarOfferDetailsView>();
  view->carMarket = managers.Find<CarMarket>();
  view->carsManager = managers.Find<CarsManager>();
  view->selectedCarDataVariable = &CarVariables::Instance().marketOffer;
  view->showroomSet = showroom;

  auto* carousel = v->AddComponent<CarCarouselSelection>();
  carousel->carDataVariable = &CarVariables::Instance().marketOffer;
  // This label goes to the carousel and not to the view, whose ShowCar writes the picture, score
  // and bars but no name.
  carousel->carName = Text(v, "CarName", "", 64, {900, 80}, {-250, 290}, true, palette::text, TextAlign::Center);
  view->carouselSelection = carousel;
  // Left arrow first, then right. They stand at -760 and 260, each 510 away from the stage's
  // centre at -250.
  for (bool right : {false, true}) {
    Button* arrow = widgets::IconButton(v, right ? "RightArrow" : "LeftArrow", IconKind::Back, 110);
    arrow->GetComponent<RectTransform>()->anchoredPosition = {right ? 260.0f : -760.0f, 60};
    // Both arrows use the Back icon, so the right one is turned half round to point the other way.
    if (right) arrow->GetComponentInChildren<Icon>()->GetComponent<RectTransform>()->localRotation = 180;
    carousel->changeCarArrows.emplace_back(arrow->gameObject());
    // The direction is captured by value because the loop variable is gone by the time of a click.
    arrow->onClick.Subscribe(arrow->SharedFromThis<Button>(), [c = Ref<CarCarouselSelection>(carousel), right] {
      if (CarCarouselSelection* s = c.get()) s->ChangeCar(right);
    });
  }
  Image* image = ui::CreateImage(v, "CarImage", {880, 440});
  image->preserveAspect = true;
  image->GetComponent<RectTransform>()->anchoredPosition = {-250, 40};
  view->carImage = image;

  Shape* stats = ui::CreatePanel(v, "StatsPanel", {560, 440}, {620, 60});
  Text(stats->gameObject(), "ScoreCaption", "SCORE", 24, {200, 36}, {-130, 180}, false, palette::textDim);
  view->carScore = Text(stats->gameObject(), "CarScore", "", 56, {240, 70}, {130, 180}, true, palette::text,
                        TextAlign::Right);
  view->statBars = StatRows(stats->gameObject(), 100, 56, 220, 32, 510);

  // Fills view->cashPrice, and the next call view->premiumPrice; RefreshPrice writes the amounts
  // into them.
  Button* cash = PriceButton(v, "BuySoftButton", IconKind::Cash, palette::cash, {460, 120}, {-250, -350}, 48, view->cashPrice);
  Button* gems = PriceButton(v, "BuyPremiumButton", IconKind::Gem, palette::gems, {460, 120}, {300, -350}, 48,
                             view->premiumPrice);
  cash->onClick.Subscribe(cash->SharedFromThis<Button>(), [view] { view->BuySelectedCar(true); });
  gems->onClick.Subscribe(gems->SharedFromThis<Button>(), [view] { view->BuySelectedCar(false); });
}

}  // namespace

void BuildCarMarketViews(GameObject* parent, const ManagerAssets& managers) {
  // The same group and name are used by CarOfferDetailsView::BuySelectedCar to play the sound, so
  // change them in both places.
  UISound::Register("General", "purchase");
  BuildOffersList(parent, managers);
  BuildOfferDetails(parent, managers);
}

}  // namespace td
