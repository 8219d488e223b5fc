#pragma once
// The career: the city's ladder of rivals and the one saved number, the index of the open race
// (which is also the number of races won). Races before it are beaten, races after it locked; once
// it reaches the ladder's length the career is over. Winning the first race opens the bet races and
// winning the third the tournament. Authored in content/career/career.json and added to the
// managers at boot after those of the player's state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"
#include "game/modes/career/career_race_data.h"
#include "game/modes/result/result_mode_links.h"

namespace td {

class ProgressManager;

struct CareerManagerData : SOManagerData {
  int unlockedRaceIndex = 0;
};
TD_JSON_RECORD(CareerManagerData, unlockedRaceIndex)

class CareerManager : public SOManager<CareerManagerData> {
 public:
  std::vector<std::shared_ptr<CareerRaceData>> raceList;  // never empty once loaded
  int raceEnergyCost = 1;           // a race and a restart from the result screen
  std::vector<std::string> mapNames;  // one per page of the city map
  int racesPerMap = 10;             // drivers on one page
  Event<> onRaceUnlock;             // the open race moved on
  std::shared_ptr<CareerRaceData> currentRace;  // chosen on the map
  int currentRaceIndex = 0;
  ProgressManager* progressManager = nullptr;  // receives the mode unlocks; the registry's when unset

  // Opens the next race; the first and third wins open the bet races and the tournament.
  void UnlockNewRace();
  bool AllRacesFinished() const;
  // The current race was won: opens the next one when it was the open race, and says what it pays.
  ResultModeLinks::CareerWin BookWin();
  int PageCount() const;

  // Installs the career's calls for the result screen and the race scene.
  void Initialize() override;
  void Deinitialize() override;

  // Reads career/career.json against the loaded rivals. Throws ContentError.
  static std::shared_ptr<CareerManager> Load(const std::string& contentDir);

 protected:
  // A saved index outside the ladder is repaired (logged) rather than trusted.
  void Load() override;
};

}  // namespace td
