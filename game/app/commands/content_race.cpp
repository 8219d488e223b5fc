/*
 * Turns a choice by number into a race from the loaded managers, and relates career rungs to cash
 * and car scores. ChooseContentRace picks the mode, checks the numbers against the content and
 * fills chosen; a refusal writes only the error and leaves chosen as it was. Choices count from 1
 * while the lists and careerIndex count from 0, so each number is checked before 1 is taken off.
 */
#include "game/app/commands/content_race.h"

#include "game/data/car_data.h"
#include "game/data/managers.h"
#include "game/data/rewards_manager.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"

namespace td {

namespace {

// A race without a rival, or a rival without a car, scores 0.
int CarScore(const RaceData& race) {
  const std::shared_ptr<CarData> car = race.opponent ? race.opponent->GetCarData() : nullptr;
  return car ? car->GetScore() : 0;
}

bool ChooseBetRace(const ContentRaceChoice& choice, ContentRace& chosen, std::string& error) {
  BettingManager* bets = Managers::FindManager<BettingManager>();
  if (!bets) {
    error = "the game has no bet races";
    return false;
  }
  const int slots = static_cast<int>(bets->orderedOpponentsLists.size());
  if (choice.betSlot < 1 || choice.betSlot > slots) {
    error = "--bet: the slots are 1 to " + std::to_string(slots) + ", not " + std::to_string(choice.betSlot);
    return false;
  }
  const auto& ladder = bets->orderedOpponentsLists[static_cast<size_t>(choice.betSlot - 1)].opponentList;
  const int rungs = static_cast<int>(ladder.size());
  if (choice.betRung < 1 || choice.betRung > rungs) {
    error = "--rung: slot " + std::to_string(choice.betSlot) + "'s ladder has rungs 1 to " + std::to_string(rungs) +
            ", not " + std::to_string(choice.betRung);
    return false;
  }
  // A copy: the race carries its slot, and the authored driver stays as it is.
  auto race = std::make_shared<BettingRaceData>(*ladder[static_cast<size_t>(choice.betRung - 1)]);
  // The slot is stored from 0: --bet 2 gives index 1.
  race->currentDriverIndex = choice.betSlot - 1;
  chosen.race = race;
  chosen.type = DefinedStrings::BettingRace;
  return true;
}

// A number from 1 to `count` given for `option`; false with the reason otherwise.
bool InRange(const char* option, int value, int count, const std::string& of, std::string& error) {
  if (value >= 1 && value <= count) return true;
  error = std::string(option) + ": " + of + " " + std::to_string(count) + ", not " + std::to_string(value);
  return false;
}

// The numbers are checked from the outside in, because the count of phases depends on the
// tournament and the count of races on the phase. A number left at 0 is refused like any other out
// of range.
bool ChooseTournamentRace(const ContentRaceChoice& choice, ContentRace& chosen, std::string& error) {
  TournamentManager* tournaments = Managers::FindManager<TournamentManager>();
  if (!tournaments) {
    error = "the game has no tournament";
    return false;
  }
  const auto& list = tournaments->tournamentList;
  if (!InRange("--tournament", choice.tournament, static_cast<int>(list.size()), "the tournaments are 1 to", error))
    return false;
  const auto& phases = list[static_cast<size_t>(choice.tournament - 1)].phaseList;
  if (!InRange("--phase", choice.phase, static_cast<int>(phases.size()), "the phases are 1 to", error)) return false;
  const auto& races = phases[static_cast<size_t>(choice.phase - 1)].raceList;
  if (!InRange("--race", choice.race, static_cast<int>(races.size()), "the phase's races are 1 to", error))
    return false;
  // Unlike a bet race this is no copy: chosen shares the race object with the tournament's own
  // list, so a change to it would change the content in memory.
  chosen.race = races[static_cast<size_t>(choice.race - 1)];
  chosen.type = DefinedStrings::QuickRace;
  return true;
}

}  // namespace

bool ChooseContentRace(const ContentRaceChoice& choice, ContentRace& chosen, std::string& error) {
  // Any bet number that is not 0 selects the bet mode, then any tournament number the tournament
  // mode, and careerRung is read only when all of those are 0. A rung without a slot therefore
  // ends in the --bet error instead of falling through to the career.
  if (choice.betSlot || choice.betRung) return ChooseBetRace(choice, chosen, error);
  if (choice.tournament || choice.phase || choice.race) return ChooseTournamentRace(choice, chosen, error);
  CareerManager* career = Managers::FindManager<CareerManager>();
  if (!career || career->raceList.empty()) {
    error = "the game has no career";
    return false;
  }
  const int rungs = static_cast<int>(career->raceList.size());
  if (choice.careerRung < 1 || choice.careerRung > rungs) {
    error = "--career: the ladder has rungs 1 to " + std::to_string(rungs) + ", not " +
            std::to_string(choice.careerRung);
    return false;
  }
  // Only a career choice sets careerIndex; the other modes leave it as the caller passed it, -1 by
  // default.
  chosen.careerIndex = choice.careerRung - 1;
  chosen.race = career->raceList[static_cast<size_t>(chosen.careerIndex)];
  chosen.type = DefinedStrings::CareerRace;
  // As the map's button does, but with an index no rung has: a simulated win must not move the
  // profile's career on.
  career->currentRaceIndex = -1;
  career->currentRace = career->raceList[static_cast<size_t>(chosen.careerIndex)];
  return true;
}

// The rung at careerIndex itself is not counted. With rewards of 500 and 700 on the first two
// rungs and a race bonus of 100, index 2 gives 600 + 800 = 1400 and index 0 gives 0. An index past
// the ladder's end counts the whole ladder, and without a rewards manager the bonus is 0.
int CareerEarningsBefore(int careerIndex) {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  const RewardsManager* rewards = Managers::FindManager<RewardsManager>();
  if (!career) return 0;
  int cash = 0;
  for (int i = 0; i < careerIndex && i < static_cast<int>(career->raceList.size()); ++i)
    cash += career->raceList[static_cast<size_t>(i)]->RewardOf("soft") + (rewards ? rewards->raceBonus : 0);
  return cash;
}

int CareerIndexMatching(const RaceData& race) {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  if (!career) return 0;
  const int score = CarScore(race);
  const int rungs = static_cast<int>(career->raceList.size());
  // The scan stops at the first rung that is strong enough, even if a later one is weaker. For
  // rungs scoring 300, 420 and 380, a score of 400 gives index 1 and a score of 500 gives 3, which
  // is no valid index into raceList.
  for (int i = 0; i < rungs; ++i)
    if (CarScore(*career->raceList[static_cast<size_t>(i)]) >= score) return i;
  return rungs;
}

}  // namespace td
