#pragma once
// What the time slip and its plot need of the last race, recorded as it runs: for each car its
// speed, RPM and distance against the race clock, and its upshifts. The recorder (RaceRecorder) in
// the race scene writes it; the result screen reads it in the menus. Never saved.
//
// Memory is bounded whatever the race's length: a car keeps at most kCapacity samples, and when
// they are full every other one is dropped and the car samples half as often from then on.
#include <vector>

#include "game/race/car_helper.h"

namespace td {

struct TraceSample {
  float time = 0;      // race clock, seconds since "GO!"
  float distance = 0;  // fraction of the way from the start line to the finish line
  float speed = 0;     // mph
  int rpm = 0;
};

struct ShiftMark {
  float time = 0;
  int gear = 0;  // the new gear
  CarHelper::ShiftJudgement judgement = CarHelper::ShiftJudgement::Regular;
};

class DriverTrace {
 public:
  static constexpr int kCapacity = 1024;

  // Called every physics step; keeps one sample in `stride`.
  void Record(const TraceSample& sample);
  void RecordShift(const ShiftMark& shift) { shifts.push_back(shift); }
  void Clear();

  const std::vector<TraceSample>& Samples() const { return samples; }
  const std::vector<ShiftMark>& Shifts() const { return shifts; }
  int Stride() const { return stride; }

 private:
  std::vector<TraceSample> samples;
  std::vector<ShiftMark> shifts;  // at most five upshifts a race
  int stride = 1;
  int skipped = 0;
};

struct RaceTrace {
  DriverTrace player;
  DriverTrace opponent;
  int raceLength = 0;  // the race's length code (250, 500, 1000); 0 before any race was recorded

  void Clear(int length);
  bool Empty() const { return player.Samples().empty() && opponent.Samples().empty(); }

  // The last race's trace.
  static RaceTrace& Last();
};

}  // namespace td
