#pragma once
// Puts every finished race of the player into the race log: installed as the race flow's
// RunFinished link when the modes are registered.
#include <string>

namespace td {

class CarData;

void InstallRunRecording();
// "Engine=3,Turbo=2": the car's parts above level 0, in the car's order; how the log names a car's
// upgrades.
std::string UpgradeLevelsText(const CarData& car);
// The last race of the player as a log entry.
void RecordFinishedRun(const CarData& car, bool isLocalPlayerWinner);

}  // namespace td
