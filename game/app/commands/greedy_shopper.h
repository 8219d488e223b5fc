#pragma once
// How the journey's player and the simulator's "car a player would bring" spend cash: always on the
// buy that adds the most car score per unit of cash, among the next level of every part of the
// raced car and every car on the market that scores above it (a car counts with its lead over the
// raced car's stock score). When that best buy costs more than the wallet holds, the shopper saves
// for it rather than spending on a worse one. Purchases go through the real car market and upgrades
// manager, so they pay, select and save as a player's do. Gems are kept.
#include <memory>
#include <string>
#include <vector>

namespace td {

class CarData;
class CarMarket;
class CarUpgradablePart;
class PlayerInventory;
class UpgradesManager;
class Wallet;

struct Purchase {
  std::string what;  // "Comet", or "Pip Engine 3" (the part's new level)
  int price = 0;
  int scoreAfter = 0;  // the raced car's score after the purchase
};

class GreedyShopper {
 public:
  // The registry's managers; false from Ready() when one is missing.
  GreedyShopper();
  bool Ready() const;

  // Buys the best buy while it is affordable, in order; what was bought.
  std::vector<Purchase> SpendAll();
  // The price of the best buy (0 when nothing raises the score any more).
  int NextPrice();

 private:
  struct Option {
    std::shared_ptr<CarData> car;  // a market offer, or none for an upgrade
    const CarUpgradablePart* part = nullptr;
    int gain = 0;
    int price = 0;
  };
  bool Best(Option& best);
  bool Buy(const Option& option, Purchase& bought);

  Wallet* wallet = nullptr;
  UpgradesManager* upgrades = nullptr;
  CarMarket* market = nullptr;
  PlayerInventory* inventory = nullptr;
};

}  // namespace td
