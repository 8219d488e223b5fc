// The car market on the real game's managers: what each way of paying charges and what a failed or
// repeated purchase leaves untouched.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

struct Balances {
  int cash;
  int gems;
};

// Copies the two numbers, so a snapshot taken before a purchase keeps its values while the wallet
// changes.
Balances Of(Wallet& wallet) {
  return {wallet.GetCurrencyVariable(Currency::Soft).Value(), wallet.GetCurrencyVariable(Currency::Premium).Value()};
}

TEST(CarMarket, ANewPlayerIsOfferedEveryCarOnSaleInOrderWithTheStarterCarFirstAndAffordable) {
  GameHarness game;
  CarMarket& market = *Managers::GetManager<CarMarket>();
  // Stops the test when the sizes differ, because the loop indexes both lists with the same i.
  ASSERT_EQ(market.availableOffers.size(), market.initialCarsInMarket.size());
  for (size_t i = 0; i < market.availableOffers.size(); ++i)
    EXPECT_EQ(market.availableOffers[i]->carAssetKey, market.initialCarsInMarket[i]->carName);
  EXPECT_LE(market.initialCarsInMarket.front()->price, Of(*Managers::GetManager<Wallet>()).cash);
}

// Each case makes one purchase attempt on the Pip in a new game, and the last one repeats it.
// Charge, event, sold list, offers and inventory must all change together or all stay as they
// were.
TEST(CarMarket, BuyingChargesOneCurrencyAllOrNothingAndSellsACarOnce) {
  struct Case {
    const char* name;
    bool forCash;
    int cashBefore, gemsBefore;  // -1 keeps a new player's balance
    bool buyTwice;
    bool bought;
  };
  // The Pip costs 2000 cash or 20 gems, so 1999 and 19 each miss the price by one.
  const Case cases[] = {
      {"for cash", true, -1, -1, false, true},
      {"for gems", false, -1, -1, false, true},
      {"short of cash by one", true, 1999, -1, false, false},
      {"short of gems by one", false, -1, 19, false, false},
      {"a second tap on the sold offer", true, -1, -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game;
    CarMarket& market = *Managers::GetManager<CarMarket>();
    Wallet& wallet = *Managers::GetManager<Wallet>();
    PlayerInventory& inventory = *Managers::GetManager<PlayerInventory>();
    if (c.cashBefore >= 0) wallet.GetCurrencyVariable(Currency::Soft).SetValue(c.cashBefore);
    if (c.gemsBefore >= 0) wallet.GetCurrencyVariable(Currency::Premium).SetValue(c.gemsBefore);
    // A copy of the pointer and not a reference into the list, because the purchase removes that
    // element and the checks below still compare with pip.
    const std::shared_ptr<CarData> pip = market.availableOffers.front();
    ASSERT_EQ(pip->carAssetKey, "Pip");
    // The cast is not checked at run time; it relies on the cars in the market having a
    // PlayerCarAsset.
    const auto& asset = static_cast<const PlayerCarAsset&>(*pip->CarAsset);
    // Fixes the prices on which the short balances in the table depend. If the content changes,
    // the test stops here instead of failing later for an unclear reason.
    ASSERT_EQ(asset.price, 2000);
    ASSERT_EQ(asset.priceInGems, 20);
    const Balances before = Of(wallet);
    const size_t offersBefore = market.availableOffers.size();
    int purchases = 0;
    // The subscription is held in s so that it lasts through both attempts.
    Subscription s = market.CarPurchased.Subscribe([&](std::shared_ptr<CarData> car) {
      ++purchases;
      EXPECT_EQ(car, pip);
    });

    EXPECT_EQ(market.BuyCar(pip, c.forCash), c.bought);
    if (c.buyTwice) {
      // The car is already sold, so the second attempt has to fail although the 15000 cash left
      // would pay for it again.
      EXPECT_FALSE(market.BuyCar(pip, c.forCash));
    }

    const Balances after = Of(wallet);
    const bool paid = c.bought;
    // A cash purchase goes from 17000 to 15000 and leaves the gems alone; a gem purchase goes from
    // 100 to 80 and leaves the cash alone. A refused one subtracts 0 from both.
    EXPECT_EQ(after.cash, before.cash - (paid && c.forCash ? asset.price : 0));
    EXPECT_EQ(after.gems, before.gems - (paid && !c.forCash ? asset.priceInGems : 0));
    EXPECT_EQ(purchases, paid ? 1 : 0);
    EXPECT_EQ(market.Data().carsSold, paid ? std::vector<std::string>{"Pip"} : std::vector<std::string>{});
    EXPECT_EQ(market.availableOffers.size(), offersBefore - (paid ? 1 : 0));
    EXPECT_EQ(std::count(market.availableOffers.begin(), market.availableOffers.end(), pip), paid ? 0 : 1);
    // Has to hold before front() is called below, which is not allowed on an empty list.
    ASSERT_EQ(inventory.Data().cars.size(), paid ? 1u : 0u);
    if (paid) {
      // The offer itself became the player's car, selected for the menus and the race.
      EXPECT_EQ(inventory.Data().cars.front(), pip);
      EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value(), pip);
      EXPECT_EQ(CarVariables::Instance().selectedCarInMenu.Value(), pip);
    }
    game.Quit();
  }
}

TEST(CarMarket, ASoldCarIsNotOfferedAgainAfterARestart) {
  GameHarness game;
  CarMarket* market = Managers::GetManager<CarMarket>();
  // Handed in as the list's own element, which the purchase removes from the list.
  ASSERT_TRUE(market->BuyCar(market->availableOffers[1], true));  // the Brickhouse
  EXPECT_EQ(Managers::GetManager<PlayerInventory>()->Data().cars.front()->carAssetKey, "Brickhouse");
  game.Reboot();
  market = Managers::GetManager<CarMarket>();
  EXPECT_EQ(market->Data().carsSold, std::vector<std::string>{"Brickhouse"});
  // The offers are rebuilt on the restart from the full list less the saved sold cars, so exactly
  // one is gone and the others keep their order.
  ASSERT_EQ(market->availableOffers.size(), market->initialCarsInMarket.size() - 1);
  for (const auto& offer : market->availableOffers) EXPECT_NE(offer->carAssetKey, "Brickhouse");
  EXPECT_EQ(market->availableOffers.front()->carAssetKey, "Pip");
}

TEST(CarMarket, TheSelectedOfferIsBoughtAndTheFirstOfferCanBeGivenFree) {
  GameHarness game;
  CarMarket& market = *Managers::GetManager<CarMarket>();
  Wallet& wallet = *Managers::GetManager<Wallet>();
  const Balances before = Of(wallet);
  LogCapture log;
  CarVariables::Instance().marketOffer.SetValue(nullptr);
  // With nothing selected the purchase is refused with one logged error, not a crash on the null
  // offer.
  EXPECT_FALSE(market.BuySelectedCar(true));
  EXPECT_EQ(log.Count(LogLevel::Error, "No car selected to buy!"), 1);

  CarVariables::Instance().marketOffer.SetValue(market.availableOffers[2]);  // the Vesper
  EXPECT_TRUE(market.BuySelectedCar(false));
  // The Vesper costs 60 gems, which the new player's 100 cover.
  EXPECT_EQ(Of(wallet).gems, before.gems - 60);
  // The Pip is still at the front of the offers because only the Vesper has been sold, so it is
  // the one given away.
  market.AcquireFirstCar();
  EXPECT_EQ(Of(wallet).cash, before.cash) << "the first car is a gift";
  // Sold cars are listed in the order they were acquired, and the gift counts as sold too.
  EXPECT_EQ(market.Data().carsSold, (std::vector<std::string>{"Vesper", "Pip"}));
  EXPECT_EQ(Managers::GetManager<PlayerInventory>()->Data().cars.back()->carAssetKey, "Pip");
}

}  // namespace
}  // namespace td::test
