/*
 * Copies the running race into the shared trace, reading the race flow on each physics step. For
 * each car it first subscribes to gear changes, then samples until that car has finished. The two
 * cars are handled independently, since their lights may drop at different times.
 */
#include "game/race/race_recorder.h"

#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "game/race/race_trace.h"

namespace td {

void RaceRecorder::Awake() {
  // Without race data the length falls back to 250, the same default RaceData has.
  RaceTrace::Last().Clear(RaceManager::currentRaceData ? RaceManager::currentRaceData->raceLength : 250);
}

void RaceRecorder::FixedUpdate() {
  GameManager* flow = race.get();
  if (!flow || !flow->tempCarTransform || !flow->finishFlag) return;
  RaceTrace& trace = RaceTrace::Last();
  // Each car from its own start light.
  if (CarController* player = flow->playerController.get(); player && flow->gameStarted) {
    Listen(*player, trace.player, listeningToPlayer, true);
    if (!flow->hasPlayerFinished) Sample(*player, trace.player, flow->playerTime, flow->startPlayerDistance);
  }
  if (CarController* opponent = flow->opponentController.get(); opponent && flow->RivalGreen()) {
    Listen(*opponent, trace.opponent, listeningToOpponent, false);
    if (!flow->hasOpponentFinished) Sample(*opponent, trace.opponent, flow->opponentTime, flow->startOpponentDistance);
  }
}

// The distance is stored as a fraction of the car's own starting distance: starting 400 from the
// flag with 100 left gives (400 - 100) / 400 = 0.75. A starting distance of zero or less is
// rejected first, as it would break the division.
void RaceRecorder::Sample(CarController& car, DriverTrace& trace, float clock, float startDistance) {
  if (car.isDestroyed || startDistance <= 0) return;
  GameManager& flow = *race;
  const float toFinish = CarHelper::Distance(flow.GetCorrectTransform(car), flow.finishFlag->transform.position());
  trace.Record({clock, (startDistance - toFinish) / startDistance, car.currentSpeed, car.CalculateRPM()});
}

// Called on every step, so the flag lets only the first call subscribe; otherwise one upshift
// would be recorded many times. The handler may hold the trace by reference because
// RaceTrace::Last() is a static object.
void RaceRecorder::Listen(CarController& car, DriverTrace& trace, bool& listening, bool isPlayer) {
  if (listening) return;
  listening = true;
  // The subscription ends with the recorder or with the car, whichever goes first.
  shifts += car.TransmisionChanged.Subscribe([this, &car, &trace, isPlayer](int gear) {
    if (GameManager* flow = race.get())
      trace.RecordShift({isPlayer ? flow->playerTime : flow->opponentTime, gear, car.lastShift});
  });
}

}  // namespace td
