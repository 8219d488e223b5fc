#pragma once
// What the race flow asks of the parts of the game that are built after it: the tournament, the
// tutorial, analytics and the remote parameters. Each of those installs its calls here when it comes
// up; until one does, its calls do nothing and its reads give the value a fresh game starts with
// (no tournament results, an opponent acceleration scale of 1), and the race goes on as if the call
// had succeeded. Whether a tutorial part is finished comes from the tutorial's record in the managers
// (TutorialProgress); without one no tutorial part can be running, so every part reads as finished
// (an unfinished first part would stop a rollover from ending the race).
#include <functional>
#include <string>
#include <vector>

namespace td {

class CarAsset;
class CarData;
class Opponent;
struct RaceResult;

struct RaceFlowLinks {
  // ---- Tournament ----
  std::function<std::vector<std::string>(int phaseIndex)> GetTournamentPhaseResults;
  std::function<void(bool isLocalPlayerWinner)> SetTournamentRaceResult;
  std::function<int()> currentPhaseRaceIndex;
  std::function<int()> currentTournamentPhaseIndex;

  // ---- Tutorial ----
  std::function<void()> StartGameplayTutorial;
  std::function<void(const std::string& partName)> ForceEndPart;
  std::function<const CarAsset*()> tutorialCar;
  std::function<const Opponent*()> careerFirstOpponent;
  std::function<void()> SetQuickRaceAsistanceUsed;

  // ---- Analytics and remote parameters ----
  std::function<void(const std::string& mode, const std::string& result, const RaceResult& record)> LogRaceResult;
  std::function<float()> globalOpponentsAcceleration;

  // ---- The race log ----
  // Once per race of the player that reached its result (never the tutorial), with the car raced
  // and the outcome; the statistics and the trace of the race are final for the player's car.
  std::function<void(const CarData& car, bool isLocalPlayerWinner)> RunFinished;

  static RaceFlowLinks& Get();

  // The reads with their fresh-game values when nothing is installed.
  std::vector<std::string> TournamentPhaseResults(int phaseIndex) const;
  int PhaseRaceIndex() const;
  int TournamentPhaseIndex() const;
  bool TutorialPartFinished(const std::string& partName) const;
  float OpponentsAcceleration() const;
};

}  // namespace td
