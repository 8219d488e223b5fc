#pragma once
// Where a race stands. The race flow moves through these in order, with two ways back: the early-press
// warning returns to the countdown, and so does the tutorial's late start after "GO!". The debug win
// key and leaving through the pause panel jump ahead to the result or out.
namespace td {

enum class RacePhase {
  Loading,    // the scene is set up and the cars are spawned
  Countdown,  // 3, 2, 1 (or the tutorial holding it)
  Warning,    // the first early press froze the game for two seconds
  Racing,     // "GO!" was reached
  Finished,   // the player's race is over: the line, a rollover or a false start
  Result,     // the winner is decided and shown
  Left,       // the race scene is being left ("EndRace")
};

// Whether the race flow may move from one phase to the other.
constexpr bool CanMove(RacePhase from, RacePhase to) {
  switch (to) {
    case RacePhase::Loading: return false;
    case RacePhase::Countdown:
      return from == RacePhase::Loading || from == RacePhase::Warning || from == RacePhase::Racing;
    case RacePhase::Warning: return from == RacePhase::Countdown;
    case RacePhase::Racing: return from == RacePhase::Countdown;
    case RacePhase::Finished: return from < RacePhase::Finished;
    case RacePhase::Result: return from < RacePhase::Result;
    case RacePhase::Left: return from != RacePhase::Left;
  }
  return false;
}

}  // namespace td
