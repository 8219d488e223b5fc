#pragma once
// Every authored rival, loaded once from content/opponents/ at start-up, in authored order (easy
// to hard).
#include <memory>
#include <string>
#include <vector>

#include "game/race/opponent.h"

namespace td {

class CarCatalogue;

class OpponentCatalogue {
 public:
  std::vector<std::unique_ptr<Opponent>> opponents;

  const Opponent* Find(const std::string& opponentName) const;

  // Reads opponents/opponents.json against the car catalogue. Throws ContentError.
  static std::unique_ptr<OpponentCatalogue> Load(const std::string& contentDir, const CarCatalogue& cars);

  static const OpponentCatalogue& Current();
  static void SetCurrent(std::unique_ptr<OpponentCatalogue> catalogue);
};

}  // namespace td
