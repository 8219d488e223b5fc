// The store played headless as a player would: opened from the top bar, the not-enough-currency
// popup and the screens below the menus on the tab they name; every item bought for gems through
// its card's button, charged and given once, refused when the gems are short; every gem pack
// bought through the development store's confirmation, credited once, and nothing for a cancelled
// or failed one; and the whole store by keys alone.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/label.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/data/content_reader.h"
#include "game/data/currency_flight.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/garage/main_store_view.h"
#include "game/garage/store_content.h"
#include "game/modes/popup_utils.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/source_content.h"

namespace td::test {
namespace {

// Node paths from the canvas down. Each ends in a slash so that a test can append the child it
// wants.
const std::string kStore = "MenuCanvas/Safe/MainStore/";
const std::string kBar = "MenuCanvas/Safe/TopBar/Bar/";
const std::string kConfirm = "PopupCanvas/StorePurchaseConfirmation/Container/Panel/";

// One request for icons to fly to the top bar. The position that comes with the request is
// dropped.
struct Flight {
  int icons;
  Currency currency;
};

// Boots a whole game for each test and records the currency flights it asks for. The member order
// matters: the race state is reset before the harness boots, and the subscription comes after the
// list it fills, so it ends first and cannot push into a destroyed vector. Helpers look up
// managers, views and nodes anew at each call instead of keeping pointers.
class Store : public ::testing::Test {
 protected:
  // The race state is the process's: a race of an earlier test must not send these menus elsewhere.
  struct FreshRaceState {
    FreshRaceState() {
      RaceManager::raceType.clear();
      RaceManager::raceStarted = false;
    }
  } fresh;
  GameHarness game;
  std::vector<Flight> flights;
  Subscription flying = CurrencyFlight::Requested.Subscribe(
      [this](glm::vec3, int icons, Currency currency) { flights.push_back({icons, currency}); });

  void SetUp() override { game.StepSeconds(1.0); }
  // Lets view and popup transitions end before the next check or tap.
  void Settle() { game.StepSeconds(0.6); }
  // A failed assertion here leaves only this helper, skipping the wait. The calling test goes on,
  // so the path in the message tells which tap was missed.
  void Tap(const std::string& path) {
    ASSERT_TRUE(ui::Tap(path)) << path;
    Settle();
  }
  // The key is held for one frame so that the game sees it go down, then half a second passes for
  // whatever it opened or closed.
  void Press(Key key) {
    Input::Get().PressKey(key);
    game.StepFrames(1);
    Input::Get().ReleaseKey(key);
    game.StepSeconds(0.5);
  }

  Wallet& wallet() { return *Managers::GetManager<Wallet>(); }
  EnergyManager& energy() { return *Managers::GetManager<EnergyManager>(); }
  int Gems() { return wallet().premiumCurrency->Value(); }
  int Cash() { return wallet().softCurrency->Value(); }
  void SetGems(int gems) { wallet().premiumCurrency->SetValue(gems); }

  MainStoreView& View() { return *UIView::FindView("Menu-Store", "MainStore")->GetComponent<MainStoreView>(); }
  static std::string Node() { return NavigationController::Find("MainMenu")->activeNode(); }
  // A path without a node counts as not shown, so a false result does not tell a hidden node from
  // an absent one.
  static bool Shown(const std::string& path) {
    GameObject* node = ui::FindNode(path);
    return node && node->activeInHierarchy();
  }
  // When the label is absent the result carries the path, so a failed comparison names the place
  // instead of showing an empty string.
  static std::string Text(const std::string& path) {
    GameObject* node = ui::FindNode(path);
    Label* label = node ? node->GetComponent<Label>() : nullptr;
    return label ? label->text : "<no label at " + path + ">";
  }
  static std::string TopPopup() { return UIPopup::LastShown() ? UIPopup::LastShown()->popupName : ""; }
  // A focused button counts only while its ring is visible, as that is what a player on keys can
  // see.
  static std::string Focused() {
    Button* b = FocusNavigation::Get().focused();
    return b && FocusNavigation::Get().ringVisible() ? b->gameObject()->name : "<none>";
  }
  // The card whose buy button has the ring.
  static std::string FocusedCard() {
    Button* b = FocusNavigation::Get().focused();
    GameObject* card = b ? b->gameObject()->parent() : nullptr;
    return card ? card->name : "<none>";
  }
  // The tab that is selected and whose page alone is up.
  int TabUp() {
    const int tab = View().GetCurrentTab();
    const char* pages[] = {"ENERGY", "GEMS", "CASH"};
    // Every page must agree with the selected tab. With tab 1 selected, GEMS must be up and the
    // other two down; if CASH were up as well, i = 2 would give true against false and the result
    // -1, which matches no expected tab.
    for (int i = 0; i < 3; ++i)
      if (Shown(kStore + "Pages/" + pages[i]) != (i == tab)) return -1;
    return tab;
  }
};

// Every case starts from the main menu, because the Escape at the end of the previous one leaves
// the store. The last case calls the opener directly, without a button.
TEST_F(Store, EachOpenerShowsTheTabItNames) {
  struct Case {
    const char* what;
    std::function<void()> open;
    int tab;
  };
  const std::vector<Case> cases = {
      {"energy +", [&] { Tap(kBar + "Energy/Add"); }, 0},
      {"gems +", [&] { Tap(kBar + "Gems/Add"); }, 1},
      {"cash +", [&] { Tap(kBar + "Cash/Add"); }, 2},
      {"no gems", [&] { PopupUtils::ShowNoCurrencyPopup(Currency::Premium); Settle(); Tap("PopupCanvas/NoCurrency/Container/Panel/Store"); }, 1},
      {"no cash", [&] { PopupUtils::ShowNoCurrencyPopup(Currency::Soft); Settle(); Tap("PopupCanvas/NoCurrency/Container/Panel/Store"); }, 2},
      {"short of energy", [&] { StoreOpener::Open(StoreTab::Energy); Settle(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    EXPECT_EQ(Node(), "STORE");
    EXPECT_EQ(Text(kBar + "Title/Name"), "STORE");
    EXPECT_EQ(TabUp(), c.tab);
    Press(Key::Escape);
    EXPECT_EQ(Node(), "MAIN MENU") << "back leaves the store";
  }
}

// Only one Escape is needed at the end of each half, however many tabs were visited: a tab change
// must not add a step to the navigation history.
TEST_F(Store, AStoreAlreadyUpOnlyChangesItsTab) {
  Tap(kBar + "Energy/Add");
  ASSERT_EQ(TabUp(), 0);
  PopupUtils::ShowNoCurrencyPopup(Currency::Soft);
  Settle();
  Tap("PopupCanvas/NoCurrency/Container/Panel/Store");
  EXPECT_EQ(TabUp(), 2);
  Tap(kBar + "Gems/Add");
  EXPECT_EQ(TabUp(), 1);
  Tap(kStore + "Tabs/ENERGY");
  EXPECT_EQ(TabUp(), 0) << "the tabs themselves switch the page";
  Press(Key::Escape);
  // A second request while the store is still coming up wins too.
  StoreOpener::Open(StoreTab::Gems);
  // Two frames instead of a full settle, so the next request arrives during the opening.
  game.StepFrames(2);
  StoreOpener::Open(StoreTab::Cash);
  Settle();
  EXPECT_EQ(TabUp(), 2);
  Press(Key::Escape);
  EXPECT_EQ(Node(), "MAIN MENU") << "the tab changes left no steps to go back through";
}

// Each item is tried twice: with one gem too few, where nothing may change, then with exactly its
// price, where a single charge leaves zero. The cases share one game, so caps and energy carry
// over from row to row.
TEST_F(Store, EveryGemItemChargesAndGivesOnceAndIsRefusedWhenGemsAreShort) {
  struct Case {
    const char* key;
    int price;
    int cash;        // what a cash pack adds
    int icons;       // cash icons flying to the top bar
    int maxEnergy;   // the cap after buying
  };
  // In this order: the cap raise to 20 also ends the offer of the cap raise to 15.
  const Case cases[] = {
      {"ENERGYREFILL", 10, 0, 0, 10}, {"ENERGYCAP15", 60, 0, 0, 15},      {"ENERGYCAP20", 150, 0, 0, 20},
      {"CASHPACK1", 20, 5000, 5, 20}, {"CASHPACK2", 100, 30000, 10, 20}, {"CASHPACK3", 400, 150000, 15, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const bool cashPack = c.cash > 0;
    StoreOpener::Open(cashPack ? StoreTab::Cash : StoreTab::Energy);
    Settle();
    const std::string buy = kStore + "Pages/" + (cashPack ? "CASH/" : "ENERGY/") + c.key + "/BuyButton";
    // Makes room in the tank, since a full one is not refilled. The energy lasts for all rows: 10
    // to 6 and refilled to 10, 10 to 6 and filled to 15, 15 to 11 and filled to 20, then 16, 12
    // and 8 through the cash packs, which give no energy.
    ASSERT_TRUE(energy().TrySpendEnergy(4));
    const int energyBefore = energy().Data().energy;
    const int capBefore = energy().MAXEnergy();
    const int cashBefore = Cash();
    // Cleared before the refused attempt, so the single flight expected later also proves that the
    // refusal sent none.
    flights.clear();

    // For the refill this is 9 gems against a price of 10.
    SetGems(c.price - 1);
    Tap(buy);
    EXPECT_EQ(TopPopup(), "NoCurrency");
    EXPECT_EQ(Text("PopupCanvas/NoCurrency/Container/Panel/Title"), "NOT ENOUGH GEMS");
    EXPECT_EQ(Gems(), c.price - 1) << "nothing is spent";
    EXPECT_EQ(energy().Data().energy, energyBefore);
    EXPECT_EQ(energy().MAXEnergy(), capBefore);
    EXPECT_EQ(Cash(), cashBefore);
    Tap("PopupCanvas/NoCurrency/Container/Panel/Store");
    EXPECT_EQ(TabUp(), 1) << "the popup leads to the gems";
    // The popup has moved the store to the gems tab, so the item's own tab must be brought back
    // before its button can be tapped.
    StoreOpener::Open(cashPack ? StoreTab::Cash : StoreTab::Energy);
    Settle();

    SetGems(c.price);
    Tap(buy);
    EXPECT_EQ(Gems(), 0);
    // For the cash packs this stays at 20, which shows that buying cash leaves the cap alone.
    EXPECT_EQ(energy().MAXEnergy(), c.maxEnergy);
    EXPECT_EQ(Cash(), cashBefore + c.cash);
    if (!cashPack) {
      EXPECT_EQ(energy().Data().energy, c.maxEnergy) << "filled to the cap";
    }
    if (cashPack) {
      ASSERT_EQ(flights.size(), 1u);
      EXPECT_EQ(flights[0].icons, c.icons);
      EXPECT_EQ(flights[0].currency, Currency::Soft);
    } else {
      EXPECT_TRUE(flights.empty());
    }
    Press(Key::Escape);
  }
  // The caps are gone for good, at every later showing.
  StoreOpener::Open(StoreTab::Energy);
  Settle();
  EXPECT_FALSE(Shown(kStore + "Pages/ENERGY/ENERGYCAP15"));
  EXPECT_FALSE(Shown(kStore + "Pages/ENERGY/ENERGYCAP20"));
  EXPECT_TRUE(Shown(kStore + "Pages/ENERGY/ENERGYREFILL"));
}

// The tank is full at the start, so the card shows a word in place of its price and a tap must
// cost nothing.
TEST_F(Store, AFullTankIsNotRefilledForGems) {
  StoreOpener::Open(StoreTab::Energy);
  Settle();
  const std::string card = kStore + "Pages/ENERGY/ENERGYREFILL/";
  EXPECT_EQ(Text(card + "BuyButton/Price"), "FULL");
  // Called directly rather than through the helper, which would fail the test if the tap were not
  // taken. Here it does not matter whether the button accepts it, only that no gems go.
  ui::Tap(card + "BuyButton");
  Settle();
  // 100 is the balance a new game starts with.
  EXPECT_EQ(Gems(), 100);
  ASSERT_TRUE(energy().TrySpendEnergy(1));
  // One frame is enough for the card to show its price again.
  game.StepFrames(1);
  EXPECT_EQ(Text(card + "BuyButton/Price"), "10") << "the price comes back once there is room";
}

// The packs are bought one after another without resetting the balance, so it climbs from 100 to
// 300, 1800 and 21800. Each check compares with the balance just before its own purchase.
TEST_F(Store, EachGemPackIsCreditedOnceThroughTheConfirmation) {
  struct Case {
    const char* id;
    const char* price;
    int gems;
  };
  const Case packs[] = {{"com.velmora.tarmacdash.pack1", "$1.99", 200},
                        {"com.velmora.tarmacdash.pack2", "$9.99", 1500},
                        {"com.velmora.tarmacdash.pack3", "$99.99", 20000}};
  Tap(kBar + "Gems/Add");
  for (const Case& pack : packs) {
    SCOPED_TRACE(pack.id);
    const std::string card = kStore + "Pages/GEMS/" + pack.id + "/";
    EXPECT_EQ(Text(card + "BuyButton/Price"), pack.price);
    const int before = Gems();
    // Cleared for each pack, so the count below belongs to this purchase alone.
    flights.clear();
    Tap(card + "BuyButton");
    ASSERT_EQ(TopPopup(), "StorePurchaseConfirmation");
    EXPECT_EQ(Text(kConfirm + "Note/Text"), "Development store: no money is charged");
    // Only the price is looked for, as the line holds other text too.
    EXPECT_NE(Text(kConfirm + "Product").find(pack.price), std::string::npos) << Text(kConfirm + "Product");
    EXPECT_EQ(Gems(), before) << "nothing before the player decides";
    Tap(kConfirm + "Complete");
    EXPECT_FALSE(UIPopup::AnyPopupVisible());
    EXPECT_EQ(Gems(), before + pack.gems);
    ASSERT_EQ(flights.size(), 1u) << "ten gems fly from the pack, once";
    EXPECT_EQ(flights[0].icons, 10);
    EXPECT_EQ(flights[0].currency, Currency::Premium);
  }
}

// Covers the popup's three buttons that do not complete the purchase and the back key. Each must
// close the popup and leave the player in the store, ready for the next attempt.
TEST_F(Store, ACancelledOrFailedPurchaseCreditsNothing) {
  struct Case {
    const char* how;
    std::function<void()> end;
  };
  const std::vector<Case> cases = {
      {"cancel", [&] { Tap(kConfirm + "Cancel"); }},
      {"fail", [&] { Tap(kConfirm + "Fail"); }},
      {"close", [&] { Tap(kConfirm + "Close"); }},
      {"back key", [&] { Press(Key::Escape); }},
  };
  Tap(kBar + "Gems/Add");
  const std::string buy = kStore + "Pages/GEMS/com.velmora.tarmacdash.pack2/BuyButton";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Tap(buy);
    ASSERT_EQ(TopPopup(), "StorePurchaseConfirmation");
    c.end();
    EXPECT_FALSE(UIPopup::AnyPopupVisible());
    // The starting balance, unchanged after each end.
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(Node(), "STORE");
  }
  // After all those ends the pack still sells, and its gems fly once.
  Tap(buy);
  Tap(kConfirm + "Complete");
  // 100 to start with plus the pack's 1500: a credit left over from one of the earlier attempts
  // would show here as a higher sum.
  EXPECT_EQ(Gems(), 1600);
  // The list is never cleared in this test, so one flight covers all five attempts.
  EXPECT_EQ(flights.size(), 1u);
}

// Moves the ring with arrow keys and presses Enter on what it reaches. Each walk has a limit on
// its steps, so a ring that gets stuck ends in a failed assertion instead of an endless loop.
TEST_F(Store, KeysAloneBuyAPackAndARefill) {
  Press(Key::Enter);  // rings the main menu's first button
  StoreOpener::Open(StoreTab::Gems);
  Settle();
  // The ring walks the store until it reaches a pack's buy button.
  for (int i = 0; i < 10 && Focused() != "BuyButton"; ++i) Press(Key::Down);
  ASSERT_EQ(Focused(), "BuyButton");
  Press(Key::Enter);
  ASSERT_EQ(TopPopup(), "StorePurchaseConfirmation");
  for (int i = 0; i < 4 && Focused() != "Complete"; ++i) Press(Key::Left);
  ASSERT_EQ(Focused(), "Complete") << "the ring stays inside the confirmation";
  Press(Key::Enter);
  // Which pack the ring reaches first is left open, so only a rise is checked, and the new balance
  // becomes the base for the refill.
  EXPECT_GT(Gems(), 100);

  const int gems = Gems();
  // Without room in the tank the refill would not be for sale.
  ASSERT_TRUE(energy().TrySpendEnergy(3));
  // Up climbs out of the cards, and Left then walks along the row if the ring came out on another
  // tab. Either loop ends at once when ENERGY is already reached.
  for (int i = 0; i < 6 && Focused() != "ENERGY"; ++i) Press(Key::Up);
  for (int i = 0; i < 6 && Focused() != "ENERGY"; ++i) Press(Key::Left);
  ASSERT_EQ(Focused(), "ENERGY");
  Press(Key::Enter);
  EXPECT_EQ(TabUp(), 0);
  for (int i = 0; i < 6 && Focused() != "BuyButton"; ++i) Press(Key::Down);
  // All the buy buttons share one name, so the card above the button tells which item the ring is
  // on.
  for (int i = 0; i < 6 && FocusedCard() != "ENERGYREFILL"; ++i) Press(Key::Left);
  ASSERT_EQ(FocusedCard(), "ENERGYREFILL");
  Press(Key::Enter);
  EXPECT_EQ(energy().Data().energy, energy().MAXEnergy());
  EXPECT_EQ(Gems(), gems - 10);
}

// Breaks the shipped layout in one place per case and expects the parser to refuse it with a
// message that contains the given text. No game is booted, as the parser works on the text alone.
TEST(StoreContent, ALayoutTheStoreCannotSellIsAContentErrorNamingThePlace) {
  using Json = nlohmann::json;
  // The cases address tabs and items by index, so reordering the shipped file can make them break
  // something other than what their message names.
  std::ifstream in(SourceContentDir() + "/store/store.json");
  const Json shipped = Json::parse(in);
  struct Case {
    std::function<void(Json&)> change;
    const char* message;
  };
  // In the first case the swap puts the cash tab at index 1, where the gems tab must stand, so the
  // error names $.tabs[1].
  const Case cases[] = {
      {[](Json& j) { std::swap(j["tabs"][1], j["tabs"][2]); }, "$.tabs[1]: tab 1 is the gems tab"},
      {[](Json& j) { j["tabs"][2]["items"].push_back({{"key", "ENERGYREFILL"}, {"title", "X"}, {"priceInGems", 5}}); },
       "sells ENERGYREFILL twice"},
      {[](Json& j) { j["tabs"].erase(2); }, "$.tabs: needs at least three tabs"},
      {[](Json& j) { j["tabs"][0]["items"][0]["key"] = "ENERGYCAP99"; }, "$.tabs[0].items[0].key: not a store item"},
      {[](Json& j) { j["tabs"][1]["items"][0]["key"] = "com.example.pack"; }, "not a gem pack's product id"},
      {[](Json& j) { j["tabs"][1]["items"][0]["priceInGems"] = 5; }, "a gem pack is bought for money"},
      {[](Json& j) { j["tabs"][2]["items"][1]["priceInGems"] = 0; }, "$.tabs[2].items[1].priceInGems: must be at least 1"},
      {[](Json& j) { j["tabs"][2]["items"][0]["storeItemCount"] = -5; }, "storeItemCount: must be at least 1"},
      {[](Json& j) { j["tabs"][0]["items"][0]["storeItemCount"] = 5; }, "only a cash pack gives cash"},
      {[](Json& j) { j["tabs"][0]["look"] = "fuel"; }, "$.tabs[0].look: expected energy, gems or cash"},
  };
  // The unchanged layout must parse first; otherwise the cases could fail for a reason that has
  // nothing to do with their change.
  ASSERT_EQ(StoreContent::Parse(shipped.dump())->tabs.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh copy for each case, so the changes do not add up.
    Json broken = shipped;
    c.change(broken);
    try {
      StoreContent::Parse(broken.dump());
      // Reached only when the parser accepted the broken layout.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(e.file, "store/store.json");
    }
  }
}

}  // namespace
}  // namespace td::test
