#pragma once
// One driver's side of the result screen: car, car score and six race statistics. The race time
// counts up, then statistic by statistic the better driver's value lights up, and the winner's
// panel glows. When the player rolled over first, the rival's missing statistics are filled with
// plausible values (in this panel's copy of the statistics; the race's own stay as measured).
#include "game/data/car_variables.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/driver_portrait.h"
#include "game/race/race_stats.h"

namespace td {

class CarsManager;

class DriverResultPanel : public Component {
 public:
  Ref<Label> driverNameLabel, carNameLabel, carScoreLabel;
  Ref<Label> raceTimeLabel, finishSpeedLabel, reactionTimeLabel, timeTo60Label, timeTo100Label, shiftsTime;
  Ref<DriverPortrait> playerImage;
  CarsManager* carsManager = nullptr;
  Ref<Shape> winnerBkg;
  // A statistic the driver did better in is drawn in the glow look, else in the standard one.
  glm::vec4 standardColor{0.95f, 0.96f, 0.97f, 1};
  glm::vec4 glowColor{0.24f, 0.86f, 0.52f, 1};
  bool isPlayer = false;
  RaceStats raceStats;

  void SetPlayerPanel(const CarDataVariable& carData);
  void SetOpponentPanel();
  Tween GetRaceTimeTween();
  Sequence GetHighlightStatSequence();
  Tween SetWinner();

  // value + unit: three decimals at most, no trailing zeros, "." as the decimal point.
  static std::string FormatStat(float value, const char* unit);

 private:
  void CompleteOpponentStats();
  void Glow(Sequence& s, const Ref<Label>& label, bool better);
};

}  // namespace td
