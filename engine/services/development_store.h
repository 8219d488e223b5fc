#pragma once
// The purchase service of development builds: it sells the products of an authored catalogue at
// its prices, charges nothing, and lets the player (or a test) decide how each purchase ends. A
// purchase waits for that decision (`awaitingDecision`, shown by the game as a confirmation that
// says no money is charged) and then completes, fails or is cancelled.
//
// Receipts are the purchase's product and transaction signed with HMAC-SHA256 under the receipt key
// (a setting, never built in; without one set, the installation's own random key); without a key
// no receipt is valid. A completed purchase is written
// to `store_pending.json` in the data directory (synced, then renamed into place) before the game
// hears of it, and removed when the game confirms it, so a purchase completed just before the
// process dies is delivered again at the next start.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/purchase_service.h"

namespace td {

class DevelopmentStore : public PurchaseService {
 public:
  enum class Outcome { Complete, Fail, Cancel };
  DevelopmentStore(std::vector<StoreProduct> catalogue, std::string dataDir, std::string receiptKey);

  void Initialize(const std::vector<std::string>& productIds, PurchaseListener* listener) override;
  std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;
  bool ValidateReceipt(const StorePurchase& purchase) const override;
  void ConfirmPendingPurchase(const StorePurchase& purchase) override;
  void Update() override;

  // The product of the purchase waiting for the player's decision.
  std::optional<std::string> awaitingDecision;
  void Decide(Outcome outcome);

  // The installation's own receipt key, for a run with none set: 32 random bytes as hex, made once
  // in `receipt.key` in the data directory with owner-only permissions. A key file that others can
  // read is not used; empty (with a warning) when there is no usable key.
  static std::string InstallationKey(const std::string& dataDir);

  // The catalogue's products, read from a JSON file {"products":[{"id":..,"price":..}]}.
  static std::vector<StoreProduct> LoadCatalogue(const std::string& path);

 private:
  std::string Sign(const std::string& productId, const std::string& transactionId) const;
  void WritePending() const;
  void ReadPending();
  std::vector<StoreProduct> catalogue;
  std::vector<StoreProduct> offered;
  std::string pendingPath;
  std::string receiptKey;
  PurchaseListener* listener = nullptr;
  bool initialised = false;
  bool initialiseReported = false;
  std::vector<StorePurchase> unconfirmed;  // completed, not yet confirmed by the game
  std::vector<StorePurchase> toDeliver;
  std::vector<std::pair<std::string, std::string>> toFail;  // product, reason
};

}  // namespace td
