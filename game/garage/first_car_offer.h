#pragma once
// The first car, until the market's screens exist: a player who owns no car and asks to race is
// offered the market's starter car by Parker, for its cash price, and goes on once it is bought.
#include <functional>

namespace td {

// When the player owns no car: shows Parker's offer and returns true; `afterPurchase` runs once
// the starter car is bought through the car market. Otherwise shows nothing and returns false.
bool OfferFirstCarIfNeeded(std::function<void()> afterPurchase);

}  // namespace td
