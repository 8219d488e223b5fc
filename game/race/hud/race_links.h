#pragma once
// What the HUD asks of the race flow (its pause, exit and camera) and of the tutorial (whether the
// driving lessons are done), in one place. Without a race flow in the scene the requests do nothing;
// without a tutorial manager its verdict reads as done.
namespace td {
class Camera;
}

namespace td::race_links {

// The pause button and the pause panel's resume: the race flow's pause toggle.
void PauseGame();
// The pause panel's exit: leave the race with no winner.
void PauseExit();
// The race's camera (the scenery sets its background to the fog colour).
Camera* MainCamera();
// The tutorial's gameplay lessons are done, so the pause button may show.
bool IsGameplayTutorialFinished();

}  // namespace td::race_links
