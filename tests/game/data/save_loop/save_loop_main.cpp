// Boots the game's managers on a data directory (the real registry, store and manager assets, without
// the rest of the game, so that it starts in a few milliseconds) and saves in a loop until it is
// killed, for the test that kills it mid-save. Every record it saves carries the same counter: the wallet's cash
// and gems, the experience and the energy, so a torn or mixed save shows as a disagreement.
//
// Prints "loaded <cash> <gems> <opens> <cap>" with the counter each record held at boot (all equal
// unless a save was torn), then "saving <n>" before and "saved <n>" after every save.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "game/data/manager_assets.h"
#include "game/data/car_catalogue.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"

namespace {
void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(3);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_loop CONTENT_DIR DATA_DIR\n");
    return 2;
  }
  td::Engine engine(std::make_unique<td::ManualClock>());
  td::CarCatalogue::SetCurrent(td::CarCatalogue::Load(argv[1]));
  td::PreferenceStore store(std::string(argv[2]) + "/prefs.json");
  td::PreferenceStore::SetCurrent(&store);
  const auto assets = td::ManagerAssets::Load(argv[1]);
  if (!assets) return 1;
  engine.scenes.CreateScene("SaveLoop");
  {
    td::BuildScope scope;
    auto* registry = td::GameObject::Create("Managers")->AddComponent<td::Managers>();
    registry->soManagers = assets->soManagers;
  }

  auto* wallet = td::Managers::GetManager<td::Wallet>();
  auto* progress = td::Managers::GetManager<td::ProgressManager>();
  auto* energy = td::Managers::GetManager<td::EnergyManager>();
  // A new player's cash is 17000; the counter lives above it so that it never meets the default.
  int counter = wallet->softCurrency->Value() - 17000;
  Say("loaded " + std::to_string(counter) + " " + std::to_string(wallet->premiumCurrency->Value() - 100) + " " +
      std::to_string(progress->Data().upgradeViewOpensCount) + " " + std::to_string(energy->MAXEnergy() - 10));
  for (;;) {
    ++counter;
    wallet->softCurrency->SetValue(17000 + counter);
    wallet->premiumCurrency->SetValue(100 + counter);
    progress->Data().upgradeViewOpensCount = counter;
    energy->Data().maxEnergy = counter + 10;
    Say("saving " + std::to_string(counter));
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    Say("saved " + std::to_string(counter));
    engine.Step();
  }
}
