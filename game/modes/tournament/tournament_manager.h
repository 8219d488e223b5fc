#pragma once
// The tournament: the authored tournaments and the player's progress through the current one.
// A phase is bought with one energy payment and raced in one go; winning two of its three races
// wins the phase, pays its prize and opens the next. After the third phase every phase shows as
// completed until the tournament is restarted. Authored in content/tournaments/tournaments.json
// and added to the managers at boot after those of the player's state.
//
// The saved record keeps the phase reached, the tournament and every race's outcome
// ("RACEWON", "RACELOST", "RACENOTPLAYED"). The race index inside a phase lives only in memory.
// A phase whose races were left before it was judged and paid (the game quit or was killed in
// the middle of it, or before its result screen was collected) is judged on the next start on the
// results it has, as leaving from the pause menu judges it: a won phase is paid then, once, since
// the prize and the phase's advance are saved together.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"
#include "game/modes/result/result_mode_links.h"
#include "game/modes/tournament/tournament_data.h"
#include "game/shell/string_list_wrapper.h"

namespace td {

class EnergyManager;
class Wallet;

struct TournamentManagerData : SOManagerData {
  int currentTournamentPhaseIndex = 0;  // the phase being played; 3 once every phase is won
  int currentTournamentIndex = 0;
  std::vector<StringListWrapper> currentTournamentResults;  // per phase, the outcome of each race
};
TD_JSON_RECORD(TournamentManagerData, currentTournamentPhaseIndex, currentTournamentIndex, currentTournamentResults)

class TournamentManager : public SOManager<TournamentManagerData> {
 public:
  static constexpr int kPhases = 3;
  static constexpr int kRacesPerPhase = 3;

  Event<> updatePhase;  // the phase moved on or the tournament was reset
  int raceEnergyCost = 1;  // one phase attempt: its first race and a restart from the result screen
  std::vector<TournamentData> tournamentList;  // never empty once loaded
  int currentPhaseRaceIndex = 0;  // 0, 1 or 2: the race of the phase being raced
  Wallet* wallet = nullptr;  // pays a phase judged on start; the registry's when unset

  // The results, three phases of three outcomes, created on first use.
  std::vector<StringListWrapper>& GetTournamentResults();
  // The three outcomes of a phase; none for a phase past the last.
  std::vector<std::string> GetTournamentPhaseResults(int index);
  // Books the race just run at the current race index of the current phase.
  void SetTournamentRaceResult(bool isLocalPlayerWinner);
  // Moves to the next race of the phase and makes it the current race.
  void SetNextRace();
  void IncreasePhase();
  // A new attempt at the current phase: its results back to "RACENOTPLAYED", from its first race.
  void ResetCurrentPhase();
  void ResetTournament();
  // Restarts the tournament from its first phase; once the whole tournament was won, with the
  // next tournament of the list (after the last, the first).
  void RestartTournament();
  // Pays for a phase attempt and starts its first race; false when the energy is short.
  bool StartPhase(EnergyManager& energy);

  const TournamentData& CurrentTournament() const { return tournamentList[static_cast<size_t>(data.currentTournamentIndex)]; }
  // The phase being played; nullptr once every phase is won.
  const TournamentPhaseData* CurrentPhase() const;
  bool AllPhasesWon() const { return data.currentTournamentPhaseIndex >= kPhases; }
  // The phase is won when more than one of its races is won.
  static bool IsPhaseWon(const std::vector<std::string>& results);

  // Installs the tournament's calls for the race scene and the result screen.
  void Initialize() override;
  void Deinitialize() override;

  // Reads tournaments/tournaments.json against the loaded rivals. Throws ContentError.
  static std::shared_ptr<TournamentManager> Load(const std::string& contentDir);

 protected:
  void Load() override;
  // Indexes outside the tournaments and results that are not three phases of three known outcomes
  // are repaired, each with a note.
  void RepairRecord(TournamentManagerData& record, RecordRepairs& repairs) override;

 private:
  void SettleLeftPhase();
  ResultModeLinks::PhasePrize CurrentPhasePrize() const;
};

}  // namespace td
