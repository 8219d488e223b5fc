#pragma once
// The quick race: the authored pool of rivals, the energy a race costs and the window of car scores
// around the player's car that a drawn rival's car must lie in. Authored in
// content/quick_race/quick_race.json and added to the managers at boot, after those of the player's
// state. Nothing about quick races is saved beyond the empty record.
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"
#include "game/modes/quick_race/quick_race_data.h"

namespace td {

struct QuickRaceManagerData : SOManagerData {};
TD_JSON_RECORD(QuickRaceManagerData)

class QuickRaceManager : public SOManager<QuickRaceManagerData> {
 public:
  std::vector<std::shared_ptr<QuickRaceData>> opponentsList;  // never empty once loaded
  int raceEnergyCost = 1;    // a race and a restart from the result screen
  int minOpponentScore = 0;  // how far below the player's car score a rival's may lie
  int maxOpponentScore = 0;  // how far above

  // An entry whose rival's car score lies in [score - min, score + max], at random; any entry when
  // none does. The shared entry itself; nullptr only for an empty pool (which the loader refuses).
  std::shared_ptr<QuickRaceData> GetRandomOpponent(int currentCarScore) const;

  // Reads quick_race/quick_race.json against the loaded rivals. Throws ContentError.
  static std::shared_ptr<QuickRaceManager> Load(const std::string& contentDir);
};

}  // namespace td
