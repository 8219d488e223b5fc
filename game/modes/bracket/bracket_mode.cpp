/*
 * Plugs the bracket race into the race flow: loading screen, restart price, staggered lights and
 * the choice of winner. Current supplies the race's dial-ins, PlayerOf and RivalOf turn the raw
 * stats into drivers, and JudgeBracket compares them. When the current race is not a bracket race,
 * the methods that depend on it fall back to neutral answers.
 */
#include "game/modes/bracket/bracket_mode.h"

#include "engine/core/log.h"
#include "game/data/managers.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/race/race_manager.h"
#include "game/race/race_stats.h"
#include "game/shell/loading_view.h"

namespace td {

void BracketMode::ShowLoading(LoadingView& view, const std::string&) const {
  view.SetView("QUICK RACE");
  if (Label* label = view.modeLabel.get()) label->SetText("BRACKET RACE");
}

std::optional<int> BracketMode::RestartCost() const {
  const auto* manager = Managers::FindManager<QuickRaceManager>();
  return manager ? manager->raceEnergyCost : 1;
}

const BracketRaceData* BracketMode::Current() {
  // Both the race type and the data's class must match. The pointer belongs to RaceManager's
  // current race, so fetch it anew rather than keep it.
  if (RaceManager::raceType != kRaceType) return nullptr;
  return dynamic_cast<const BracketRaceData*>(RaceManager::currentRaceData.get());
}

StartLights BracketMode::Lights() const {
  const BracketRaceData* race = Current();
  if (!race) return {};
  // Judging uses the same offset from the same two dial-ins; if the lights used another, the
  // verdict would not fit the start that was driven.
  return {RivalStartOffset(race->playerDialIn, race->rivalDialIn)};
}

BracketDriver BracketMode::PlayerOf(const BracketRaceData& race, const RaceStats& stats) {
  BracketDriver player{race.playerDialIn, stats.playerReactionTime, std::nullopt};
  // A rollover, a time of 1000 or more, or no finish speed leaves the elapsed time empty.
  const bool finished = !stats.playerRollovered && stats.playerTime < 1000 && stats.playerFinishSpeed > 0;
  // The stats time includes the reaction: 12.9 with a reaction of 0.4 gives 12.5 to hold against
  // the dial-in.
  if (finished) player.elapsedTime = stats.playerTime - stats.playerReactionTime;
  return player;
}

BracketDriver BracketMode::RivalOf(const BracketRaceData& race, const RaceStats& stats) {
  BracketDriver rival{race.rivalDialIn, stats.opponentReactionTime, std::nullopt};
  if (stats.opponentFinishSpeed > 0 && stats.opponentTime > 0)
    rival.elapsedTime = stats.opponentTime - stats.opponentReactionTime;
  return rival;
}

std::optional<BracketVerdict> BracketMode::Verdict(const RaceStats& stats) {
  const BracketRaceData* race = Current();
  if (!race) return std::nullopt;
  return JudgeBracket(PlayerOf(*race, stats), RivalOf(*race, stats),
                      RivalStartOffset(race->playerDialIn, race->rivalDialIn));
}

bool BracketMode::DecideWinner(bool playerFirstToLine, const RaceStats& stats) const {
  const BracketRaceData* race = Current();
  // Reaching the line first decides only outside a bracket race; otherwise the verdict alone
  // counts.
  if (!race) return playerFirstToLine;
  const BracketDriver player = PlayerOf(*race, stats), rival = RivalOf(*race, stats);
  const BracketVerdict verdict = JudgeBracket(player, rival, RivalStartOffset(race->playerDialIn, race->rivalDialIn));
  Log::Info("Bracket race: " + ExplainBracket(verdict, player, rival));
  return verdict.playerWins;
}

}  // namespace td
