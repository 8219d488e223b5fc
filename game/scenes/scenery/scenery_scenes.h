#pragma once
// The two scenery scenes the race scene loads beside itself: the city by day and by night. Each
// holds the strip, the city, the street lights, the skyline, its sun or moon and its light settings
// (SceneryLighting); loaded on their own they also set their own fog colour and sky.
#include "engine/core/scene.h"

namespace td {

constexpr const char* kDaySceneryName = "Drag_Race_City";
constexpr const char* kNightSceneryName = "Drag_Race__Night_racing";

void BuildScenery(Scene& scene, bool night);

}  // namespace td
