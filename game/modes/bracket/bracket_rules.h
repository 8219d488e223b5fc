#pragma once
// The rules of a bracket race. Each driver names a dial-in, the elapsed time (from its launch to
// the line) it expects to run. The slower dial starts first, earlier by the difference, so two
// drivers who run exactly their dials reach the line together. The first to the line wins unless
// it ran quicker than its dial (a breakout), which loses; when both break out, the smaller breakout
// wins. A red light (leaving before one's own light) loses before anything else.
#include <optional>
#include <string>

namespace td {

struct BracketDriver {
  float dialIn = 0;
  float reaction = 0;                // from its own light to its launch; negative: a red light
  std::optional<float> elapsedTime;  // from its launch to the line; none: it never got there
};

enum class BracketReason {
  RedLight,         // the player left before the light
  DidNotFinish,     // the player never reached the line (a rollover)
  RivalDidNotFinish,
  PlayerBrokeOut,   // only the player ran quicker than the dial
  RivalBrokeOut,
  SmallerBreakout,  // both broke out: decided by who broke out by less
  FirstToLine,
  DeadHeat,         // the line saw both at once: decided by who ran closer to the dial
};

struct BracketVerdict {
  bool playerWins = false;
  BracketReason reason = BracketReason::FirstToLine;
};

// Seconds the rival's light drops after the player's (negative: before): the player's dial minus
// the rival's.
float RivalStartOffset(float playerDial, float rivalDial);
// By how much a driver beat its dial (positive: a breakout); nothing without a time.
std::optional<float> Breakout(const BracketDriver& driver);
BracketVerdict JudgeBracket(const BracketDriver& player, const BracketDriver& rival, float rivalOffset);
// The verdict in words a new player understands.
std::string ExplainBracket(const BracketVerdict& verdict, const BracketDriver& player, const BracketDriver& rival);

}  // namespace td
