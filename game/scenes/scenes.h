#pragma once
// Registers every scene of the game with its build index and builder.
namespace td {
class GameApp;
void RegisterScenes(GameApp& app);
}  // namespace td
