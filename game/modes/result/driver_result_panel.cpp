/*
 * Fills one driver's half of the result screen from a copy of RaceManager::raceStats and builds
 * the tweens that animate it. SetPlayerPanel or SetOpponentPanel comes first: it takes the copy
 * and sets isPlayer, which GetRaceTimeTween and GetHighlightStatSequence read to choose a side.
 * The texts are written at once, while a highlight changes its label when its step of the sequence
 * plays.
 */
#include "game/modes/result/driver_result_panel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

void Set(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Zero and negative values stand for a statistic that was not measured.
std::string StatOrNA(float value, const char* unit) {
  return value > 0 ? DriverResultPanel::FormatStat(value, unit) : "N/A";
}

bool NearlyZero(float value) { return std::fabs(value) < 1e-5f; }

// Shared by both panels. The winner's background is switched off so that a panel filled again
// starts unlit; SetWinner turns it back on.
void FillCar(DriverResultPanel& panel, CarData& car) {
  Set(panel.carNameLabel, car.CarAsset ? car.CarAsset->carName : car.carAssetKey);
  Set(panel.carScoreLabel, std::to_string(car.GetScore()));
  if (panel.winnerBkg) panel.winnerBkg->gameObject()->SetActive(false);
}

}  // namespace

std::string DriverResultPanel::FormatStat(float value, const char* unit) {
  // Rounded to three places with halves to the even digit, as the printf family does.
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  // The loop stops at the decimal point, so 12.340 becomes "12.34" and 100.000 becomes "100." and
  // then "100", its whole zeros kept.
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as "-0.000" and is stripped to "-0"; the sign is
  // dropped here.
  if (s == "-0") s = "0";
  return s + unit;
}

void DriverResultPanel::SetPlayerPanel(const CarDataVariable& carData) {
  isPlayer = true;
  raceStats = RaceManager::raceStats;
  if (const std::shared_ptr<CarData>& car = carData.Value()) FillCar(*this, *car);
  const RaceStats& s = raceStats;
  // A finish speed above zero marks a finished run. Its "0 s" is the starting text for
  // GetRaceTimeTween; the other texts stay, because RaceResultView plays the player's time tween
  // under the same test.
  if (s.playerFinishSpeed > 0)
    Set(raceTimeLabel, "0 s");
  else if (s.playerRollovered)
    Set(raceTimeLabel, "rolled over");
  else if (s.loseReason == "failstart")
    Set(raceTimeLabel, "fail start");
  else
    Set(raceTimeLabel, "N/A");
  Set(finishSpeedLabel, StatOrNA(s.playerFinishSpeed, " mph"));
  Set(reactionTimeLabel, StatOrNA(s.playerReactionTime, " s"));
  Set(timeTo60Label, StatOrNA(s.playerTimeTo60mph, " s"));
  Set(timeTo100Label, StatOrNA(s.playerTimeTo100mph, " s"));
  Set(shiftsTime, StatOrNA(s.playerShiftsTime, " s"));
}

// Measured times to 60 and 100 mph are kept and only missing ones are drawn. Finish speed and race
// time are replaced outright for the three known lengths, and stay as they were for another length
// or without race data.
void DriverResultPanel::CompleteOpponentStats() {
  RaceStats& s = raceStats;
  if (s.opponentTimeTo60mph <= 0) s.opponentTimeTo60mph = Random::Range(3.0f, 5.0f);
  if (s.opponentTimeTo100mph <= 0) s.opponentTimeTo100mph = Random::Range(7.0f, 10.0f);
  const int length = RaceManager::currentRaceData ? RaceManager::currentRaceData->raceLength : 0;
  if (length == 250) {
    s.opponentFinishSpeed = Random::Range(120.0f, 140.0f);
    s.opponentTime = Random::Range(13.0f, 15.0f);
  } else if (length == 500 || length == 1000) {
    s.opponentFinishSpeed = Random::Range(140.0f, 155.0f);
    s.opponentTime = length == 500 ? Random::Range(20.0f, 25.0f) : Random::Range(35.0f, 45.0f);
  }
}

void DriverResultPanel::SetOpponentPanel() {
  raceStats = RaceManager::raceStats;
  RaceStats& s = raceStats;
  // Has to run before the labels are written below, and after the copy is taken, or the drawn
  // values would be missing from the panel.
  if (s.playerRollovered && !s.opponentRollovered) CompleteOpponentStats();
  isPlayer = false;
  const Opponent* rival = RaceManager::currentRaceData ? RaceManager::currentRaceData->opponent : nullptr;
  if (rival) {
    Set(driverNameLabel, rival->opponentName);
    if (playerImage) playerImage->portrait = rival->avatar;
    FillCar(*this, *rival->GetCarData());
  } else {
    Set(driverNameLabel, "Rival");
    if (winnerBkg) winnerBkg->gameObject()->SetActive(false);
  }
  Set(raceTimeLabel, s.opponentRollovered ? "rolled over" : "0 s");
  Set(finishSpeedLabel, s.opponentRollovered ? "N/A" : FormatStat(s.opponentFinishSpeed, " mph"));
  Set(reactionTimeLabel, FormatStat(s.opponentReactionTime, " s"));
  Set(timeTo60Label, NearlyZero(s.opponentTimeTo60mph) ? "N/A" : FormatStat(s.opponentTimeTo60mph, " s"));
  Set(timeTo100Label, NearlyZero(s.opponentTimeTo100mph) ? "N/A" : FormatStat(s.opponentTimeTo100mph, " s"));
  const float p = s.playerShiftsTime;
  // The rival's shift time is drawn around the player's p so that it suits the outcome. With p =
  // 0.6 a player's win gives 0.6 to 0.9, so the rival is no quicker, and a loss gives 0.25 to
  // 0.66. Each call draws a new value.
  s.opponentShiftsTime = RaceManager::isLocalPlayerWinner ? Random::Range(p, 1.5f * p) : Random::Range(0.25f, 1.1f * p);
  Set(shiftsTime, s.opponentRollovered && s.opponentTimeTo100mph > 0 ? "N/A" : FormatStat(s.opponentShiftsTime, " s"));
}

Tween DriverResultPanel::GetRaceTimeTween() {
  // Reads the copy, so SetOpponentPanel must have run for a drawn rival time to be the one counted
  // up.
  const float end = isPlayer ? raceStats.playerTime : raceStats.opponentTime;
  Ref<Label> label = raceTimeLabel;
  return Tweens::Value<float>(0.0f, end, 0.2f, [label](float value) {
    if (label) label->SetText(FormatStat(value, " s"));
  });
}

void DriverResultPanel::Glow(Sequence& s, const Ref<Label>& label, bool better) {
  if (!label) return;
  const glm::vec4 color = better ? glowColor : standardColor;
  // Colour and weight wait for this step to play. The callback holds its own copies of the label
  // reference and colour, so later changes to the panel's colour fields do not reach it.
  s.AppendCallback([label, color, better] {
    if (!label) return;
    label->color = color;
    label->bold = better;
  });
  // Two yoyo loops go up to 1.1 and back, which leaves the label at its starting scale.
  if (better) s.Join(TweenScale(*label->GetComponent<RectTransform>(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo));
}

Sequence DriverResultPanel::GetHighlightStatSequence() {
  const RaceStats& s = raceStats;
  const bool rivalRolled = s.opponentRollovered;
  // Reads the text already on this panel, so the panel has to be filled before the sequence is
  // built.
  auto notNA = [](const Ref<Label>& label) { return label && label->text != "N/A"; };
  // "Better" is decided now; the look changes when its step plays. Equal values count as the player's.
  struct Stat {
    Ref<Label> label;
    bool playerBetter, opponentBetter;
  };
  const float pt = s.playerTime, ot = s.opponentTime;
  const float pf = s.playerFinishSpeed, of = s.opponentFinishSpeed;
  const float pr = s.playerReactionTime, orr = s.opponentReactionTime;
  const float p6 = s.playerTimeTo60mph, o6 = s.opponentTimeTo60mph;
  const float p1 = s.playerTimeTo100mph, o1 = s.opponentTimeTo100mph;
  const float ps = s.playerShiftsTime, os = s.opponentShiftsTime;
  // Lower wins for times, higher for speed, and a player value of 0 counts as missing and so as
  // worse. Times of 12.1 against 12.4 with a finish speed of 130 light the player's race time; the
  // same times with a finish speed of 0 light the rival's, unless the rival rolled over.
  const Stat stats[] = {
      {raceTimeLabel, rivalRolled || (pt <= ot && pf > 0), !rivalRolled && (pt > ot || pf <= 0)},
      {finishSpeedLabel, pf >= of && pf > 0, pf < of || pf <= 0},
      {reactionTimeLabel, pr <= orr && pr > 0, pr > orr || pr <= 0},
      {timeTo60Label, p6 <= o6 && p6 > 0 && notNA(timeTo60Label), (p6 > o6 || p6 <= 0) && notNA(timeTo60Label)},
      {timeTo100Label, (rivalRolled || (p1 <= o1 && p1 > 0)) && notNA(timeTo100Label),
       (p1 > o1 || p1 <= 0) && notNA(timeTo100Label)},
      {shiftsTime, rivalRolled || (ps <= os && ps > 0), ps > os || ps <= 0},
  };
  Sequence seq = Tweens::NewSequence();
  // The bound must match the number of rows in stats, whose order is the order of the highlights.
  for (int i = 0; i < 6; ++i) {
    Glow(seq, stats[i].label, isPlayer ? stats[i].playerBetter : stats[i].opponentBetter);
    if (i < 4) seq.AppendInterval(0.05f);
  }
  return seq;
}

Tween DriverResultPanel::SetWinner() {
  // Without a background the caller gets an empty tween and has to test IsActive before joining
  // it.
  if (!winnerBkg) return Tween();
  // Made transparent before it is activated, so it does not show at full strength ahead of the
  // fade.
  winnerBkg->color.a = 0;
  winnerBkg->gameObject()->SetActive(true);
  return TweenFade(*winnerBkg, 1, 0.2f);
}

}  // namespace td
