/*
 * Chooses one coaching text by asking the Was... tests in a fixed order and taking the first that
 * holds. The tests read RaceManager's current statistics rather than a copy, so the hint has to be
 * made before another race changes them. Show puts the chosen text in a popup.
 */
#include "game/modes/result/race_result_hints.h"

#include <cstdio>

#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/modes/popup_utils.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

// Replaces "{0}" and "{1}" in a text with the arguments.
std::string Format(std::string text, const std::string& a0, const std::string& a1 = "") {
  // Handles "{0}" over the whole text and then "{1}". The search resumes behind the inserted
  // value, so a value that contains its own key cannot loop forever.
  for (auto [key, value] : {std::pair<const char*, const std::string*>{"{0}", &a0}, {"{1}", &a1}})
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value->size()))
      text.replace(at, 3, *value);
  return text;
}

}  // namespace

const Opponent* RaceResultHints::Rival() const {
  return RaceManager::currentRaceData ? RaceManager::currentRaceData->opponent : nullptr;
}

bool RaceResultHints::WasFalseStart() const { return RaceManager::raceStats.loseReason == "failstart"; }

bool RaceResultHints::WasPlayerRolledOver() const { return RaceManager::raceStats.playerRollovered; }

// False without a rival; a missing player car scores 0. The comparison is strict: with a player
// score of 330 and a difference of 70, a rival at 400 does not count and one at 401 does.
bool RaceResultHints::WasOpponentsCarBetterBy(int scoreDifference) const {
  const Opponent* rival = Rival();
  const int player = playerCar && playerCar->Value() ? playerCar->Value()->GetScore() : 0;
  return rival && rival->GetCarData()->GetScore() > player + scoreDifference;
}

bool RaceResultHints::WasReactionTimeSlowerThan(float reactionTime) const {
  return RaceManager::raceStats.playerReactionTime > reactionTime;
}

bool RaceResultHints::WasPlayersShiftsSlowerThan(float shiftsTime) const {
  return RaceManager::raceStats.playerShiftsTime > shiftsTime;
}

bool RaceResultHints::WasPerfectShiftsLessThan(int perfectShifts) const {
  return RaceManager::raceStats.perfectShifts < perfectShifts;
}

std::string RaceResultHints::GetHintText() const {
  const Opponent* rival = Rival();
  const std::string name = rival ? rival->opponentName : "Your rival";
  const std::string shifts = std::to_string(RaceManager::raceStats.perfectShifts);
  char reaction[32];
  std::snprintf(reaction, sizeof reaction, "%.1f", static_cast<double>(RaceManager::raceStats.playerReactionTime));
  const std::string slowReaction = Format(slowReactionTime, reaction);

  // The order is the rule here: the same tests return with tighter limits further down, so moving
  // a tight one up would hide the coarser faults below it. For a rival 60 points ahead, a reaction
  // of 0.7, shifts of 0.5 and four perfect shifts, the limits of 70, 1.0, 0.8 and 3 pass and the
  // 50 point test answers.
  if (WasFalseStart()) return falseStart;
  if (WasPlayerRolledOver()) return rolledOver;
  if (WasOpponentsCarBetterBy(70)) return Format(opponentsCarWasBetter, name, "much ");
  if (WasReactionTimeSlowerThan(1.0f)) return slowReaction;
  if (WasPlayersShiftsSlowerThan(0.8f)) return slowShifts;
  if (WasPerfectShiftsLessThan(3)) return perfectShiftsLessThan3;
  if (WasOpponentsCarBetterBy(50)) return Format(opponentsCarWasBetter, name, "");
  if (WasReactionTimeSlowerThan(0.6f)) return slowReaction;
  if (WasPlayersShiftsSlowerThan(0.4f)) return slowShifts;
  if (WasPerfectShiftsLessThan(4)) return Format(perfectShiftsLessThan4, shifts);
  if (WasReactionTimeSlowerThan(0.3f)) return slowReaction;
  if (WasPlayersShiftsSlowerThan(0.3f)) return notBadShiftsTime;
  if (WasPerfectShiftsLessThan(5)) return Format(perfectShiftsLessThan5, shifts);
  // Reached with a rival at most 50 points ahead, reaction and shift times of at most 0.3 and at
  // least five perfect shifts.
  return Format(whenAllConditionsPassed, name);
}

void RaceResultHints::Show() {
  if (!RaceManager::raceStats.isRaceFinished) return;
  if (UIPopup* popup = PopupUtils::GetOneButtonPopup(PopupCharacter::Parker(), GetHintText(), "Hint", "OK"))
    popup->Show();
}

}  // namespace td
