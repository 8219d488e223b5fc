#pragma once
// What the result screen asks of the career, tournament and bet modes, which come later: each mode
// installs its calls here when it comes up. Until one does, its calls do nothing and its reads give
// what a fresh game has (no rewards, a cost of 1, no stake), so the screen of such a race pays the
// generic bonuses and goes on as if the bookkeeping had been done.
#include <functional>
#include <string>

namespace td {

struct ResultModeLinks {
  // ---- Career ----
  // What winning the current career race brings, read when the screen opens.
  struct CareerWin {
    int xp = 0;    // the race's "XP" reward
    int soft = 0;  // its "soft" reward
    bool allRacesFinished = false;  // this was the last race of the ladder
  };
  // The current race was won: opens the next one when this was the open race, and says what it pays.
  std::function<CareerWin()> BookCareerWin;
  std::function<int()> careerRaceEnergyCost;

  // ---- Bet race ----
  std::function<int()> currentBet;       // the stake taken when the race started
  std::function<void()> LockBetDriver;   // the beaten driver of the current slot
  std::function<void()> BetRaceFinished; // the bet view refreshes its panels

  // ---- Tournament (the phase's results and race index are the race flow's links) ----
  struct PhasePrize {
    int soft = 0;
    int gems = 0;
  };
  std::function<PhasePrize()> currentPhasePrize;
  std::function<void()> ResetPhaseRaceIndex;  // the phase is over: its race index goes back to 0
  std::function<void()> IncreasePhase;
  std::function<void()> SetNextRace;          // the next race of the phase becomes the current race
  std::function<void()> ResetCurrentPhase;    // the three results back to "RACENOTPLAYED"
  std::function<void()> StartFirstRaceOfPhase;
  std::function<int()> tournamentRaceEnergyCost;

  // ---- The tutorial ----
  // True the first time a named introduction ("BetRaceResult", "TournamentResult") is asked for,
  // ever; the tutorial's record keeps the flag.
  std::function<bool(const std::string& introduction)> IntroduceOnce;

  static ResultModeLinks& Get();

  // The reads with their fresh-game values when nothing is installed.
  int CareerRaceEnergyCost() const { return careerRaceEnergyCost ? careerRaceEnergyCost() : 1; }
  int TournamentRaceEnergyCost() const { return tournamentRaceEnergyCost ? tournamentRaceEnergyCost() : 1; }
  int CurrentBet() const { return currentBet ? currentBet() : 0; }
};

// Calls the link if it is installed.
template <class F, class... Args>
void CallLink(const F& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}

}  // namespace td
