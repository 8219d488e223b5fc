#pragma once
// Hands the race flow the game's modes, by race type. The app calls it once at boot.
namespace td {

void RegisterRaceModes();

}  // namespace td
