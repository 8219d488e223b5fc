/*
 * Judges a finished bracket race and puts the verdict into words. JudgeBracket is a chain of early
 * returns whose order is the rule: the player's red light, then a missing run, then breakouts,
 * then the times at the line, and last the closeness to the dial. ExplainBracket relies on that
 * order, so it must be given the same two drivers the verdict was made from.
 */
#include "game/modes/bracket/bracket_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace td {

namespace {

// Closer than this the line cannot tell two cars apart.
constexpr float kSameInstant = 0.0005f;

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(s));
  return text;
}

}  // namespace

float RivalStartOffset(float playerDial, float rivalDial) { return playerDial - rivalDial; }

// Dial 12.50 and run 12.46 give 0.04, a breakout; a run of 12.60 gives -0.10.
std::optional<float> Breakout(const BracketDriver& driver) {
  if (!driver.elapsedTime) return std::nullopt;
  return driver.dialIn - *driver.elapsedTime;
}

BracketVerdict JudgeBracket(const BracketDriver& player, const BracketDriver& rival, float rivalOffset) {
  if (player.reaction < 0) return {false, BracketReason::RedLight};
  if (!player.elapsedTime) return {false, BracketReason::DidNotFinish};
  // A rival's red light shares the reason of a missing run. The player's own faults are tested
  // above, so when both leave early the player loses.
  if (!rival.elapsedTime || rival.reaction < 0) return {true, BracketReason::RivalDidNotFinish};
  // Both times are known to exist from here on, which the dereferences below need.
  const float playerOut = *Breakout(player);
  const float rivalOut = *Breakout(rival);
  const bool playerBrokeOut = playerOut > 0, rivalBrokeOut = rivalOut > 0;
  // Breakouts of nearly the same size decide nothing here and fall through to the times at the
  // line.
  if (playerBrokeOut && rivalBrokeOut && std::abs(playerOut - rivalOut) >= kSameInstant)
    return {playerOut < rivalOut, BracketReason::SmallerBreakout};
  if (playerBrokeOut && !rivalBrokeOut) return {false, BracketReason::PlayerBrokeOut};
  if (rivalBrokeOut && !playerBrokeOut) return {true, BracketReason::RivalBrokeOut};
  // Each from the first light: its own start, its reaction and its run.
  const float playerAtLine = std::max(0.0f, -rivalOffset) + player.reaction + *player.elapsedTime;
  const float rivalAtLine = std::max(0.0f, rivalOffset) + rival.reaction + *rival.elapsedTime;
  // With dials 12.50 and 13.10 the offset is -0.60, so the player starts at 0.60 and the rival at
  // 0. Reaction 0.20 and run 12.60 put the player at 13.40; 0.25 and 13.12 put the rival at 13.37,
  // and the rival wins.
  if (std::abs(playerAtLine - rivalAtLine) >= kSameInstant) return {playerAtLine < rivalAtLine, BracketReason::FirstToLine};
  // A dead heat goes to the driver who ran closer to the dial; the player keeps a perfect tie.
  return {std::abs(playerOut) <= std::abs(rivalOut), BracketReason::DeadHeat};
}

std::string ExplainBracket(const BracketVerdict& verdict, const BracketDriver& player, const BracketDriver& rival) {
  const std::string yourRun = player.elapsedTime ? Seconds(*player.elapsedTime) : "";
  const std::string theirRun = rival.elapsedTime ? Seconds(*rival.elapsedTime) : "";
  switch (verdict.reason) {
    case BracketReason::RedLight:
      return "Red light: you left before your light turned green, so the race is lost.";
    case BracketReason::DidNotFinish:
      return "You did not reach the line, so the race is lost.";
    case BracketReason::RivalDidNotFinish:
      return "Your rival did not reach the line, so you win.";
    case BracketReason::PlayerBrokeOut:
      return "You broke out: you ran " + yourRun + ", quicker than your dial-in of " + Seconds(player.dialIn) +
             ". A run quicker than the dial-in loses, even first to the line.";
    case BracketReason::RivalBrokeOut:
      return "Your rival broke out: " + theirRun + ", quicker than their dial-in of " + Seconds(rival.dialIn) +
             ". A run quicker than the dial-in loses, so you win.";
    case BracketReason::SmallerBreakout:
      // JudgeBracket gives this reason only when both drivers have a time, so both breakouts hold
      // a value.
      return "Both of you ran quicker than your dial-ins. You by " + Seconds(*Breakout(player)) + ", your rival by " +
             Seconds(*Breakout(rival)) + ": the smaller breakout wins.";
    case BracketReason::FirstToLine:
      return verdict.playerWins ? "First to the line, without running quicker than your dial-in: you win."
                                : "Your rival reached the line first, without running quicker than their dial-in.";
    case BracketReason::DeadHeat:
      return "A dead heat at the line: the one who ran closer to the dial-in wins.";
  }
  return "";
}

}  // namespace td
