#pragma once
// Which paints the player has bought, and buying a paint for the car being customised (the paint
// screen calls it for every paint change).
#include <string>
#include <string_view>
#include <vector>

#include "game/data/car_variables.h"
#include "game/data/currency.h"
#include "game/data/item_data.h"
#include "game/data/so_manager.h"

namespace td {

class BaseItem;
class CarPaintItem;
class Wallet;

struct CustomizationManagerData : SOManagerData {
  std::vector<ItemData> carPaintItemsData;  // one per paint item; itemID and isUnlocked carry meaning
};
// Item records write themselves, so this record does not go through the generic field list.
std::string RecordToText(const CustomizationManagerData& record);
bool RecordFromText(std::string_view text, CustomizationManagerData& record, RecordRepairs& repairs);

class CustomizationManager : public SOManager<CustomizationManagerData> {
 public:
  // Authored.
  CarDataVariable* selectedCar = nullptr;  // the car being customised
  std::vector<const CarPaintItem*> carPaintItems;  // every paint on sale
  Wallet* wallet = nullptr;

  // The player's state of the item; a fresh, unbought one when the record has none.
  ItemData GetItemData(const BaseItem& item) const;
  // Charges the item's price in that currency; a paint is then recorded as bought and put on the
  // car being customised. False, with nothing changed, when the wallet is short.
  bool TryUnlockItem(const BaseItem& item, Currency currency);

 protected:
  CustomizationManagerData NewDataConstructor() override;
  // Entries naming a paint no longer on sale are kept in the save, and reported.
  void Load() override;

 private:
  // A paint put on sale after the player's record was made gets its entry when first bought, so
  // that the purchase is remembered.
  ItemData& EntryFor(const BaseItem& item);
};

}  // namespace td
