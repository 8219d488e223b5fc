#pragma once
namespace td {
class Scene;
// "Gameplay", the race scene: the strip's start and finish, the two spawn points, the cameras (the
// intro, the follow and the finish camera), the heads-up display, the scenery loader, and the race
// flow wired to all of them. The scenery (city, stands, lights) loads beside it.
void BuildGameplayScene(Scene& scene);
}  // namespace td
