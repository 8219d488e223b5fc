#pragma once
// Reading the parts of a race that every mode's content spells the same way: the scenery's time of
// day and side, and the strip's length. Each throws ContentError naming the file and path.
#include "game/data/content_reader.h"
#include "game/race/race_data.h"

namespace td {

RaceData::EnviroType EnviroTypeOf(const ContentNode& node);
RaceData::EnviroSide EnviroSideOf(const ContentNode& node);
// 250, 500 or 1000.
int RaceLengthOf(const ContentNode& node);

}  // namespace td
