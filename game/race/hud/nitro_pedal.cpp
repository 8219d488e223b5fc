/*
 * Defines the press event shared by all nitro pedals and takes the pedal out of tutorial races.
 */
#include "game/race/hud/nitro_pedal.h"

#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

Event<bool> NitroPedal::IsPressed;

void NitroPedal::Awake() {
  View::Awake();
  if (RaceManager::raceType == DefinedStrings::Tutorial) gameObject()->SetActive(false);
}

}  // namespace td
