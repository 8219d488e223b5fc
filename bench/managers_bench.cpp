// Saving and loading the game's real managers through the registry and the preference store, for a
// player well into the game (twelve owned cars with upgrades, every paint bought). Budget: saving
// all managers (file and directory synced) under 5 ms, loading them under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/customization_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/wallet.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

const std::string kContent = TD_SOURCE_CONTENT_DIR;

// A store file holding the records of a seasoned player.
void WriteSeasonedPlayer(const std::string& file) {
  if (!CarCatalogue::HasCurrent()) CarCatalogue::SetCurrent(CarCatalogue::Load(kContent));
  Engine engine(std::make_unique<ManualClock>());
  PreferenceStore store(file);
  PreferenceStore::SetCurrent(&store);
  const auto assets = ManagerAssets::Load(kContent);
  for (auto& m : assets->soManagers) m->Initialize();
  auto* inventory = assets->Find<PlayerInventory>();
  for (const CarAsset* car : CarCatalogue::Current().availableCars) {
    auto record = std::make_shared<CarData>(*car);
    for (UpgradeData& u : record->upgrades) u.upgradeLevel = 3;
    inventory->AddCar(record);
  }
  for (ItemData& item : assets->Find<CustomizationManager>()->Data().carPaintItemsData) item.isUnlocked = true;
  for (auto& m : assets->soManagers) m->SaveData();
  store.Save();
  PreferenceStore::SetCurrent(nullptr);
}

void BM_SaveAllManagers(benchmark::State& state) {
  test::TempDir dir;
  const std::string file = dir.File("prefs.json");
  WriteSeasonedPlayer(file);
  Engine engine(std::make_unique<ManualClock>());
  PreferenceStore store(file);
  PreferenceStore::SetCurrent(&store);
  const auto assets = ManagerAssets::Load(kContent);
  engine.scenes.CreateScene("Bench");
  {
    BuildScope scope;
    GameObject::Create("Managers")->AddComponent<Managers>()->soManagers = assets->soManagers;
  }
  Wallet* wallet = assets->Find<Wallet>();
  for (auto _ : state) {
    wallet->AddSoftCurrency(1);  // something new to save every time
    engine.SendApplicationPause(true);
  }
  state.counters["bytes"] = static_cast<double>(store.GetString("PlayerInventory").size());
  engine.Quit();
  PreferenceStore::SetCurrent(nullptr);
}
BENCHMARK(BM_SaveAllManagers)->Unit(benchmark::kMillisecond);

void BM_LoadAllManagers(benchmark::State& state) {
  test::TempDir dir;
  const std::string file = dir.File("prefs.json");
  WriteSeasonedPlayer(file);
  Engine engine(std::make_unique<ManualClock>());
  for (auto _ : state) {
    state.PauseTiming();
    auto assets = ManagerAssets::Load(kContent);
    state.ResumeTiming();
    PreferenceStore store(file);
    PreferenceStore::SetCurrent(&store);
    for (auto& m : assets->soManagers) m->Initialize();
    PreferenceStore::SetCurrent(nullptr);
  }
}
BENCHMARK(BM_LoadAllManagers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
