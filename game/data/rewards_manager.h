#pragma once
// Holds the authored cash bonuses that the race result screen pays; it saves an empty record.
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"

namespace td {

struct RewardsManagerData : SOManagerData {};
TD_JSON_RECORD(RewardsManagerData)

class RewardsManager : public SOManager<RewardsManagerData> {
 public:
  int perfectShiftBonus = 0;  // cash per perfect shift
  int nitroBonus = 0;         // cash when nitro was used
  int raceBonus = 0;          // cash for a won race (a won quick race pays its own amount instead)
  int perfectStartBonus = 0;  // cash for a perfect start
};

}  // namespace td
