#pragma once
// The shared string constants of the game, compared by exact text: race types, reward kinds,
// tournament outcomes, store item ids, the mechanic's name and job, and a few texts and keys.
namespace td {

struct DefinedStrings {
  // Race types stored in the current race state.
  static constexpr const char* CareerRace = "CAREER";
  static constexpr const char* BettingRace = "BET RACE";
  static constexpr const char* TournamentRace = "TOURNAMENT";
  static constexpr const char* QuickRace = "QUICK RACE";
  static constexpr const char* Tutorial = "TUTORIAL";
  static constexpr const char* PVPRace = "PVP RACE";  // labels a mode button that is never playable
  // Career reward kinds.
  static constexpr const char* RewardXP = "XP";
  static constexpr const char* RewardSoft = "soft";
  static constexpr const char* RewardCars = "cars";
  // Tournament race outcomes.
  static constexpr const char* RaceWon = "RACEWON";
  static constexpr const char* RaceLost = "RACELOST";
  static constexpr const char* RaceNotPlayed = "RACENOTPLAYED";
  // Gem-priced store items.
  static constexpr const char* StoreEnergyRefill = "ENERGYREFILL";
  static constexpr const char* StoreEnergyCap15 = "ENERGYCAP15";
  static constexpr const char* StoreEnergyCap20 = "ENERGYCAP20";
  static constexpr const char* StoreCashPack1 = "CASHPACK1";
  static constexpr const char* StoreCashPack2 = "CASHPACK2";
  static constexpr const char* StoreCashPack3 = "CASHPACK3";
  // The speaker of the character popups.
  static constexpr const char* ParkerName = "PARKER";
  static constexpr const char* ParkerJob = "MECHANIC";
  static constexpr const char* CareerFinishText =
      "Congratulations! You won against all the opponents from the first city!";
  static constexpr const char* DecisionPopupKey = "DecisionPopup";
};

}  // namespace td
