// Every manager's record reading over any text under its key: loading must never crash, and what
// a load makes of the text must be stable: saving it and loading that again gives the same record.
//
// Input: the first byte picks the manager (in the registry's order), the rest is the text stored
// under its key.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "fuzz/fuzz_support.h"
#include "game/data/car_catalogue.h"
#include "game/data/manager_assets.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"

using namespace td;

namespace {

// The game's managers over its own content, in a registry of their own; built once.
struct Game {
  Game() {
    Log::SetQuiet(true);
    const char* content = std::getenv("TD_CONTENT_DIR");
    const std::string dir = content && *content ? content : TD_SOURCE_CONTENT_DIR;
    CarCatalogue::SetCurrent(CarCatalogue::Load(dir));
    PreferenceStore::SetCurrent(&store);
    assets = ManagerAssets::Load(dir);
    if (!assets) fuzz::Broken("the game's content does not load from " + dir);
    engine.scenes.CreateScene("Records");
    BuildScope scope;
    GameObject::Create("Managers")->AddComponent<Managers>()->soManagers = assets->soManagers;
  }
  Engine engine{std::make_unique<ManualClock>()};
  PreferenceStore store;
  std::unique_ptr<ManagerAssets> assets;
};

// Loads the manager's record from the store and saves it back; the text it saved.
std::string LoadAndSave(SOManagerBase& manager, PreferenceStore& store) {
  manager.Deinitialize();
  manager.Initialize();
  if (auto* inventory = dynamic_cast<PlayerInventory*>(&manager))
    for (auto& car : inventory->Data().cars) car->GetScore();
  manager.SaveData();
  return store.GetString(manager.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  if (size == 0) return 0;
  auto& managers = game.assets->soManagers;
  SOManagerBase& manager = *managers[data[0] % managers.size()];
  game.store.DeleteAll();
  game.store.SetString(manager.name, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  const std::string first = LoadAndSave(manager, game.store);
  const std::string second = LoadAndSave(manager, game.store);
  if (first != second) fuzz::Broken(manager.name + " saved " + first + ", then " + second + " from that");
  return 0;
}
