#include "game/race/hud/gas_pedal.h"

namespace td {

Event<bool> GasPedal::IsPressed;

}  // namespace td
