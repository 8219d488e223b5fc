#pragma once
// The in-app purchase service the game owns: consumable products by id, purchases that end in the
// listener's ProcessPurchase (completed) or OnPurchaseFailed (failed or cancelled), receipts checked
// through the same service, and a completion the game confirms once it has credited the purchase.
// A completed purchase that was never confirmed is delivered again when the service next
// initialises, the way real stores redeliver unacknowledged purchases. Callbacks run on the main
// thread, from Update().
#include <string>
#include <vector>

namespace td {

struct StoreProduct {
  std::string id;
  std::string localizedPrice;  // as the store shows it, "$1.99"
};

struct StorePurchase {
  std::string productId;
  std::string transactionId;  // unique per purchase
  std::string receipt;        // what ValidateReceipt checks
};

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void Initialize(const std::vector<std::string>& productIds, PurchaseListener* listener) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual bool ValidateReceipt(const StorePurchase& purchase) const = 0;
  // The purchase is credited and saved: the store forgets it.
  virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
  virtual void Update() {}
};

}  // namespace td
