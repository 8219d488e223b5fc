#include "game/race/ghost_run.h"

#include <algorithm>

namespace td {

GhostRun GhostRun::FromTrace(const DriverTrace& trace, float reaction, float finishTime, float lineDistance,
                             float finishSpeed) {
  GhostRun run;
  run.reaction = reaction;
  run.finishTime = finishTime;
  for (const TraceSample& s : trace.Samples()) {
    if (s.time >= finishTime) break;
    if (!run.samples.empty() && s.time <= run.samples.back().time) continue;
    // A car waiting for its launch creeps back a little (the speed dips under 0): it stands.
    run.samples.push_back({s.time, s.distance, std::max(s.speed, 0.0f), 0});
  }
  run.samples.push_back({finishTime, lineDistance, finishSpeed, 0});
  return run;
}

TraceSample GhostRun::At(float clock) const {
  if (samples.empty()) return {};
  if (clock <= samples.front().time) return samples.front();
  if (clock >= samples.back().time) return samples.back();
  // The first sample later than the clock; the one before it is at or before the clock.
  const auto after = std::upper_bound(samples.begin(), samples.end(), clock,
                                      [](float c, const TraceSample& s) { return c < s.time; });
  const TraceSample& b = *after;
  const TraceSample& a = *(after - 1);
  const float span = b.time - a.time;
  const float t = span > 0 ? (clock - a.time) / span : 1.0f;
  return {clock, a.distance + (b.distance - a.distance) * t, a.speed + (b.speed - a.speed) * t, 0};
}

}  // namespace td
