#pragma once
// The game's two currencies, stored as int in records and prices.
namespace td {

enum class Currency : int {
  Soft = 0,     // cash
  Premium = 1,  // gems
};

}  // namespace td
