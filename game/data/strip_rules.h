#pragma once
// The drag strip and the race rules that everything racing on it or drawing it must agree on: the
// race scene spawns its cars and places its finish by them, the sceneries lay the tarmac by them, the
// tachometer and the driving model judge shifts by them, the tools aim by them.
//
// The cars start at z = 0 and drive towards -z; the player keeps the middle lane and the opponent
// takes the one on either side, one lane width away. The tarmac's top is the height the cars stand
// at. The finish lies kFinishPerRaceUnit scene units down the strip per unit of race length.
#include <array>

namespace td::strip {

constexpr float kSurfaceY = -1.781f;
constexpr float kStartZ = 0;
constexpr float kLaneWidth = 2.7f;
constexpr int kLanes = 3;
constexpr float kFinishPerRaceUnit = 1.13f;
// 250 (1/4 mile), 500 (1/2 mile) or 1000 (1 mile).
constexpr std::array<int, 3> kRaceLengths = {250, 500, 1000};

// The finish line of a race of this length.
constexpr float FinishZ(int raceLength) { return kStartZ - kFinishPerRaceUnit * static_cast<float>(raceLength); }

// The city around the strip, one scene for each time of day, loaded beside the race scene.
constexpr const char* kDaySceneryName = "Drag_Race_City";
constexpr const char* kNightSceneryName = "Drag_Race__Night_racing";

// A release with the tachometer's needle in this window (degrees, -41 the later edge) is a perfect
// shift; past the early edge the HUD tells the player to shift.
constexpr float kPerfectShiftLate = -41;
constexpr float kPerfectShiftEarly = -15;
// A release this late (from the needle's far end up to this edge) is a bad shift.
constexpr float kBadShiftEarly = -46;

}  // namespace td::strip
