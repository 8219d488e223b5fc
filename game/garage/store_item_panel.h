#pragma once
// One item of the store: a gem pack bought for money through IAPController, or an item bought for
// gems (the energy refill, the two cap raises, the three cash packs). The store view hands every
// panel the energy manager and the wallet each time it shows; the card's buy button calls BuyItem.
// What a bought item gives flies to the top bar (CurrencyFlight) from the panel.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace td {

class EnergyManager;
class Wallet;

class StoreItemPanel : public Component {
 public:
  static constexpr int kGemIcons = 10;  // the flight of a bought gem pack

  // Authored.
  std::string storeItemKey;  // a gem pack's product id, or one of the store item ids
  bool isInapp = false;      // bought for real money
  int priceInGems = 0;
  int storeItemCount = 0;    // the cash of a cash pack
  Ref<Label> priceLabel;     // a gem pack's localised price
  Ref<Button> buyButton;     // shut while the item cannot be bought (a full tank, a pack without price)
  Ref<GameObject> priceIcon; // the gem beside a gem price, away while the button reads FULL

  // Set by SetPanel; assets that live for the whole run.
  EnergyManager* energyManager = nullptr;
  Wallet* wallet = nullptr;
  bool particlesEventConnected = false;  // listening for the end of this pack's purchase

  void SetPanel(EnergyManager* energy, Wallet* playerWallet);
  // Bound to the buy button.
  void BuyItem();

  void OnDestroy() override;

 private:
  bool IsGemPack() const;
  void Refresh();
  void OnPurchaseEnded(bool success);
  // Where the icons of a payout start: the panel's pivot on the canvas.
  glm::vec3 FlightStart() const;
  Subscription purchaseEnded;
  Subscription energyChanged;
};

}  // namespace td
