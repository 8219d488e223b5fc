#pragma once
// A computer-driven rival as authored: name, portrait, car, paint, upgrade levels and the numbers of
// its artificial driver.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/data/paint_material.h"

namespace td {

class CarAsset;
class CarData;
class CarUpgradablePart;

// A rival's face, drawn from a few parameters by the views that show it.
struct OpponentPortrait {
  glm::vec4 skinColor{0.85f, 0.68f, 0.55f, 1};
  glm::vec4 hairColor{0.2f, 0.15f, 0.1f, 1};
  glm::vec4 backgroundColor{0.2f, 0.3f, 0.5f, 1};
  int hairStyle = 0;    // 0 short, 1 long, 2 buzz, 3 bald, 4 mohawk, 5 bun
  int accessory = 0;    // 0 none, 1 sunglasses, 2 cap, 3 headband, 4 beard
};

class Opponent {
 public:
  struct UpgradeLevelData {
    const CarUpgradablePart* upgradablePart = nullptr;
    int upgradeLevel = 0;
  };

  std::string opponentName;  // shown on the loading screen, in the mode views and in analytics
  OpponentPortrait avatar;
  const CarAsset* carAsset = nullptr;
  PaintMaterialPtr paint;  // its name becomes the rival car's paint key
  int skill = 1;           // lit skill marks in the mode views; the driver does not read it
  float minimumReactionTime = 0, maximumReactionTime = 0;  // launch reaction, seconds
  float minimumGearChangeReactionTime = 0, maximumGearChangeReactionTime = 0;  // shift delay, seconds
  float opponentPerfectShiftChance = 0.5f;  // 0..1
  float opponentRolloverChance = 0;         // 0..1, when the race's rollover lottery may run
  bool usesNitro = true;
  std::vector<UpgradeLevelData> upgrades;

  // The rival's car, built on first use and kept: the same instance serves every race against
  // this rival until the asset is loaded again.
  std::shared_ptr<CarData> GetCarData() const;
  // The asset was (re)loaded: the next GetCarData builds the car afresh.
  void OnEnable() { cachedCarData.reset(); }

 private:
  mutable std::shared_ptr<CarData> cachedCarData;
};

}  // namespace td
