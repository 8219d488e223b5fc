#pragma once
// Puts the components that talk to the outside services (AnalyticsManager, RemoteConfigManager,
// IAPController) on the start-up registry's object and connects them to the rest of the game: the
// race flow's race
// results and opponent acceleration, and the upgrade and level-up events.
namespace td {
class GameObject;
struct SceneContext;
void AddOutsideServices(GameObject& registry, const SceneContext& context);
}  // namespace td
