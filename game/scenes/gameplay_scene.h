#pragma once
namespace td {
class Scene;
// "Gameplay", the race scene: the strip's start and finish, the two spawn points, the cameras (the
// intro, the follow and the finish camera), the heads-up display, the scenery loader, and the race
// flow wired to all of them. The scenery (city, stands, lights) loads beside it.
// `slowMotion` false: no slow motion at a close finish (the race simulator, where nobody watches).
void BuildGameplayScene(Scene& scene, bool slowMotion = true);
}  // namespace td
