/*
 * Builds the menus' top bar as a tree of UI nodes and wires its components to the player's state.
 * BuildTopBar makes the holder with its view, stretches a panel inside it and has the section
 * builders fill that panel, left side first. The sections take managers and balance variables from
 * ManagerAssets and hand them, with the labels just made, to the components that work on them. The
 * cash and gem pills come back to BuildTopBar because the currency animation needs their icons, so
 * it is set up after them.
 */
#include "engine/ui/ui_factory.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/progress_manager.h"
#include "game/data/store_opener.h"
#include "game/garage/credits_label.h"
#include "game/garage/currency_animation_controller.h"
#include "game/garage/energy_counter.h"
#include "game/garage/profile_panel.h"
#include "game/menus/menu_builders.h"
#include "game/menus/menu_title.h"
#include "game/menus/show_store_event_sender.h"
#include "game/menus/top_bar_view.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

using widgets::Caption;
using widgets::Place;

namespace {

// Each pill's "+" opens the store on the tab that sells what the pill counts.
void LeadToStore(Button* add, StoreTab tab) {
  // The lambda holds a bare pointer to the sender, so the click must not outlive it. Sender and
  // button share one game object, and the subscription is given the button.
  auto* sender = add->gameObject()->AddComponent<ShowStoreEventSender>();
  sender->storeTabIndex = static_cast<int>(tab);
  add->onClick.Subscribe(add->SharedFromThis<Button>(), [sender] { sender->SendEvent(); });
}

void BuildProfile(GameObject* bar, ManagerAssets& managers) {
  RectTransform* profile = ui::CreateNode(bar, "Profile", {420, 110});
  Place(profile, {0, 0.5f}, {230, 0});
  GameObject* p = profile->gameObject();
  Shape* badge = ui::CreateShape(p, "Badge", Shape::Kind::Circle, {92, 92}, palette::experience, {-150, 0});
  badge->gradient = true;
  badge->colorBottom = ui::theme().blueDark;
  badge->borderColor = WithAlpha(palette::text, 0.5f);
  badge->borderWidth = 3;
  badge->raycastTarget = false;
  Label* level = Caption(badge->gameObject(), "Level", "1", 44, {92, 92}, {0, 0}, true, palette::text, TextAlign::Center);
  Caption(p, "Caption", "LEVEL", 24, {240, 32}, {60, 22}, true, palette::textDim);
  Slider* exp = ui::CreateSlider(p, "ExpBar", {250, 18}, 0, 1, false);
  exp->GetComponent<RectTransform>()->anchoredPosition = {65, -18};
  // The bar is for display: input is off and the handle hidden, leaving a fill that runs over the
  // range 0 to 1.
  exp->interactable = false;
  exp->handleRect->gameObject()->SetActive(false);
  Shape* fill = exp->fillRect->GetComponent<Shape>();
  fill->color = palette::experience;
  fill->colorBottom = ui::theme().blueDark;
  auto* panel = p->AddComponent<ProfilePanel>();
  panel->progressManager = managers.Find<ProgressManager>();
  panel->levelLabel = Ref<Label>(level);
  panel->expSlider = Ref<Slider>(exp);
}

void BuildTitle(GameObject* bar) {
  RectTransform* title = ui::CreateNode(bar, "Title", {480, 110});
  Place(title, {0, 0.5f}, {712, 0});
  GameObject* t = title->gameObject();
  t->AddComponent<UIViewListener>();
  Label* mode = Caption(t, "Mode", "", 24, {480, 32}, {0, 30}, true, ui::theme().accent, TextAlign::Center);
  Label* name = Caption(t, "Name", "", 40, {480, 56}, {0, -8}, true, palette::text, TextAlign::Center);
  // Without wrapping, a long name stays on one line and cannot grow into the mode label above it.
  name->wrap = false;
  t->AddComponent<MenuTitle>()->titleLabel = Ref<Label>(name);
  t->AddComponent<RaceModeLabel>()->raceModeLabel = Ref<Label>(mode);
}

void BuildEnergy(GameObject* bar, ManagerAssets& managers, float x) {
  widgets::CurrencyPill pill =
      widgets::CreateCurrencyPill(bar, "Energy", IconKind::Energy, palette::attention, "", 220);
  // Anchored to the bar's right edge, so x is negative and the pill keeps its distance from that
  // edge at any bar width.
  Place(pill.pill, {1, 0.5f}, {x, 0});
  LeadToStore(pill.add, StoreTab::Energy);
  Label* countdown = Caption(pill.pill->gameObject(), "NextEnergy", "", 24, {160, 30}, {0, -50}, true,
                             palette::textDim, TextAlign::Center);
  EnergyManager* energy = managers.Find<EnergyManager>();
  // Without an energy manager the pill stays as built: its store button is already wired, but no
  // counter is added and both labels keep their empty text.
  if (!energy) return;
  auto* counter = pill.pill->gameObject()->AddComponent<EnergyCounter>();
  counter->energyManager = energy;
  counter->energyValueLabel = Ref<Label>(pill.value);
  counter->timeToNextEnergyLabel = Ref<Label>(countdown);
}

// A balance pill whose number counts to every new value of the wallet's balance.
widgets::CurrencyPill BuildBalance(GameObject* bar, const char* name, IconKind kind, glm::vec4 tint,
                                   std::shared_ptr<IntVariable> balance, StoreTab tab, float width, float x) {
  // Made first, so that it glows behind the pill.
  Shape* glow = ui::CreateShape(bar, std::string(name) + "SpendGlow", Shape::Kind::Rect, {width + 16, 86},
                                WithAlpha(palette::bad, 0));
  // Half the height of 86, which makes the ends round. The glow is 16 wider than the pill, for
  // example 276 behind a pill of 260, which leaves 8 on each side.
  glow->cornerRadius = 43;
  glow->softness = 10;
  glow->raycastTarget = false;
  Place(glow, {1, 0.5f}, {x, 0});
  widgets::CurrencyPill pill = widgets::CreateCurrencyPill(bar, name, kind, tint, "", width);
  Place(pill.pill, {1, 0.5f}, {x, 0});
  LeadToStore(pill.add, tab);
  auto* credits = pill.value->gameObject()->AddComponent<CreditsLabel>();
  // The pointer came in by value and is moved on, so the label shares ownership of the balance and
  // the parameter is empty afterwards.
  credits->currency = std::move(balance);
  // The glow was created with alpha 0 and cannot be seen until its alpha is raised.
  credits->decreaseCurrencyParticles = Ref<Graphic>(glow);
  return pill;
}

}  // namespace

TopBarView* BuildTopBar(GameObject* parent, ManagerAssets& managers) {
  RectTransform* holder = ui::CreateNode(parent, "TopBar", {0, 120});
  holder->anchorMin = {0, 1};
  holder->anchorMax = {1, 1};
  holder->pivot = {0.5f, 1};
  holder->anchoredPosition = {0, -16};
  // The anchors span the parent's top edge, so the width here is a difference: a parent 1920 wide
  // gives a bar of 1880, 20 in from each side. The height of 120 is absolute because both anchors
  // share the same y.
  holder->sizeDelta = {-40, 120};
  auto* view = holder->gameObject()->AddComponent<UIView>();
  view->viewName = "TopBar";
  view->viewCategory = "General";
  view->startHidden = true;
  view->showTransition = {UITransition::Kind::Slide, 0.3f, {0, 0.3f}};
  view->hideTransition = {UITransition::Kind::Slide, 0.25f, {0, 0.3f}};
  auto* topBar = holder->gameObject()->AddComponent<TopBarView>();

  Shape* bar = ui::CreatePanel(holder->gameObject(), "Bar", {0, 120});
  bar->GetComponent<RectTransform>()->Stretch();
  bar->cornerRadius = 30;
  GameObject* b = bar->gameObject();

  BuildProfile(b, managers);
  BuildTitle(b);
  BuildEnergy(b, managers, -785);
  widgets::CurrencyPill cash = BuildBalance(b, "Cash", IconKind::Cash, palette::cash, managers.softCurrency,
                                                StoreTab::Cash, 260, -525);
  widgets::CurrencyPill gems = BuildBalance(b, "Gems", IconKind::Gem, palette::gems, managers.premiumCurrency,
                                                StoreTab::Gems, 230, -245);
  Button* settings = widgets::IconButton(b, "SettingsButton", IconKind::Gear, 84);
  Place(settings, {1, 0.5f}, {-70, 0});
  settings->onClick.Subscribe(settings->SharedFromThis<Button>(), [topBar] { topBar->ShowSettings(); });

  // The flying coins and gems pass over every popup, on a canvas of their own.
  Canvas* flights = ui::CreateCanvas("CurrencyFlightCanvas", 200);
  auto* animation = holder->gameObject()->AddComponent<CurrencyAnimationController>();
  animation->flightLayer = Ref<RectTransform>(flights->GetComponent<RectTransform>());
  animation->coinSprite = GameIcon(IconKind::Cash);
  animation->gemSprite = GameIcon(IconKind::Gem);
  animation->coinColor = palette::cash;
  animation->gemColor = palette::gems;
  // Both icons sit inside the pills, so the pills have to be built before this controller is
  // wired.
  animation->coinsTransform = Ref<RectTransform>(cash.icon->GetComponent<RectTransform>());
  animation->gemsTransform = Ref<RectTransform>(gems.icon->GetComponent<RectTransform>());
  topBar->currencyAnimationController = Ref<CurrencyAnimationController>(animation);

  // Screens on floors below the menus ask for the store through StoreOpener; the top bar opens it.
  auto* opener = holder->gameObject()->AddComponent<ShowStoreEventSender>();
  opener->topBarView = Ref<TopBarView>(topBar);
  StoreOpener::Requested.Subscribe(opener->SharedFromThis<ShowStoreEventSender>(), [opener](int tab) {
    // The tab is set before the event goes out, because this one sender serves every request and
    // would otherwise still hold the previous tab.
    opener->SetStoreIndex(tab);
    opener->SendEvent();
  });
  return topBar;
}

}  // namespace td
