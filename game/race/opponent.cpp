#include "game/race/opponent.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"

namespace td {

std::shared_ptr<CarData> Opponent::GetCarData() const {
  if (cachedCarData) return cachedCarData;
  cachedCarData = std::make_shared<CarData>(*carAsset);
  if (paint) cachedCarData->paintKey = paint->name;
  for (UpgradeData& record : cachedCarData->upgrades) {
    // A part the rival's list does not name stays at level 0.
    for (const UpgradeLevelData& u : upgrades)
      if (u.upgradablePart && u.upgradablePart->name == record.upgradeKey) {
        record.upgradeLevel = u.upgradeLevel;
        break;
      }
  }
  return cachedCarData;
}

}  // namespace td
