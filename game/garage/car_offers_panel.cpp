/*
 * Feeds the scroll list with the market's cars and lends one card to the tutorial. Opening the
 * view makes this panel the list's data source; the list then asks for a count and has each cell
 * bound by index. Indices refer to initialCarsInMarket, which includes sold cars, and not to
 * availableOffers, so the two must not be mixed.
 */
#include "game/garage/car_offers_panel.h"

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/player_inventory.h"
#include "game/garage/car_market.h"
#include "game/garage/car_market_offer_button.h"
#include "game/services/analytics_manager.h"

namespace td {

int CarOffersPanel::GetItemCount() {
  return carMarket ? static_cast<int>(carMarket->initialCarsInMarket.size()) : 0;
}

void CarOffersPanel::SetCell(GameObject* cell, int index) {
  auto* card = cell ? cell->GetComponent<CarMarketOfferButton>() : nullptr;
  if (!card || !carMarket || index < 0 || index >= GetItemCount()) return;
  const PlayerCarAsset& asset = *carMarket->initialCarsInMarket[static_cast<size_t>(index)];
  std::shared_ptr<CarData> car;
  // Unsold cars are found among the offers, sold ones in the player's garage, both by matching the
  // key to the asset's name.
  for (const auto& offer : carMarket->availableOffers)
    if (offer->carAssetKey == asset.carName) {
      car = offer;
      break;
    }
  if (!car && playerInventory)
    for (const auto& ownedCar : playerInventory->Data().cars)
      if (ownedCar->carAssetKey == asset.carName) {
        car = ownedCar;
        break;
      }
  if (!car) {
    // Sold, yet not in the garage (a save mended by hand): the card still shows it as owned.
    Log::Warning("CarMarket: " + asset.carName + " was sold but the player has no such car");
    car = std::make_shared<CarData>(asset);
  }
  if (index == 0) firstButton = Ref<CarMarketOfferButton>(card);
  if (GameObject* padlock = card->padlockParent.get()) padlock->SetActive(false);
  card->Show(std::move(car));
}

void CarOffersPanel::OnShowStarted() {
  // The cards bind (and ask for their pictures) only once the market is opened.
  if (RecyclingScrollList* list = offerList.get()) list->SetDataSource(this);
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogCustomEvent("navigation", "carmarket");
}

CarMarketOfferButton* CarOffersPanel::FirstOfferCard() {
  RecyclingScrollList* list = offerList.get();
  if (!list || !carMarket || carMarket->availableOffers.empty()) return nullptr;
  // The first offer's place in the full list is needed for scrolling: if cars 0 and 1 are sold,
  // the front offer is found at index 2.
  const std::string& name = carMarket->availableOffers.front()->carAssetKey;
  for (size_t i = 0; i < carMarket->initialCarsInMarket.size(); ++i)
    if (carMarket->initialCarsInMarket[i]->carName == name) {
      // Scroll first, since a recycling list has cells only for the cards around the visible part.
      list->ScrollIntoView(static_cast<int>(i));
      GameObject* cell = list->CellForIndex(static_cast<int>(i));
      return cell ? cell->GetComponent<CarMarketOfferButton>() : nullptr;
    }
  return nullptr;
}

CarMarketOfferButton* CarOffersPanel::StartTutorialAnimation() {
  CarMarketOfferButton* card = FirstOfferCard();
  tutorialCard = card;
  if (card) card->StartShinBuyButton();
  // Dragging stops even when no card was found, so each start needs a StopTutorialAnim to give it
  // back.
  if (RecyclingScrollList* list = offerList.get()) list->draggable = false;
  return card;
}

void CarOffersPanel::StopTutorialAnim() {
  if (CarMarketOfferButton* card = tutorialCard.get()) card->StopShin();
  tutorialCard.reset();
  if (RecyclingScrollList* list = offerList.get()) list->draggable = true;
}

}  // namespace td
