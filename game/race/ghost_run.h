#pragma once
// A run the player drove, as a ghost car replays it: the car's distance (a fraction of the way from
// the start line to the finish line) and speed against the race clock, as the race recorder sampled
// them. Replaying positions rather than the pedals keeps a ghost exact whatever else the race draws
// from its random source (the sounds' pitches, the rival's dice).
#include <vector>

#include "game/race/race_trace.h"

namespace td {

struct GhostRun {
  std::vector<TraceSample> samples;  // in race-clock order; rpm unused
  float reaction = 0;                // the run's reaction time
  float finishTime = 0;              // race clock at the line as the run was timed

  bool Empty() const { return samples.size() < 2; }
  // The player's run in a recorded race: the first sample of each race clock (the recorder samples
  // before the car's step, so the first one of a clock is where the race flow saw the car at that
  // clock; the later ones were taken on the way to the next frame), ending on the line at the run's
  // time, where the race flow's finish test is passed (`lineDistance` of the way).
  static GhostRun FromTrace(const DriverTrace& trace, float reaction, float finishTime, float lineDistance,
                            float finishSpeed);
  // Distance and speed at a race clock, between the samples either side of it; the first sample
  // before the run's start and the last one after its end. Samples taken at the same clock (two
  // physics steps in one frame) count as the later one.
  TraceSample At(float clock) const;
};

}  // namespace td
