/*
 * Gives a command a temporary data folder and a bot driver. ThrowawayProfile writes its folder
 * into the options, so it must be built before they are read.
 */
#include "game/app/commands/command_support.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/engine.h"

namespace td {

ThrowawayProfile::ThrowawayProfile(GameOptions& options) {
  if (!options.dataDir.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmacdash-race-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return;
  path = pattern;
  options.dataDir = path;
}

ThrowawayProfile::~ThrowawayProfile() {
  std::error_code ignored;
  // An empty path means the folder was the caller's own or was never made, so nothing is deleted.
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

BotSeat::BotSeat(Engine& engine, const DriverSkill& skill) {
  loads = engine.scenes.sceneLoaded.Subscribe([skill](Scene& scene, LoadSceneMode) {
    if (scene.name != "Gameplay") return;
    GameObject* bot = GameObject::Create("SimDriver");
    bot->AddComponent<SimDriver>()->skill = skill;
  });
}

}  // namespace td
