#include "game/garage/store_item_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_sound.h"
#include "game/data/currency_flight.h"
#include "game/data/energy_manager.h"
#include "game/data/wallet.h"
#include "game/garage/iap_controller.h"
#include "game/modes/popup_utils.h"
#include "game/race/defined_strings.h"

namespace td {

namespace {

// The cap an item raises to, or 0 for an item that is not a cap raise.
int CapOf(const std::string& key) {
  if (key == DefinedStrings::StoreEnergyCap15) return 15;
  if (key == DefinedStrings::StoreEnergyCap20) return 20;
  return 0;
}

// The icons a cash pack flies to the top bar, or 0 for an item that is not a cash pack. The number
// says which pack it is, not how much cash it holds.
int CashIconsOf(const std::string& key) {
  if (key == DefinedStrings::StoreCashPack1) return 5;
  if (key == DefinedStrings::StoreCashPack2) return 10;
  if (key == DefinedStrings::StoreCashPack3) return 15;
  return 0;
}

}  // namespace

bool StoreItemPanel::IsGemPack() const {
  if (!isInapp) return false;
  const IAPController* iap = IAPController::Instance();
  if (!iap) return std::find(IAPController::kGemPackIDs.begin(), IAPController::kGemPackIDs.end(), storeItemKey) !=
                   IAPController::kGemPackIDs.end();
  return std::find(iap->gemPackIDs.begin(), iap->gemPackIDs.end(), storeItemKey) != iap->gemPackIDs.end();
}

glm::vec3 StoreItemPanel::FlightStart() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  return glm::vec3(rt ? rt->canvasPosition() : glm::vec2(0), 0);
}

void StoreItemPanel::SetPanel(EnergyManager* energy, Wallet* playerWallet) {
  energyManager = energy;
  wallet = playerWallet;
  if (const int cap = CapOf(storeItemKey); cap > 0 && energyManager)
    gameObject()->SetActive(energyManager->IsEnergyCapAvailable(cap));
  if (storeItemKey == DefinedStrings::StoreEnergyRefill && energyManager && !energyChanged.Active())
    energyChanged = energyManager->EnergyChanged.Subscribe([this](int) { Refresh(); });
  Refresh();
}

void StoreItemPanel::Refresh() {
  bool buyable = true;
  if (IsGemPack()) {
    const IAPController* iap = IAPController::Instance();
    const std::string price = iap ? iap->GetProductPrice(storeItemKey) : "";
    if (Label* label = priceLabel.get()) label->SetText(price.empty() ? "UNAVAILABLE" : price);
    // Without the purchase service a pack has no price, and a tap would do nothing.
    buyable = !price.empty();
  } else if (storeItemKey == DefinedStrings::StoreEnergyRefill && energyManager) {
    // A full tank has nothing to refill: the gems are not taken for nothing.
    buyable = !energyManager->HaveEnoughEnergy(energyManager->MAXEnergy());
    if (Label* label = priceLabel.get()) label->SetText(buyable ? std::to_string(priceInGems) : "FULL");
    if (GameObject* icon = priceIcon.get()) icon->SetActive(buyable);
  }
  if (Button* button = buyButton.get()) button->interactable = buyable;
}

void StoreItemPanel::BuyItem() {
  if (IsGemPack()) {
    IAPController* iap = IAPController::Instance();
    if (!iap) return;
    if (!particlesEventConnected) {
      purchaseEnded = iap->onPurchaseEnded.Subscribe([this](bool success) { OnPurchaseEnded(success); });
      particlesEventConnected = true;
    }
    iap->BuyProductId(storeItemKey);
    return;
  }
  if (!wallet) return;
  if (storeItemKey == DefinedStrings::StoreEnergyRefill && energyManager &&
      energyManager->HaveEnoughEnergy(energyManager->MAXEnergy()))
    return;
  if (!wallet->TrySpendPremiumCurrency(priceInGems)) {
    UISound::Play("General", "not enough currency");
    PopupUtils::ShowNoCurrencyPopup(Currency::Premium);
    return;
  }
  if (storeItemKey == DefinedStrings::StoreEnergyRefill) {
    if (energyManager) energyManager->RefillEnergyToMax();
  } else if (const int cap = CapOf(storeItemKey); cap > 0) {
    if (energyManager) {
      energyManager->IncreaseMaxEnergyCap(cap);
      energyManager->RefillEnergyToMax();
    }
    gameObject()->SetActive(false);
  } else if (const int icons = CashIconsOf(storeItemKey); icons > 0) {
    wallet->AddCurrency(storeItemCount, Currency::Soft);
    CurrencyFlight::Requested.Invoke(FlightStart(), icons, Currency::Soft);
  } else {
    Log::Warning("Store item " + storeItemKey + " has no effect");
  }
  UISound::Play("General", "enough currency");
  Log::Info("Store: bought " + storeItemKey + " for " + std::to_string(priceInGems) + " gems");
}

void StoreItemPanel::OnPurchaseEnded(bool success) {
  // A failed or cancelled purchase keeps the panel listening for the next try.
  if (!success) return;
  purchaseEnded.Reset();
  particlesEventConnected = false;
  // One purchase runs at a time, so a success ends every panel's wait; the gems fly from the pack
  // that was bought, not from every pack the player tried before.
  const IAPController* iap = IAPController::Instance();
  if (!iap || iap->endedProductId != storeItemKey) return;
  CurrencyFlight::Requested.Invoke(FlightStart(), kGemIcons, Currency::Premium);
  UISound::Play("General", "enough currency");
}

void StoreItemPanel::OnDestroy() {
  purchaseEnded.Reset();
  energyChanged.Reset();
}

}  // namespace td
