#pragma once
// One entry of the quick race pool: a rival, the scenery and the cash a win pays. The pool's entries
// are shared: the quick race view writes the drawn length into the entry itself and races it.
#include "game/race/race_data.h"

namespace td {

class QuickRaceData : public RaceData {
 public:
  int cashReward = 0;  // paid by the result screen as the race reward when the player wins
};

}  // namespace td
