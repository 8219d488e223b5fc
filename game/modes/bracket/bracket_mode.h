#pragma once
// The bracket race: a rival of the quick race's pool, each driver with a dial-in, the slower dial
// starting first by the difference (the race flow's staggered start tree), and the bracket's rules
// deciding the winner once both have reached the line. Costs and pays as a quick race. Unlocked at
// level kUnlockLevel.
#include <optional>
#include <string>

#include "game/modes/bracket/bracket_rules.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/race/race_mode.h"

namespace td {

struct RaceStats;

class BracketRaceData : public QuickRaceData {
 public:
  float playerDialIn = 0;
  float rivalDialIn = 0;
};

class BracketMode : public RaceMode {
 public:
  static constexpr const char* kRaceType = "BRACKET";
  static constexpr int kUnlockLevel = 3;

  void ShowLoading(LoadingView& view, const std::string& raceType) const override;
  std::optional<int> RestartCost() const override;
  StartLights Lights() const override;
  bool WaitsForRival() const override { return true; }
  bool DecideWinner(bool playerFirstToLine, const RaceStats& stats) const override;

  // The current race's bracket entry; nullptr when the current race is not one.
  static const BracketRaceData* Current();
  // Both drivers as the race left them (the rival without a time unless it reached the line).
  static BracketDriver PlayerOf(const BracketRaceData& race, const RaceStats& stats);
  static BracketDriver RivalOf(const BracketRaceData& race, const RaceStats& stats);
  // The verdict of the current race; nothing when it is not a bracket race.
  static std::optional<BracketVerdict> Verdict(const RaceStats& stats);
};

}  // namespace td
