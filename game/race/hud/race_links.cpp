#include "game/race/hud/race_links.h"

namespace td::race_links {

// The current race state, the race flow and the tutorial are wired in here as they arrive; until
// then a race reads as a fresh one (no type, day scenery) and the requests do nothing.
std::string RaceType() { return {}; }
int EnviroType() { return 0; }
void PauseGame() {}
void PauseExit() {}
void RestartRace() {}
bool IsGameplayTutorialFinished() { return true; }

}  // namespace td::race_links
