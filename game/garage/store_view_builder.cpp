/*
 * Builds the store's object tree in one pass from StoreContent::Current, which must be set before.
 * For each tab it makes the page and its cards first, because the tab button needs the page's
 * CanvasGroup to fade it. Cards and tabs are handed to MainStoreView in content order. Prices and
 * buying are left to the StoreItemPanel on each card, which gets the item's data here and its
 * energy manager and wallet later, through SetPanel.
 */
#include "game/garage/store_view_builder.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/wallet.h"
#include "game/garage/iap_controller.h"
#include "game/garage/main_store_view.h"
#include "game/garage/purchase_confirmation.h"
#include "game/garage/store_content.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"
#include "game/shell/utils.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

namespace {

constexpr glm::vec2 kTabSize{330, 96};
constexpr glm::vec2 kCardSize{430, 600};
constexpr const char* kTabGroup = "StoreTabSelected";

struct Look {
  IconKind icon;
  glm::vec4 color;
  const char* unit;  // what a pack's amount counts
};

// Energy leaves the switch for the last return, so every path gives a value.
Look LookOf(StoreLook look) {
  switch (look) {
    case StoreLook::Gems: return {IconKind::Gem, palette::gems, "GEMS"};
    case StoreLook::Cash: return {IconKind::Cash, palette::cash, "CASH"};
    case StoreLook::Energy: break;
  }
  return {IconKind::Energy, palette::attention, "ENERGY"};
}

// Clamping matters because a tab's transition can pass its end by part of a frame: t = 1.03 gives
// exactly b, and t = -0.02 gives exactly a.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

StoreTabButton* BuildTab(GameObject* row, const StoreTabEntry& entry, size_t index, size_t count, CanvasGroup* page) {
  const Look look = LookOf(entry.look);
  Button* button = ui::CreateButton(row, entry.name, "", kTabSize, palette::raised, palette::raised);
  Shape* plate = button->GetComponent<Shape>();
  // Half the height, 48, makes the ends of the plate full half circles.
  plate->cornerRadius = kTabSize.y * 0.5f;
  plate->shadow = false;
  plate->borderColor = WithAlpha(look.color, 0.35f);
  plate->borderWidth = 3;
  const float step = kTabSize.x + 28;
  // Centres the row on its parent. The step is 330 + 28 = 358, so three tabs sit at -358, 0 and
  // 358, and a single tab at 0. The count is at least 1 here, so count - 1 cannot wrap around.
  button->GetComponent<RectTransform>()->anchoredPosition = {
      (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * step, 0};
  Icon* icon = widgets::AddIcon(button->gameObject(), "Icon", look.icon, 48, look.color, {-95, 0});
  Label* label = Caption(button->gameObject(), "Label", entry.name, 36, {200, 56}, {40, 0}, true, palette::textDim,
                         TextAlign::Center);
  label->wrap = false;
  auto* tab = button->gameObject()->AddComponent<StoreTabButton>();
  // The same key on each tab makes them one toggle group.
  tab->onSelectedEventKey = kTabGroup;
  tab->content = Ref<CanvasGroup>(page);
  // Selected, the tab fills with its colour and its words turn dark on it; deselected it is a dark
  // plate with the colour in its rim and icon only.
  tab->animator = [plate = Ref<Shape>(plate), icon = Ref<Icon>(icon), label = Ref<Label>(label),
                   color = look.color](const std::string&, float t) {
    if (plate) {
      plate->color = Mix(palette::raised, color, t);
      // The lower end goes to the tab's colour at three quarters of its brightness. At t = 0 both
      // ends are the raised colour, so the gradient shows only as the tab fills.
      plate->colorBottom = Mix(palette::raised, color * glm::vec4(0.75f, 0.75f, 0.75f, 1), t);
      plate->gradient = true;
    }
    if (icon) icon->color = Mix(color, palette::backdrop, t);
    if (label) label->color = Mix(palette::textDim, palette::backdrop, t);
  };
  // Draws the deselected look now; otherwise the tab would keep its creation colours until its
  // first transition.
  tab->animator("Time", 0);
  return tab;
}

// A pile of one, two or three icons: the bigger the pack, the bigger the pile.
void BuildPile(GameObject* card, IconKind kind, glm::vec4 color, int tier) {
  const glm::vec2 centre{0, 150};
  Shape* glow = ui::CreateShape(card, "Glow", Shape::Kind::Circle, {270, 270}, WithAlpha(color, 0.20f), centre);
  glow->softness = 40;
  // The glow is decoration and must not catch taps.
  glow->raycastTarget = false;
  static const glm::vec2 kOffsets[3][3] = {{{0, 0}}, {{-40, -12}, {40, 12}}, {{-55, -20}, {55, -20}, {0, 28}}};
  // From the fourth card on the pile stays at three icons. Row n - 1 of the table holds n offsets
  // and the rest of the row is not read: for tier 2 the icons sit at (-40, 138) and (40, 162).
  const int n = std::clamp(tier, 1, 3);
  for (int i = 0; i < n; ++i)
    widgets::AddIcon(card, "Icon" + std::to_string(i), kind, n == 1 ? 150.0f : 120.0f, color, centre + kOffsets[n - 1][i]);
}

// Builds one card and the StoreItemPanel that runs it. The tier is the card's place on its page,
// counted from 1, so the pile grows with the order in the content file and not with the amount.
StoreItemPanel* BuildCard(GameObject* page, const StoreItemEntry& item, StoreLook tabLook, int tier) {
  const Look look = LookOf(tabLook);
  Shape* card = ui::CreatePanel(page, item.key, kCardSize);
  card->borderColor = WithAlpha(look.color, 0.35f);
  card->borderWidth = 3;
  card->cornerRadius = 32;
  GameObject* c = card->gameObject();
  // Energy items are not sizes of one pack, so they show a single icon wherever they stand.
  BuildPile(c, look.icon, look.color, tabLook == StoreLook::Energy ? 1 : tier);

  // A pack is an item with an amount to show: gem packs by their flag, cash packs by a count that
  // the content reader keeps at 1 or more.
  const bool pack = item.isInapp || item.storeItemCount > 0;
  int amount = item.storeItemCount;
  if (item.isInapp) {
    const auto& ids = IAPController::kGemPackIDs;
    const auto it = std::find_if(ids.begin(), ids.end(), [&](const char* id) { return item.key == id; });
    // The position of the id picks the amount, so kGemPackIDs and kGemPackAmounts must keep the
    // same order. The search has to succeed, as the index would otherwise be past the end; the
    // content reader ensures it by refusing an inapp key that is not in kGemPackIDs.
    amount = IAPController::kGemPackAmounts[static_cast<size_t>(it - ids.begin())];
  }
  // A pack's headline is its amount and unit, with the title on a line of its own below. Other
  // items use the title as the headline, so their text moves up from -108 to -70 to close the gap.
  const std::string headline = pack ? Utils::FormatAmount(amount) + " " + look.unit : item.title;
  Label* head = Caption(c, "Amount", headline, 44, {kCardSize.x - 30, 60}, {0, -10}, true, look.color, TextAlign::Center);
  head->wrap = false;
  if (pack) {
    Label* name = Caption(c, "Title", item.title, 28, {kCardSize.x - 30, 40}, {0, -62}, true, palette::text,
                          TextAlign::Center);
    name->wrap = false;
  }
  Caption(c, "Text", item.text, 24, {kCardSize.x - 40, 64}, {0, pack ? -108.0f : -70.0f}, false, palette::textDim,
          TextAlign::Center);

  if (!item.tag.empty()) {
    // Half the card's height, 300, puts the ribbon's centre on the top edge, so 25 of its 50 units
    // stand above the card.
    Shape* ribbon = ui::CreateShape(c, "Tag", Shape::Kind::Rect, {250, 50}, look.color, {0, kCardSize.y * 0.5f});
    ribbon->cornerRadius = 25;
    ribbon->raycastTarget = false;
    Label* tag = Caption(ribbon->gameObject(), "Label", item.tag, 24, {240, 44}, {0, 0}, true, palette::backdrop,
                         TextAlign::Center);
    tag->wrap = false;
  }

  Button* buy = ui::CreateButton(c, "BuyButton", "", {330, 104}, theme().go, theme().goDark);
  buy->GetComponent<RectTransform>()->anchoredPosition = {0, -222};
  Label* price = nullptr;
  Icon* gem = nullptr;
  // A gem pack's price stays blank until the panel's Refresh writes it, and its label takes the
  // button's full width because there is no gem beside it.
  if (item.isInapp) {
    price = Caption(buy->gameObject(), "Price", "", 40, {300, 70}, {0, 0}, true, palette::text, TextAlign::Center);
  } else {
    gem = widgets::AddIcon(buy->gameObject(), "Gem", IconKind::Gem, 50, palette::text, {-60, 0});
    price = Caption(buy->gameObject(), "Price", std::to_string(item.priceInGems), 40, {170, 70}, {35, 0}, true,
                    palette::text, TextAlign::Center);
  }
  price->wrap = false;

  auto* panel = c->AddComponent<StoreItemPanel>();
  panel->storeItemKey = item.key;
  panel->isInapp = item.isInapp;
  panel->priceInGems = item.priceInGems;
  panel->storeItemCount = item.storeItemCount;
  panel->priceLabel = Ref<Label>(price);
  panel->buyButton = Ref<Button>(buy);
  // Left empty for a gem pack. The panel uses it to hide the gem while the energy refill reads
  // FULL.
  if (gem) panel->priceIcon = Ref<GameObject>(gem->gameObject());
  // The lambda keeps a bare panel pointer, which relies on the panel and the button living on the
  // same card.
  buy->onClick.Subscribe(buy->SharedFromThis<Button>(), [panel] { panel->BuyItem(); });
  return panel;
}

}  // namespace

MainStoreView* BuildMainStoreView(GameObject* parent, const ManagerAssets& managers) {
  // Registers the template before the component that opens the popup is added below.
  RegisterPurchaseConfirmation();
  RectTransform* root = ui::CreateStretched(parent, "MainStore");
  GameObject* r = root->gameObject();
  auto* frameworkView = r->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu-Store";
  frameworkView->viewName = "MainStore";
  frameworkView->startHidden = true;
  auto* view = r->AddComponent<MainStoreView>();
  view->energyManager = managers.Find<EnergyManager>();
  view->wallet = managers.Find<Wallet>();
  // The development store's decisions are asked for wherever a purchase starts.
  r->AddComponent<PurchaseConfirmation>();

  Button* back = widgets::IconButton(r, "BackButton", IconKind::Back, 96);
  Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });

  RectTransform* tabs = ui::CreateNode(r, "Tabs", {1100, kTabSize.y}, {0, 320});
  RectTransform* pages = ui::CreateNode(r, "Pages", {1700, kCardSize.y + 60}, {0, -110});
  // Without content set this list is empty, and the view is built with no tabs.
  const std::vector<StoreTabEntry>& entries = StoreContent::Current().tabs;
  for (size_t i = 0; i < entries.size(); ++i) {
    RectTransform* page = ui::CreateStretched(pages->gameObject(), entries[i].name);
    auto* row = page->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 50;
    row->childAlignment = ChildAlignment::MiddleCenter;
    auto* group = page->gameObject()->AddComponent<CanvasGroup>();
    // The page starts transparent and, below, switched off; selecting its tab switches it on and
    // fades it up from here.
    group->alpha = 0;
    // Starts again for each page, so the first card of every tab has tier 1.
    int tier = 0;
    for (const StoreItemEntry& item : entries[i].items)
      view->itemPanels.emplace_back(BuildCard(page->gameObject(), item, entries[i].look, ++tier));
    page->gameObject()->SetActive(false);
    // Added in content order, so an index into storeTabs is the tab number that the content rules
    // speak of.
    view->storeTabs.emplace_back(BuildTab(tabs->gameObject(), entries[i], i, entries.size(), group));
  }
  return view;
}

}  // namespace td
