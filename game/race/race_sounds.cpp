/*
 * Turns race facts into sound values: how the launch went into clip levels, the turbo upgrade into
 * a boost fraction, and the cars' positions into a stereo pan.
 */
#include "game/race/race_sounds.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/shell/audio_manager.h"

namespace td {

namespace {
constexpr const char* kTurboPart = "Turbo";
// Pan per metre to the side, and the most it may be.
constexpr float kPanPerMetre = 0.2f;
constexpr float kMostPan = 0.6f;
}  // namespace

void PlayLaunchSounds(bool perfectStart, bool goodStart) {
  AudioManager::Play("tyre squeal", perfectStart ? 0.7f : goodStart ? 0.5f : 0.3f);
  if (perfectStart) AudioManager::Play("perfect launch", 0.6f);
}

// Divides the fitted level by the part's highest level, so level 2 of 4 gives 0.5. Without a car
// asset or a turbo table, levels stays 0 and the result is 0 instead of a division by zero. The
// float casts matter: integer division would give 0 for every level below the last.
float TurboBoost(const CarData& car) {
  int level = 0;
  for (const UpgradeData& upgrade : car.upgrades)
    if (upgrade.upgradeKey == kTurboPart) level = upgrade.upgradeLevel;
  int levels = 0;
  if (car.CarAsset)
    for (const UpgradeTable& table : car.CarAsset->upgradeTables)
      if (table.upgradablePart && table.upgradablePart->name == kTurboPart) levels = table.upgradablePart->maxUpgradeLevel;
  return levels > 0 ? std::clamp(float(level) / float(levels), 0.0f, 1.0f) : 0.0f;
}

// Projects the offset between the cars onto the unit right vector, so distance ahead or behind
// doesn't count. A rival 2 metres to the right pans 0.4; from 3 metres on, the pan stays at 0.6. A
// near-zero right vector can't be normalised and gives the centre.
float RivalPan(const glm::vec3& player, const glm::vec3& rival, const glm::vec3& playerRight) {
  const float length = glm::length(playerRight);
  if (length < 1e-4f) return 0;
  return std::clamp(kPanPerMetre * glm::dot(rival - player, playerRight / length), -kMostPan, kMostPan);
}

}  // namespace td
