#pragma once
// The two scenery scenes the race scene loads beside itself: the city by day and by night. Each
// holds the strip, the city, the street lights, the skyline, its sun or moon and its light settings
// (SceneryLighting); loaded on their own they also set their own fog colour and sky.
#include "engine/core/scene.h"
#include "game/data/strip_rules.h"

namespace td {

using strip::kDaySceneryName;
using strip::kNightSceneryName;

void BuildScenery(Scene& scene, bool night);

}  // namespace td
