/*
 * Returns the stored price for a currency, throwing when the value matches neither case.
 */
#include "game/data/base_item.h"

#include <stdexcept>

namespace td {

int BaseItem::GetPrice(Currency currency) const {
  switch (currency) {
    case Currency::Premium: return premiumPrice;
    case Currency::Soft: return cashPrice;
  }
  throw std::out_of_range("currency");
}

}  // namespace td
