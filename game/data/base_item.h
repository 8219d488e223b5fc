#pragma once
// Something the player can buy, for cash or for gems.
#include <string>

#include "game/data/currency.h"

namespace td {

class BaseItem {
 public:
  virtual ~BaseItem() = default;
  std::string name;  // the asset's name (the item's id in the customisation record)
  int cashPrice = 0;
  int premiumPrice = 0;

  // Throws std::out_of_range naming "currency" for a value that is neither currency.
  int GetPrice(Currency currency) const;
};

}  // namespace td
