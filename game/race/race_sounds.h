#pragma once
// The race's sounds beyond the pedals' and the cars' own: the launch, and what the race tells a car's
// engine sound besides its RPM (how hard its turbo boosts, where the listener hears it). The race
// flow calls these; the clips come from the audio manager's folder.
#include <glm/vec3.hpp>

namespace td {

class CarData;

// The tyres squeal at the launch, harder the better the start; a perfect start earns its cue.
void PlayLaunchSounds(bool perfectStart, bool goodStart);
// 0 (no turbo fitted) to 1 (the turbo at its last level), from the car's upgrade of "Turbo".
float TurboBoost(const CarData& car);
// The rival's place for the listener behind the player's car, whose right-hand side is `playerRight`:
// toward the side of its lane, -1 left to 1 right, never hard over (it races a few metres away, not
// at the listener's ear).
float RivalPan(const glm::vec3& player, const glm::vec3& rival, const glm::vec3& playerRight);

}  // namespace td
