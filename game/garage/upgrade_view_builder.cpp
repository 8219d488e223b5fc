/*
 * Builds the node tree of the upgrade screen in code and stores the nodes in the view and the
 * panel that drive them. BuildUpgradeView puts both components on one root and points them at the
 * shared CarVariables, so that view, panel and part buttons work on the same selected part. The
 * helpers then build the cards, the buy area and the part buttons. Most of them write straight
 * into the panel's fields, so the panel has to exist before they run.
 */
#include "game/garage/upgrade_view_builder.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/cars_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_stat_bar.h"
#include "game/garage/part_icons.h"
#include "game/garage/upgrade_button.h"
#include "game/garage/upgrade_stats_panel.h"
#include "game/garage/upgrade_view.h"
#include "game/modes/popup_utils.h"
#include "game/shell/menu_widgets.h"
#include "game/shell/palette.h"

namespace td {

namespace {

using widgets::Caption;

// Given to each part button of the row as its onSelectedEventKey.
constexpr const char* kPartGroupMessage = "UpgradePartSelected";

// A Caption with wrapping off, so a long car name or number stays on one line instead of breaking
// inside its box.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 at, bool bold, glm::vec4 color, TextAlign align = TextAlign::Left) {
  Label* l = Caption(parent, name, text, size, box, at, bold, color, align);
  l->wrap = false;
  return l;
}

// The car's picture, name and score with the previewed gain.
void BuildCarPanel(UpgradeStatsPanel& panel, GameObject* root) {
  Shape* card = ui::CreatePanel(root, "CarPanel", {620, 400}, {-520, 80});
  GameObject* c = card->gameObject();
  panel.carName = Text(c, "CarName", "", 44, {560, 60}, {0, 160}, true, palette::text, TextAlign::Center);
  Image* image = ui::CreateImage(c, "CarImage", {560, 280});
  // Pictures of other proportions are fitted into the 560 by 280 box, not stretched to it.
  image->preserveAspect = true;
  image->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  panel.carImage = image;
  Text(c, "ScoreCaption", "SCORE", 24, {140, 40}, {-170, -160}, false, palette::textDim);
  panel.carScore = Text(c, "CarScore", "", 44, {160, 56}, {-20, -160}, true, palette::text);
  // Placed right after the score, so the two read together as a value and its gain.
  panel.simulatedCarScore = Text(c, "SimulatedCarScore", "", 40, {160, 56}, {130, -160}, true, palette::good);
}

// One bar per stat of the race's stats, each with the preview bar behind it.
void BuildStats(UpgradeStatsPanel& panel, GameObject* root) {
  Shape* card = ui::CreatePanel(root, "StatsPanel", {880, 400}, {460, 80});
  GameObject* c = card->gameObject();
  const RaceStatTypes& race = CarCatalogue::Current().raceStats;
  const CarBaseStatType* stats[] = {race.power, race.acceleration, race.grip, race.gear, race.nitro};
  // Rows go down in steps of 58: with five stats the centres run from 150 to -82, which leaves the
  // bottom of the card to the nitro line at -160.
  float y = 150;
  for (const CarBaseStatType* stat : stats) {
    // A stat the catalogue lacks leaves no gap, because y moves on only after a row is built.
    if (!stat) continue;
    RectTransform* row = ui::CreateNode(c, stat->name, {840, 56}, {0, y});
    GameObject* r = row->gameObject();
    auto* slider = r->AddComponent<UpgradableStatSlider>();
    slider->statType = stat;
    slider->statName = Text(r, "StatName", stat->name, 32, {220, 50}, {-300, 0}, true, palette::text);
    // Has to be created before the value bar, as later siblings are drawn on top. The two share
    // place and size, so what shows of this one is the stretch beyond the current value.
    ProgressBar* preview = ui::CreateProgressBar(r, "UpgradeValueBar", {400, 22}, palette::good);
    preview->GetComponent<RectTransform>()->anchoredPosition = {40, 0};
    slider->upgradeValueBar = preview;
    ProgressBar* value = ui::CreateProgressBar(r, "ValueBar", {400, 22}, palette::experience);
    value->GetComponent<RectTransform>()->anchoredPosition = {40, 0};
    value->GetComponent<Shape>()->color = {0, 0, 0, 0};  // the preview's track shows through
    slider->valueBar = value;
    slider->valueText = Text(r, "Value", "", 32, {90, 50}, {300, 0}, true, palette::text, TextAlign::Right);
    // The value is right-aligned in a box ending at x 345 and the gain is left-aligned in one
    // starting there, so "+n" follows its number closely.
    slider->simulatedUpgradeValue = Text(r, "Gain", "", 32, {90, 50}, {390, 0}, true, palette::good);
    slider->positiveValueColor = palette::good;
    slider->negativeValueColor = palette::bad;
    // The panel reaches the sliders through this list, casting each entry back to
    // UpgradableStatSlider to show or hide its preview.
    panel.statBars.emplace_back(slider);
    y -= 58;
  }
  // Nitro has a bar like the other stats, and the panel needs the stat again to turn its points
  // into the seconds shown below.
  panel.nitroStatType = race.nitro;
  Text(c, "NitroCaption", "NITRO TIME", 24, {220, 40}, {-300, -160}, false, palette::textDim);
  panel.currentNitro = Text(c, "CurrentNitro", "", 32, {160, 50}, {-120, -160}, true, palette::nitro);
  panel.nitroUpgrade = Text(c, "NitroUpgrade", "", 32, {160, 50}, {40, -160}, true, palette::good);
}

// The car's quarter- and half-mile times driven perfectly, now and with the previewed level.
void BuildPredictedTimes(UpgradeStatsPanel& panel, GameObject* root) {
  Shape* card = ui::CreatePanel(root, "PredictedTimes", {620, 150}, {-520, -215});
  GameObject* c = card->gameObject();
  Text(c, "Caption", "PREDICTED TIMES, PERFECT DRIVE", 24, {580, 36}, {0, 50}, false, palette::textDim,
       TextAlign::Center);
  // The last two parameters are references to the panel's own fields, so assigning them in here is
  // what connects the labels to the panel.
  const auto row = [&](const char* name, const char* title, float y, Ref<Label>& now, Ref<Label>& next) {
    Text(c, std::string(name) + "Caption", title, 32, {180, 46}, {-200, y}, true, palette::text);
    now = Text(c, std::string(name) + "Now", "", 32, {160, 46}, {-20, y}, true, palette::text);
    widgets::AddIcon(c, std::string(name) + "Arrow", IconKind::Play, 24, palette::textDim, {80, y});
    next = Text(c, std::string(name) + "Next", "", 32, {160, 46}, {190, y}, true, palette::good);
  };
  row("QuarterMile", "1/4 mile", 4, panel.quarterMileNow, panel.quarterMileNext);
  row("HalfMile", "1/2 mile", -44, panel.halfMileNow, panel.halfMileNext);
}

Button* BuyButton(GameObject* parent, const char* name, IconKind kind, glm::vec4 tint, glm::vec2 at, Ref<Label>& price,
                  Ref<Shape>& background) {
  // The holder gives each button a parent of its own. The panel dims a button through the parent
  // of its background, so without holders the two would share one parent and fade together.
  RectTransform* holder = ui::CreateNode(parent, std::string(name) + "Holder", {400, 110}, at);
  Button* b = ui::CreateButton(holder->gameObject(), name, "", {400, 110}, palette::raised, palette::panel);
  b->GetComponent<Shape>()->borderColor = tint;
  b->GetComponent<Shape>()->borderWidth = 3;
  // The button's own shape is handed out as the background, which makes the holder its parent.
  background = b->GetComponent<Shape>();
  Text(b->gameObject(), "Caption", "UPGRADE", 24, {180, 36}, {-60, 26}, true, palette::textDim, TextAlign::Center);
  widgets::AddIcon(b->gameObject(), "Icon", kind, 44, tint, {-130, -14});
  price = Text(b->gameObject(), "Price", "", 44, {240, 56}, {20, -14}, true, tint, TextAlign::Center);
  return b;
}

// The buy buttons slide in sideways from under a mask; the max-level plate takes their place.
void BuildBuyArea(UpgradeStatsPanel& panel, GameObject* root) {
  RectTransform* area = ui::CreateNode(root, "BuyArea", {880, 150}, {460, -215});
  area->gameObject()->AddComponent<RectMask>();
  RectTransform* buttons = ui::CreateNode(area->gameObject(), "BuyUpgradeButtons", {880, 150});
  // Anchored to the area's left edge with the same pivot as the panel's restingPivot, {0, 1}.
  // Moving pivot x to 1 shifts the 880-wide strip by its full width, which takes it entirely out
  // of the 880-wide mask.
  buttons->anchorMin = buttons->anchorMax = {0, 1};
  buttons->pivot = {0, 1};
  buttons->anchoredPosition = {0, 0};
  panel.buyUpgradeButtons = buttons;
  // At -220 and 220 with a width of 400, the buttons leave a gap of 40 between them and 20 at each
  // end of the strip.
  Button* cash = BuyButton(buttons->gameObject(), "UpgradeButton", IconKind::Cash, palette::cash, {-220, 0},
                           panel.upgradePrice, panel.upgradeButtonBackground);
  Button* gems = BuyButton(buttons->gameObject(), "GemsUpgradeButton", IconKind::Gem, palette::gems, {220, 0},
                           panel.gemsUpgradePrice, panel.gemsUpgradebuttonBackground);
  panel.upgradeButton = cash;
  panel.gemsUpgradeButton = gems;
  // The lambda refers to the panel directly, so the button must not outlive it; both belong to the
  // same screen root.
  cash->onClick.Subscribe(cash->SharedFromThis<Button>(), [&panel] { panel.BuyUpgradeForSoftCurrency(); });
  gems->onClick.Subscribe(gems->SharedFromThis<Button>(), [&panel] { panel.BuyUpgradeForGems(); });

  // A child of the root and not of the masked area, so it neither slides nor gets clipped, though
  // it has the same centre as the area.
  Shape* plate = ui::CreateShape(root, "MaxLevel", Shape::Kind::Rect, {880, 110}, palette::raised, {460, -215});
  plate->cornerRadius = 28;
  // Keeps the colour and scales its alpha alone to 30 percent.
  plate->borderColor = palette::textDim * glm::vec4(1, 1, 1, 0.3f);
  plate->borderWidth = 2;
  panel.maxLevelText = Text(plate->gameObject(), "Text", "", 40, {820, 60}, {0, 0}, true, palette::textDim,
                            TextAlign::Center);
  panel.maxLevelParent = plate->gameObject();
}

UpgradeButton* BuildPartButton(GameObject* row, const CarUpgradablePart& part, float x) {
  Shape* bg = ui::CreateShape(row, part.name, Shape::Kind::Rect, UpgradeButton::kDeselectedSize, palette::raised, {x, 0});
  bg->cornerRadius = 24;
  GameObject* b = bg->gameObject();
  // The chosen part's button takes no taps, yet it is the brightest, not greyed.
  b->AddComponent<Button>()->disabledTint = glm::vec4(1.0f);
  auto* button = b->AddComponent<UpgradeButton>();
  button->onSelectedEventKey = kPartGroupMessage;
  // The button stores the part's address, so the part has to live as long as the screen.
  button->carUpgradablePart = &part;
  button->background = bg;
  button->selectedColor = palette::text;
  button->deselectedColor = palette::raised;
  button->selectedPart = &CarVariables::Instance().selectedPart;
  auto* iconNode = ui::CreateNode(b, "Icon", {54, 54}, {-62, 14});
  auto* icon = iconNode->gameObject()->AddComponent<Icon>();
  icon->icon = PartIcon(part.icon);
  button->icon = icon;
  Label* name = Text(b, "Name", part.name, 24, {130, 36}, {34, 14}, true, palette::backdrop);
  // Starts hidden, in keeping with the deselected size and colour the button is built with.
  name->gameObject()->SetActive(false);
  button->nameLabel = name->gameObject();
  // At least one pip, so the division below cannot be by zero.
  const int pips = std::max(1, part.maxUpgradeLevel);
  const float gap = 4;
  // The pips share 176 units with gaps of 4 and are at most 28 wide: 5 levels would allow 32 and
  // get 28, while 10 levels get (176 - 36) / 10 = 14.
  const float width = std::min(28.0f, (176.0f - gap * static_cast<float>(pips - 1)) / static_cast<float>(pips));
  // Used to centre the pips on the button: 5 of them at 28 span 156, so their centres run from -64
  // to 64 in steps of 32.
  const float span = width * static_cast<float>(pips) + gap * static_cast<float>(pips - 1);
  for (int i = 0; i < pips; ++i) {
    Shape* pip = ui::CreateShape(b, "Pip" + std::to_string(i), Shape::Kind::Rect, {width, 10}, button->openPipColor,
                                 {-span * 0.5f + width * 0.5f + (width + gap) * static_cast<float>(i), -32});
    pip->cornerRadius = 5;
    // Added from left to right, so an index in progressImages is also the pip's place in the row.
    button->progressImages.emplace_back(pip);
  }
  Icon* lock = widgets::AddIcon(b, "Padlock", IconKind::Lock, 40, palette::attention, {74, 22});
  button->padlock = lock->gameObject();
  return button;
}

}  // namespace

UpgradeView* BuildUpgradeView(GameObject* parent, const ManagerAssets& managers) {
  RectTransform* root = ui::CreateStretched(parent, "Upgrade");
  GameObject* r = root->gameObject();
  auto* frameworkView = r->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "Upgrade";
  frameworkView->startHidden = true;
  // The screen resets the part before the panel starts listening: the view comes first.
  auto* view = r->AddComponent<UpgradeView>();
  auto* panel = r->AddComponent<UpgradeStatsPanel>();
  CarVariables& vars = CarVariables::Instance();
  view->carSelectedInGarage = &vars.selectedCarInMenu;
  view->selectedPart = &vars.selectedPart;
  panel->selectedCar = &vars.selectedCarInMenu;
  panel->upgradablePartVariable = &vars.selectedPart;
  panel->upgradesManager = managers.Find<UpgradesManager>();
  panel->wallet = managers.Find<Wallet>();
  panel->carsManager = managers.Find<CarsManager>();
  // These two must match the names in the panel's UISoundRef fields, which the buy buttons use as
  // their click sounds.
  UISound::Register("General", "enough currency");
  UISound::Register("General", "not enough currency");
  // A static hook, set for the whole program and not for this screen; building the screen again
  // assigns the same captureless lambda.
  UpgradesManager::ShowNotEnoughCurrency = [](Currency currency) { PopupUtils::ShowNoCurrencyPopup(currency); };

  Button* back = widgets::IconButton(r, "BackButton", IconKind::Back, 96);
  widgets::Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });

  BuildCarPanel(*panel, r);
  BuildStats(*panel, r);
  BuildPredictedTimes(*panel, r);
  BuildBuyArea(*panel, r);

  RectTransform* row = ui::CreateNode(r, "Parts", {1400, 150}, {0, -395});
  view->partsRow = row->gameObject();
  // With no manager the list comes from CarData, so the row of parts can still be built.
  const auto& parts = panel->upgradesManager ? panel->upgradesManager->upgradableParts : CarData::UpgradableParts();
  const float step = 230;
  // Centres the row on x 0: six parts 230 apart would run from -575 to 575.
  float x = -step * 0.5f * static_cast<float>(parts.size() - 1);
  for (const CarUpgradablePart* part : parts) {
    view->upgradeButtons.emplace_back(BuildPartButton(row->gameObject(), *part, x));
    x += step;
  }
  // Takes the same place as the parts row, which works because UpgradeView::OnShowStarted turns on
  // just one of the two.
  Label* hint = Text(r, "NoCarHint", "Buy a car in the CAR MARKET to upgrade it", 32, {1200, 60}, {0, -395}, true,
                     palette::textDim, TextAlign::Center);
  view->noCarHint = hint->gameObject();
  return view;
}

}  // namespace td
