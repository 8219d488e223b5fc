#pragma once
// Where the scenery puts things around the strip the race scene races on (the strip rules: lanes,
// the tarmac's height, the finishes); the layout here is the scenery's own.
#include <array>

#include "game/data/strip_rules.h"

namespace td::strip_layout {

using strip::FinishZ;
using strip::kFinishPerRaceUnit;
using strip::kLanes;
using strip::kLaneWidth;
using strip::kRaceLengths;
using strip::kStartZ;
using strip::kSurfaceY;

// Across the strip (x, both sides alike).
constexpr float kLaneEdge = kLaneWidth * kLanes * 0.5f;  // outer lane lines
constexpr float kTarmacHalfWidth = 6.1f;                 // to the barriers' inner faces
constexpr float kBarrierX = 6.4f;                        // barrier centre line
constexpr float kGantryLegX = 5.85f;                     // the start and finish gantries' legs
constexpr float kLampX = 8.2f;
constexpr float kTreeX = 12.5f;
constexpr float kFrontageX = 17;                         // nearest building fronts

// Along the strip (z): the tarmac runs from behind the start to a run-off past the mile; the city
// goes on a little further both ways so no camera sees its end.
constexpr float kTarmacFromZ = 90;
constexpr float kTarmacToZ = -1340;
constexpr float kCityFromZ = 260;
constexpr float kCityToZ = -1700;

}  // namespace td::strip_layout

namespace td::strip_layout {

// The race scene's finish camera stands on the left of each possible finish (seen driving) and pans
// towards the strip, and the finish billboard stands there too: nothing else goes in that clearing.
constexpr bool InFinishClearing(float x, float z) {
  if (x > 0) return false;
  for (int length : kRaceLengths)
    if (z > FinishZ(length) - 34 && z < FinishZ(length) + 16) return true;
  return false;
}

}  // namespace td::strip_layout

namespace td::strip_layout {

// Grandstands: on both sides around the start, and on the left (seen driving, +x) at every finish.
constexpr float kStandInnerX = 9.4f;
constexpr float kStandDepth = 7.6f;
struct StandZone {
  float side;  // +1 or -1 (the sign of x)
  float zFrom, zTo;
};
constexpr std::array<StandZone, 5> kStands = {{{1, 36, -64},
                                                {-1, 36, -64},
                                                {1, FinishZ(250) + 34, FinishZ(250) - 34},
                                                {1, FinishZ(500) + 34, FinishZ(500) - 34},
                                                {1, FinishZ(1000) + 34, FinishZ(1000) - 34}}};
constexpr bool InStandZone(float x, float z, float slack = 0) {
  for (const StandZone& s : kStands)
    if (x * s.side > 0 && z < s.zFrom + slack && z > s.zTo - slack) return true;
  return false;
}

}  // namespace td::strip_layout
