#pragma once
// Marks where a car starts a race: its object's position and orientation are the start pose. The
// race scene has one for the player and one for the opponent.
#include "engine/core/game_object.h"

namespace td {

class SpawnPoint : public Component {};

}  // namespace td
