#pragma once
// "Currency was earned here": whoever pays out on screen (the result screen, the store) raises it
// with the canvas position the coins or gems come from; the top bar's flying-currency animation
// listens and carries that many icons to its balance. The balances themselves change through the
// wallet.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "game/data/currency.h"

namespace td {

struct CurrencyFlight {
  // From (canvas units of the 1920 x 1080 reference, the pivot of the node paying out), how many
  // icons, which currency.
  static inline Event<glm::vec3, int, Currency> Requested;
};

}  // namespace td
