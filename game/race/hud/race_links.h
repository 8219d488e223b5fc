#pragma once
// What the HUD reads from, and asks of, the race around it (the current race state, the race flow,
// the tutorial). Each call goes straight to the piece that owns it; where that piece is not built
// yet the call does nothing and a read gives the value a fresh race starts with.
#include <string>

namespace td {
class Camera;
}

namespace td::race_links {

// The race type of the current race ("CAREER", "QUICK RACE", "TOURNAMENT", "BET RACE", "TUTORIAL").
std::string RaceType();
// The current race's scenery choice: 0 city by day, 1 city by night, 2 random.
int EnviroType();
// The pause button: the race flow's pause toggle.
void PauseGame();
// The pause panel's exit: leave the race with no winner.
void PauseExit();
// The pause panel's restart: the current race again (the scene reloads).
void RestartRace();
// The tutorial's gameplay lessons are done, so the pause button may show.
bool IsGameplayTutorialFinished();

}  // namespace td::race_links
