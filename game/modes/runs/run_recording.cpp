/*
 * Turns the race that has just ended into a LoggedRun and hands it to the current RaceLog.
 * InstallRunRecording hooks RecordFinishedRun into the race flow, which then calls it with the car
 * and the outcome; the times come from the last race trace and the race stats, combined by
 * MakeTimeSlip.
 */
#include "game/modes/runs/run_recording.h"

#include "engine/core/engine.h"
#include "game/data/car_data.h"
#include "game/data/strip_rules.h"
#include "game/modes/runs/race_log.h"
#include "game/race/game_manager.h"
#include "game/race/opponent.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/race/race_trace.h"
#include "game/race/time_slip.h"

namespace td {

// RaceLog::Last compares this text exactly, so a change to the order or format would part new runs
// from those already logged. A car without upgrades gives an empty text.
std::string UpgradeLevelsText(const CarData& car) {
  std::string text;
  for (const UpgradeData& upgrade : car.upgrades) {
    if (upgrade.upgradeLevel <= 0) continue;
    if (!text.empty()) text += ',';
    text += upgrade.upgradeKey + "=" + std::to_string(upgrade.upgradeLevel);
  }
  return text;
}

void RecordFinishedRun(const CarData& car, bool isLocalPlayerWinner) {
  const RaceStats& stats = RaceManager::raceStats;
  const RaceTrace& trace = RaceTrace::Last();
  LoggedRun run;
  run.mode = RaceManager::raceType;
  run.car = car.carAssetKey;
  run.levels = UpgradeLevelsText(car);
  run.raceLength = RaceManager::currentRaceData ? RaceManager::currentRaceData->raceLength : trace.raceLength;
  run.scenery = Engine::Current().scenes.GetSceneByName(strip::kNightSceneryName) ? "night" : "day";
  run.won = isLocalPlayerWinner;
  // Without a GameManager the run is still logged, but with no rival and no ghost. The ghost also
  // needs startPlayerDistance above 1, which keeps its line, 1 - 1 / startPlayerDistance, above 0:
  // a distance of 400 gives 0.9975.
  const GameManager* race = GameManager::Instance();
  if (race && race->currentOpponent) run.rival = race->currentOpponent->opponentName;

  const TimeSlip slip = MakeTimeSlip(trace, stats);
  run.reaction = slip.player.reaction;
  run.marks = slip.player.marks;
  run.elapsedTime = slip.player.elapsedTime;
  run.trapSpeed = slip.player.trapSpeed;
  run.rivalElapsedTime = slip.opponent.elapsedTime;
  // The race flow's finish test is passed one unit short of the flag: that is the ghost's line.
  if (race && race->hasPlayerFinished && !race->playerFalstarted && !stats.playerRollovered &&
      run.elapsedTime && race->startPlayerDistance > 1)
    run.ghost = GhostRun::FromTrace(trace.player, stats.playerReactionTime, stats.playerTime,
                                    1 - 1 / race->startPlayerDistance, stats.playerFinishSpeed);
  RaceLog::Current().Add(std::move(run));
}

void InstallRunRecording() { RaceFlowLinks::Get().RunFinished = RecordFinishedRun; }

}  // namespace td
