/*
 * Sells gem packs through the store controller and pays them into the wallet. Awake hands the
 * controller the pack ids and this object as listener, and Update drives it each frame. A valid
 * purchase of a known pack is credited, remembered by its transaction id, saved and only then
 * confirmed, so one that comes back unconfirmed is recognised and not paid twice.
 */
#include "game/garage/iap_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"

namespace td {

Ref<IAPController> IAPController::instance;

namespace {

constexpr const char* kCreditedKey = "IAPCreditedTransactions";

nlohmann::json CreditedList() {
  // Exceptions are turned off for this parse: damaged text yields a discarded value, which is not
  // an array and so counts as an empty list.
  nlohmann::json list = nlohmann::json::parse(PreferenceStore::Current().GetString(kCreditedKey, "[]"), nullptr, false);
  return list.is_array() ? list : nlohmann::json::array();
}

}  // namespace

IAPController* IAPController::Instance() {
  if (!instance) instance = FindObjectOfType<IAPController>(true);
  return instance.get();
}

void IAPController::Awake() {
  instance = SharedFromThis<IAPController>();
  if (controller) controller->Initialize({gemPackIDs.begin(), gemPackIDs.end()}, this);
}

void IAPController::Update() {
  if (controller) controller->Update();
}

void IAPController::OnInitialized() { IsInitialized = true; }

void IAPController::OnInitializeFailed(const std::string& reason) {
  Log::Warning("In-app purchases unavailable: " + reason);
}

void IAPController::BuyProductId(const std::string& id) {
  // Before the store is ready the request is dropped, and no onPurchaseEnded follows from here.
  if (IsInitialized && controller) controller->InitiatePurchase(id);
}

// The price is empty until the store is ready, and for an id it doesn't list.
std::string IAPController::GetProductPrice(const std::string& id) const {
  if (!IsInitialized || !controller) return "";
  for (const StoreProduct& p : controller->Products())
    if (p.id == id) return p.localizedPrice;
  return "";
}

bool IAPController::AlreadyCredited(const std::string& transactionId) const {
  const nlohmann::json list = CreditedList();
  return std::find(list.begin(), list.end(), transactionId) != list.end();
}

void IAPController::RememberCredited(const std::string& transactionId) {
  nlohmann::json list = CreditedList();
  list.push_back(transactionId);
  // Only unconfirmed purchases come back, and those are the newest; the list need not grow forever.
  while (list.size() > kRememberedTransactions) list.erase(list.begin());
  PreferenceStore::Current().SetString(kCreditedKey, list.dump());
}

void IAPController::ProcessPurchase(const StorePurchase& purchase) {
  Log::Info("ProcessPurchase id:" + purchase.productId);
  // A true result implies a controller, which is why the code after the rejection branch uses it
  // unchecked.
  const bool isValid = controller && controller->ValidateReceipt(purchase);
  Log::Info("ProcessPurchase id:" + purchase.productId + ", isValid:" + (isValid ? "True" : "False"));
  const auto pack = std::find(gemPackIDs.begin(), gemPackIDs.end(), purchase.productId);
  Wallet* wallet = Managers::FindManager<Wallet>();
  if (!isValid || pack == gemPackIDs.end() || !wallet) {
    if (controller) controller->ConfirmPendingPurchase(purchase);
    EndPurchase(purchase.productId, false);
    return;
  }
  // The gems were paid on an earlier delivery, so this one is only confirmed and onPurchaseEnded
  // isn't raised.
  if (AlreadyCredited(purchase.transactionId)) {
    controller->ConfirmPendingPurchase(purchase);
    return;
  }
  // Amounts pair with ids by position: the third id pays the third amount. The two lists must keep
  // the same order, with an amount for every id.
  wallet->AddCurrency(gemPackAmounts[pack - gemPackIDs.begin()], Currency::Premium);
  RememberCredited(purchase.transactionId);
  if (Managers* registry = Managers::Instance()) registry->SaveAndFlush();
  controller->ConfirmPendingPurchase(purchase);
  EndPurchase(purchase.productId, true);
}

void IAPController::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Log::Info("Purchase of " + productId + " ended: " + reason);
  EndPurchase(productId, false);
}

void IAPController::EndPurchase(const std::string& productId, bool success) {
  // Set before the event, so it already names this product when the handlers run.
  endedProductId = productId;
  onPurchaseEnded.Invoke(success);
}

}  // namespace td
