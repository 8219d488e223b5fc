#pragma once
// Talks to the purchase service and credits bought gem packs to the wallet. One instance lives for
// the whole run on the start-up registry's object; the store's panels reach it through Instance().
//
// Each purchase is credited once: its transaction id joins the credited list (the preference
// "IAPCreditedTransactions", saved in the same file write as the wallet) and everything is saved
// before the service is told the purchase is complete. A purchase redelivered after a crash is then
// either not yet credited (credited now) or already in the list (only confirmed).
#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/services/purchase_service.h"

namespace td {

class IAPController : public Component, public PurchaseListener {
 public:
  static IAPController* Instance();

  // The three packs, as the stores list them; the store's content names its packs by these ids.
  static constexpr std::array<const char*, 3> kGemPackIDs{"com.velmora.tarmacdash.pack1", "com.velmora.tarmacdash.pack2",
                                                          "com.velmora.tarmacdash.pack3"};
  static constexpr std::array<int, 3> kGemPackAmounts{200, 1500, 20000};

  std::array<std::string, 3> gemPackIDs{kGemPackIDs[0], kGemPackIDs[1], kGemPackIDs[2]};
  std::array<int, 3> gemPackAmounts = kGemPackAmounts;
  PurchaseService* controller = nullptr;  // set by the scene builder
  bool IsInitialized = false;
  Event<bool> onPurchaseEnded;  // success
  // The product of the purchase that onPurchaseEnded reports (set just before it is raised), so a
  // store panel can tell its own purchase from another one.
  std::string endedProductId;

  void BuyProductId(const std::string& id);
  // The localised price, or empty when the service is not up or does not list the product.
  std::string GetProductPrice(const std::string& id) const;

  // PurchaseListener
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

  // Once, when created: becomes the instance and starts the service with the three packs.
  void Awake() override;
  // Every frame, also while paused: the service's callbacks.
  void Update() override;

  static constexpr int kRememberedTransactions = 100;

 private:
  void EndPurchase(const std::string& productId, bool success);
  bool AlreadyCredited(const std::string& transactionId) const;
  void RememberCredited(const std::string& transactionId);
  static Ref<IAPController> instance;
};

}  // namespace td
