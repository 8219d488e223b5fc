/*
 * Tracks the player's way through a tournament: the current tournament and phase, the outcome of
 * each phase race and the prize due. The lasting record is in data, while currentPhaseRaceIndex
 * sits outside it and goes back to 0 on Load. Initialize publishes the operations as callbacks in
 * RaceFlowLinks and ResultModeLinks. A phase goes from StartPhase through SetTournamentRaceResult
 * and SetNextRace for its races to IncreasePhase, which notifies the listeners of updatePhase.
 */
#include "game/modes/tournament/tournament_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/content_reader.h"
#include "game/data/currency.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "game/modes/race_data_content.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

StringListWrapper UnplayedPhase() {
  return {std::vector<std::string>(TournamentManager::kRacesPerPhase, DefinedStrings::RaceNotPlayed)};
}

bool IsOutcome(const std::string& s) {
  return s == DefinedStrings::RaceWon || s == DefinedStrings::RaceLost || s == DefinedStrings::RaceNotPlayed;
}

}  // namespace

// Fills an empty record with unplayed phases on first use, so other methods should come through
// here rather than read data directly. The reference is to the record itself: writing through it
// changes the stored results.
std::vector<StringListWrapper>& TournamentManager::GetTournamentResults() {
  if (data.currentTournamentResults.empty())
    data.currentTournamentResults.assign(kPhases, UnplayedPhase());
  return data.currentTournamentResults;
}

// Returns a copy, and an empty list for an index outside the record. That includes index 3, which
// the phase index takes once all phases are won.
std::vector<std::string> TournamentManager::GetTournamentPhaseResults(int index) {
  std::vector<StringListWrapper>& results = GetTournamentResults();
  if (index < 0 || index >= static_cast<int>(results.size())) return {};
  return results[static_cast<size_t>(index)].wrappedList;
}

void TournamentManager::SetTournamentRaceResult(bool isLocalPlayerWinner) {
  std::vector<StringListWrapper>& results = GetTournamentResults();
  const int phase = data.currentTournamentPhaseIndex;
  // Both indices can lie one past the end: the phase after the last one is won, the race after
  // SetNextRace has passed the third. Such a result is logged, counting from 1, and not booked.
  if (phase < 0 || phase >= static_cast<int>(results.size()) || currentPhaseRaceIndex < 0 ||
      currentPhaseRaceIndex >= kRacesPerPhase) {
    Log::Warning(name + ": a race result with no phase race to book it on (phase " + std::to_string(phase + 1) +
                 ", race " + std::to_string(currentPhaseRaceIndex + 1) + ")");
    return;
  }
  results[static_cast<size_t>(phase)].wrappedList[static_cast<size_t>(currentPhaseRaceIndex)] =
      isLocalPlayerWinner ? DefinedStrings::RaceWon : DefinedStrings::RaceLost;
}

// The index moves on even after the last race and then stays at 3 until something resets it; no
// race is prepared in that case.
void TournamentManager::SetNextRace() {
  currentPhaseRaceIndex += 1;
  if (currentPhaseRaceIndex >= kRacesPerPhase) return;
  if (const TournamentPhaseData* phase = CurrentPhase())
    RaceManager::UpdateDataForNextRace(phase->raceList[static_cast<size_t>(currentPhaseRaceIndex)]);
}

void TournamentManager::IncreasePhase() {
  // Stops at kPhases, one past the last phase index, which stands for a tournament won. The index
  // changes before the event goes out because listeners such as TournamentLabel read it in their
  // callback.
  data.currentTournamentPhaseIndex = std::min(data.currentTournamentPhaseIndex + 1, kPhases);
  updatePhase.Invoke();
}

void TournamentManager::ResetCurrentPhase() {
  currentPhaseRaceIndex = 0;
  std::vector<StringListWrapper>& results = GetTournamentResults();
  const int phase = data.currentTournamentPhaseIndex;
  // Once all phases are won there is no entry for the current index, and only the race index is
  // reset.
  if (phase >= 0 && phase < static_cast<int>(results.size())) results[static_cast<size_t>(phase)] = UnplayedPhase();
}

void TournamentManager::ResetTournament() {
  data.currentTournamentPhaseIndex = 0;
  currentPhaseRaceIndex = 0;
  updatePhase.Invoke();
  data.currentTournamentResults.assign(kPhases, UnplayedPhase());
}

void TournamentManager::RestartTournament() {
  const int count = static_cast<int>(tournamentList.size());
  // Only a fully won tournament leads on to the next, and the last wraps round: with 2
  // tournaments, index 1 gives (1 + 1) % 2 = 0. Restarting before that returns to tournament 0.
  // AllPhasesWon must be asked before ResetTournament clears the phase index.
  data.currentTournamentIndex = AllPhasesWon() ? (data.currentTournamentIndex + 1) % count : 0;
  ResetTournament();
}

// The order matters: the phase is looked up before energy is spent, so nothing is charged when
// there is none to play, and the old results are wiped only once the energy is paid. On false, no
// race has started and the results are untouched.
bool TournamentManager::StartPhase(EnergyManager& energy) {
  const TournamentPhaseData* phase = CurrentPhase();
  if (!phase) return false;
  if (!energy.TrySpendEnergy(raceEnergyCost)) return false;
  ResetCurrentPhase();
  RaceManager::StartRace(phase->raceList.front(), DefinedStrings::TournamentRace);
  return true;
}

// Returns null when there is no tournament or all phases are won, so callers must check. The
// pointer leads into tournamentList and is not to be owned.
const TournamentPhaseData* TournamentManager::CurrentPhase() const {
  if (tournamentList.empty() || AllPhasesWon()) return nullptr;
  return &CurrentTournament().phaseList[static_cast<size_t>(data.currentTournamentPhaseIndex)];
}

bool TournamentManager::IsPhaseWon(const std::vector<std::string>& results) {
  // Two wins are enough in any order: won, lost, won counts 2 and passes; a single win does not.
  return std::count(results.begin(), results.end(), std::string(DefinedStrings::RaceWon)) > 1;
}

ResultModeLinks::PhasePrize TournamentManager::CurrentPhasePrize() const {
  const TournamentPhaseData* phase = CurrentPhase();
  if (!phase) return {};
  return {phase->softCurrencyReward, phase->hardCurrencyReward};
}

// ---- Start-up ----

void TournamentManager::Load() {
  SOManager::Load();
  currentPhaseRaceIndex = 0;
  GetTournamentResults();
  // Runs after the record has been loaded, since it judges the phase by the stored outcomes.
  SettleLeftPhase();
}

// Covers a game closed between the deciding win and the collection of the prize: at the next load
// the phase still stands as current with two wins booked.
void TournamentManager::SettleLeftPhase() {
  const std::vector<std::string> results = GetTournamentPhaseResults(data.currentTournamentPhaseIndex);
  if (!IsPhaseWon(results)) return;  // not started, lost, or left with too few wins: nothing is owed
  // The prize is read before IncreasePhase, because CurrentPhasePrize follows the phase index and
  // would name the next phase's prize afterwards.
  const ResultModeLinks::PhasePrize prize = CurrentPhasePrize();
  // A wallet set on the manager takes precedence over the registered one.
  Wallet* purse = wallet ? wallet : Managers::FindManager<Wallet>();
  Log::Warning(name + ": phase " + std::to_string(data.currentTournamentPhaseIndex + 1) +
               " was left won before its prize was collected; paying " + std::to_string(prize.soft) + " cash and " +
               std::to_string(prize.gems) + " gems now");
  if (purse) {
    purse->AddCurrency(prize.soft, Currency::Soft);
    purse->AddCurrency(prize.gems, Currency::Premium);
  }
  // Moving on also keeps these wins from being settled a second time.
  IncreasePhase();
}

// Brings a record into the shape the other methods index without further checks, noting each
// change in repairs: a valid tournament, a phase from 0 to kPhases, and either no results or a
// full grid of known outcomes.
void TournamentManager::RepairRecord(TournamentManagerData& record, RecordRepairs& repairs) {
  const int tournaments = static_cast<int>(tournamentList.size());
  if (record.currentTournamentIndex < 0 || record.currentTournamentIndex >= tournaments) {
    repairs.Note("currentTournamentIndex", std::to_string(record.currentTournamentIndex) + " names no tournament of the " +
                                               std::to_string(tournaments) + ", read as 0");
    record.currentTournamentIndex = 0;
  }
  // kPhases itself is allowed, as it marks a tournament won. Other values go to the nearer end: -2
  // becomes 0 and 7 becomes 3.
  if (record.currentTournamentPhaseIndex < 0 || record.currentTournamentPhaseIndex > kPhases) {
    const int repaired = std::clamp(record.currentTournamentPhaseIndex, 0, kPhases);
    repairs.Note("currentTournamentPhaseIndex", std::to_string(record.currentTournamentPhaseIndex) +
                                                    " is outside 0 to 3, read as " + std::to_string(repaired));
    record.currentTournamentPhaseIndex = repaired;
  }
  std::vector<StringListWrapper>& results = record.currentTournamentResults;
  if (results.empty()) return;  // made on first use
  if (results.size() != static_cast<size_t>(kPhases)) {
    repairs.Note("currentTournamentResults", std::to_string(results.size()) + " phases instead of 3; the missing ones "
                                             "read as not played, the extra ones are dropped");
    // resize keeps the leading phases: a record of 2 gains an unplayed third, one of 5 loses its
    // last two.
    results.resize(kPhases, UnplayedPhase());
  }
  for (size_t p = 0; p < results.size(); ++p) {
    std::vector<std::string>& races = results[p].wrappedList;
    const std::string field = "currentTournamentResults[" + std::to_string(p) + "]";
    if (races.size() != static_cast<size_t>(kRacesPerPhase)) {
      repairs.Note(field, std::to_string(races.size()) + " races instead of 3; the missing ones read as not played");
      // SetTournamentRaceResult writes straight to a race's slot, so each list needs exactly
      // kRacesPerPhase entries.
      races.resize(kRacesPerPhase, DefinedStrings::RaceNotPlayed);
    }
    // An unknown outcome is read as not played, so it can never count towards winning the phase.
    for (std::string& outcome : races)
      if (!IsOutcome(outcome)) {
        repairs.Note(field, "\"" + outcome + "\" is no race outcome, read as " + DefinedStrings::RaceNotPlayed);
        outcome = DefinedStrings::RaceNotPlayed;
      }
  }
}

// ---- Links ----

void TournamentManager::Initialize() {
  SOManager::Initialize();
  RaceFlowLinks& flow = RaceFlowLinks::Get();
  flow.GetTournamentPhaseResults = [this](int index) { return GetTournamentPhaseResults(index); };
  flow.SetTournamentRaceResult = [this](bool won) { SetTournamentRaceResult(won); };
  flow.currentPhaseRaceIndex = [this] { return currentPhaseRaceIndex; };
  flow.currentTournamentPhaseIndex = [this] { return data.currentTournamentPhaseIndex; };
  ResultModeLinks& result = ResultModeLinks::Get();
  result.currentPhasePrize = [this] { return CurrentPhasePrize(); };
  result.ResetPhaseRaceIndex = [this] { currentPhaseRaceIndex = 0; };
  result.IncreasePhase = [this] { IncreasePhase(); };
  result.SetNextRace = [this] { SetNextRace(); };
  result.ResetCurrentPhase = [this] { ResetCurrentPhase(); };
  // Unlike StartPhase, this neither spends energy nor clears the old results. The caller has the
  // tournamentRaceEnergyCost and ResetCurrentPhase links for that.
  result.StartFirstRaceOfPhase = [this] {
    if (const TournamentPhaseData* phase = CurrentPhase())
      RaceManager::StartRace(phase->raceList.front(), DefinedStrings::TournamentRace);
  };
  result.tournamentRaceEnergyCost = [this] { return raceEnergyCost; };
}

void TournamentManager::Deinitialize() {
  SOManager::Deinitialize();
  RaceFlowLinks& flow = RaceFlowLinks::Get();
  flow.GetTournamentPhaseResults = nullptr;
  flow.SetTournamentRaceResult = nullptr;
  flow.currentPhaseRaceIndex = nullptr;
  flow.currentTournamentPhaseIndex = nullptr;
  ResultModeLinks& result = ResultModeLinks::Get();
  result.currentPhasePrize = nullptr;
  result.ResetPhaseRaceIndex = nullptr;
  result.IncreasePhase = nullptr;
  result.SetNextRace = nullptr;
  result.ResetCurrentPhase = nullptr;
  result.StartFirstRaceOfPhase = nullptr;
  result.tournamentRaceEnergyCost = nullptr;
}

// ---- Content ----

std::shared_ptr<TournamentManager> TournamentManager::Load(const std::string& contentDir) {
  const ContentNode e = ReadContentFile(contentDir, "tournaments/tournaments.json");
  e.ExpectOnly({"name", "raceEnergyCost", "tournamentList"});
  auto manager = std::make_shared<TournamentManager>();
  manager->name = e.String("name");
  manager->raceEnergyCost = e.Int("raceEnergyCost", 1);
  if (manager->raceEnergyCost < 0) e.At("raceEnergyCost").Fail("must be at least 0");
  const std::vector<ContentNode> tournaments = e.Items("tournamentList");
  // RestartTournament divides by the number of tournaments, so the list must not be empty.
  if (tournaments.empty()) e.At("tournamentList").Fail("there must be at least one tournament");
  const OpponentCatalogue& opponents = OpponentCatalogue::Current();
  for (const ContentNode& t : tournaments) {
    t.ExpectOnly({"tournamentName", "phaseList"});
    TournamentData tournament;
    tournament.tournamentName = t.String("tournamentName");
    const std::vector<ContentNode> phases = t.Items("phaseList");
    // The phase index is used on phaseList without a bounds check, so the count has to be exact;
    // the same goes for raceList below, where StartPhase takes the front and SetNextRace indexes
    // up to the third race.
    if (phases.size() != static_cast<size_t>(kPhases))
      t.At("phaseList").Fail("a tournament has 3 phases, not " + std::to_string(phases.size()));
    for (const ContentNode& p : phases) {
      p.ExpectOnly({"softCurrencyReward", "hardCurrencyReward", "raceList"});
      TournamentPhaseData phase;
      phase.softCurrencyReward = p.Int("softCurrencyReward");
      if (phase.softCurrencyReward < 0) p.At("softCurrencyReward").Fail("must be at least 0");
      phase.hardCurrencyReward = p.Int("hardCurrencyReward");
      if (phase.hardCurrencyReward < 0) p.At("hardCurrencyReward").Fail("must be at least 0");
      const std::vector<ContentNode> races = p.Items("raceList");
      if (races.size() != static_cast<size_t>(kRacesPerPhase))
        p.At("raceList").Fail("a phase has 3 races, not " + std::to_string(races.size()));
      for (const ContentNode& r : races) {
        r.ExpectOnly({"opponent", "raceLength", "enviroType", "enviroSide"});
        auto race = std::make_shared<TournamentRaceData>();
        const std::string rival = r.String("opponent");
        // The content names a rival by text; it is resolved here, so a misspelt name shows up at
        // loading and not when the race starts.
        race->opponent = opponents.Find(rival);
        if (!race->opponent) r.At("opponent").Fail("no opponent is named \"" + rival + "\"");
        race->raceLength = RaceLengthOf(r.At("raceLength"));
        race->enviroType = EnviroTypeOf(r.At("enviroType"));
        race->enviroSide = EnviroSideOf(r.At("enviroSide"));
        phase.raceList.push_back(std::move(race));
      }
      tournament.phaseList.push_back(std::move(phase));
    }
    manager->tournamentList.push_back(std::move(tournament));
  }
  return manager;
}

}  // namespace td
