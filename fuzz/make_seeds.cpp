// Writes the fuzz targets' seed corpora from the tests' own fixtures: the game booted headless
// (GameHarness) by a new player and by one who bought and upgraded cars, its saved files, and the
// content folder the tests load.
//
//   fuzz_seeds OUT_DIR    writes OUT_DIR/store, OUT_DIR/records and OUT_DIR/content
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;
using namespace td;

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A player with two cars, one of them upgraded, and money spent.
void PlayABit() {
  for (const char* name : {"Pip", "Comet"}) {
    const CarAsset* asset = CarCatalogue::Current().FindCar(name);
    if (!asset) continue;
    auto car = std::make_shared<CarData>(*asset);
    for (UpgradeData& upgrade : car->upgrades) upgrade.upgradeLevel = 3;
    Managers::GetManager<PlayerInventory>()->AddCar(car);
  }
  Managers::GetManager<Wallet>()->TrySpendSoftCurrency(4321);
}

// Call before quitting: the registry's managers, in its order.
std::vector<std::string> ManagerNames() {
  std::vector<std::string> names;
  for (const auto& manager : Managers::Instance()->soManagers) names.push_back(manager->name);
  return names;
}

void WriteSaveSeeds(const fs::path& out, const std::string& dataDir, const std::vector<std::string>& managers,
                    const std::string& label) {
  const std::string live = ReadText(dataDir + "/prefs.json");
  const std::string backup = ReadText(dataDir + "/prefs.json.bak");
  Write(out / "store" / (label + "-live"), live);
  Write(out / "store" / (label + "-both"), fuzz::JoinFiles({{"prefs.json", live}, {"prefs.json.bak", backup}}));
  Write(out / "store" / (label + "-torn"), fuzz::JoinFiles({{"prefs.json", live.substr(0, live.size() / 2)},
                                                            {"prefs.json.bak", backup}}));
  // Each manager's record, keyed by its place in the registry as the records target reads it.
  const auto saved = nlohmann::json::parse(live);
  for (size_t i = 0; i < managers.size(); ++i)
    Write(out / "records" / (label + "-" + managers[i]),
          std::string(1, static_cast<char>(i)) + saved.value(managers[i], std::string()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds OUT_DIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  {
    test::GameHarness game;
    game.Quit();
    game.Reboot();
    PlayABit();
    const auto names = ManagerNames();
    game.Quit();
    WriteSaveSeeds(out, game.dataDir(), names, "played");
  }
  {
    test::GameHarness fresh;
    fresh.Quit();
    fresh.Reboot();
    const auto names = ManagerNames();
    fresh.Quit();
    WriteSaveSeeds(out, fresh.dataDir(), names, "new");
  }
  const char* source = std::getenv("TD_SOURCE_DIR");
  const fs::path content = fs::path(source ? source : TD_SOURCE_DIR) / "content";
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(content))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.emplace_back(fs::relative(entry.path(), content).string(), ReadText(entry.path()));
  std::sort(files.begin(), files.end());
  Write(out / "content" / "game", fuzz::JoinFiles(files));
  std::printf("seeds written to %s\n", out.c_str());
  return 0;
}
