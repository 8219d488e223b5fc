#pragma once
// Puts the tutorial into the race scene: in the "TUTORIAL" race the lessons of the race tutorial
// part, each serving its step of content/tutorial/tutorial.json by name, and the hand; in every
// other race Kim's rear-up warning for players who have not won a race yet.
namespace td {

struct RaceHud;

void BuildRaceLessons(const RaceHud& hud);

}  // namespace td
