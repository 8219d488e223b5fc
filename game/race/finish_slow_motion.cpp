/*
 * Watches for both cars to finish, decides once whether the finish was close, and if so drives the
 * global time scale through a hold and an ease back to 1. Tutorials, false starts and player
 * rollovers go straight to Done, which is final.
 */
#include "game/race/finish_slow_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"

namespace td {

void FinishSlowMotion::Update() {
  const GameManager* r = race.get();
  if (!r || state == State::Done) return;
  const RaceStats& stats = RaceManager::raceStats;
  if (state == State::Waiting) {
    if (!r->hasPlayerFinished || !r->hasOpponentFinished) return;
    const bool close = !r->isTutorial && !r->playerFalstarted && !stats.playerRollovered &&
                       std::abs(stats.opponentTime - r->playerTime) <= closeMargin;
    state = close ? State::Running : State::Done;
    if (close) Time::SetTimeScale(scale);
    return;
  }
  // Paused: the pause panel holds the time scale at 0 and nothing is slowed away.
  if (Time::timeScale() == 0) return;
  // A real frame of 0.1 s at scale 0.3 advances the game 0.03 s, so 0.07 is added.
  away += std::max(0.0f, Time::unscaledDeltaTime() - Time::deltaTime());
  clock += Time::unscaledDeltaTime();
  float now = scale;
  if (clock >= hold + easeOut) {
    now = 1;
    state = State::Done;
  } else if (clock > hold) {
    const float t = (clock - hold) / easeOut;
    // Smoothstep: halfway through the ease the scale is 0.3 + 0.7 * 0.5 = 0.65.
    now = scale + (1 - scale) * t * t * (3 - 2 * t);
  }
  Time::SetTimeScale(now);
}

}  // namespace td
