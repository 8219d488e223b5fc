// Saved records the game cannot use as they stand, through the real game booted headless: what is
// mended, what it is mended to, that it is logged, and that the text as saved is kept.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// The store's file as a hand editor would leave it: `entry` is the raw JSON value under the key.
void WritePrefs(const std::string& dataDir, const std::string& key, const std::string& entry) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a game opens it. The key is not escaped and must be plain text.
  std::ofstream(dataDir + "/prefs.json") << "{\"" << key << "\":" << entry << "}";
}

// The store keeps a record as a JSON string holding JSON text, so the record is escaped once more:
// {"a":1} is written as "{\"a\":1}".
std::string Quoted(const std::string& record) { return nlohmann::json(record).dump(); }

// The manager is looked up on each call because the same expectations run again after a reboot.
int Cash() { return Managers::GetManager<Wallet>()->softCurrency->Value(); }
int Gems() { return Managers::GetManager<Wallet>()->premiumCurrency->Value(); }

// Each case boots on the damaged file, checks the mended values and the log, then boots again to
// check that the mended record was saved. Last, the file itself must hold the original entry under
// the side key.
TEST(RecordRepair, ValuesTheGameCannotUseAreMendedLoggedAndTheSavedTextKeptAside) {
  struct Case {
    const char* name;
    const char* key;
    std::string entry;  // raw JSON under the key
    std::function<void()> expect;
    int warnings;  // mended fields, each on a line of its own
  };
  const Case cases[] = {
      {"a balance beyond an int is clamped, not zeroed", "Wallet",
       Quoted(R"({"softCurrencyValue":2147483648,"premiumCurrencyValue":1e300})"),
       [] {
         // 2147483648 is one more than INT_MAX and 1e300 is far beyond it. Both end at INT_MAX,
         // and each counts as a mended field.
         EXPECT_EQ(Cash(), INT_MAX);
         EXPECT_EQ(Gems(), INT_MAX);
       },
       2},
      {"a balance of the wrong type keeps the new player's", "Wallet",
       Quoted(R"({"softCurrencyValue":"lots","premiumCurrencyValue":250})"),
       [] {
         // Only the unreadable field falls back to the default. The 250 gems beside it are usable
         // and stay, hence one warning.
         EXPECT_EQ(Cash(), 17000);
         EXPECT_EQ(Gems(), 250);
       },
       1},
      {"an empty record is a new player's, not an empty wallet", "Wallet", Quoted("{}"),
       [] {
         // A missing field is mended like a bad one, so an empty object gives two warnings and
         // both default balances.
         EXPECT_EQ(Cash(), 17000);
         EXPECT_EQ(Gems(), 100);
       },
       2},
      {"negative balances are raised to 0", "Wallet",
       Quoted(R"({"softCurrencyValue":-5,"premiumCurrencyValue":-2147483648})"),
       [] {
         // -2147483648 still fits in an int, so it is the lower bound of 0 that mends it and not
         // the clamp to the int range.
         EXPECT_EQ(Cash(), 0);
         EXPECT_EQ(Gems(), 0);
       },
       2},
      {"negative energy and a cap below 1", "EnergyManager",
       Quoted(R"({"energy":-3,"maxEnergy":-1,"lastEnergyRefill":"638000000000000000"})"),
       [] {
         auto* energy = Managers::GetManager<EnergyManager>();
         // Only a lower bound is asked of the energy, so a refill counted from the saved time
         // would pass too. The cap must be exactly 10.
         EXPECT_GE(energy->Data().energy, 0);
         EXPECT_EQ(energy->MAXEnergy(), 10);
       },
       2},
      {"a level below 1 and negative experience", "ProgressManager",
       Quoted(R"({"opponentsDefeated":-1,"level":-4,"experience":-50,"tournamentUnlocked":true,"bettingUnlocked":false,)"
              R"("careerUnlocked":false,"upgradesUnlocked":true,"pvpUnlocked":false,"wasCustomizationVisited":false,)"
              R"("upgradeViewOpensCount":0})"),
       [] {
         auto& progress = Managers::GetManager<ProgressManager>()->Data();
         EXPECT_EQ(progress.level, 1);
         EXPECT_EQ(progress.experience, 0);
         EXPECT_EQ(progress.opponentsDefeated, 0);
         // A usable flag in the same record survives, which shows that fields are mended one by
         // one and the record is not replaced whole.
         EXPECT_TRUE(progress.tournamentUnlocked);
       },
       3},
      {"upgrade levels beyond the part's range", "PlayerInventory",
       Quoted(R"({"cars":[{"carAssetKey":"Pip","paintKey":"TaxiYellow","upgrades":[)"
              R"({"isUnlocked":true,"upgradeKey":"Engine","upgradeLevel":99},)"
              R"({"isUnlocked":true,"upgradeKey":"Turbo","upgradeLevel":-2}],"unlockedPaints":[]}],"lastUsedCar":"Pip"})"),
       [] {
         const auto& cars = Managers::GetManager<PlayerInventory>()->Data().cars;
         // Guards the indexing below. The assertion returns from this lambda only, so the rest of
         // the case still runs.
         ASSERT_EQ(cars.size(), 1u);
         // Levels are held to 0 to 10: 99 comes down to 10 and -2 goes up to 0.
         EXPECT_EQ(cars[0]->upgrades[0].upgradeLevel, 10);
         EXPECT_EQ(cars[0]->upgrades[1].upgradeLevel, 0);
       },
       2},
      {"an entry that is not a text", "Wallet", R"({"softCurrencyValue":54321})",
       [] { EXPECT_EQ(Cash(), 17000); }, 0},
      {"a text that is not a JSON object", "Wallet", Quoted("54321 cash"), [] { EXPECT_EQ(Cash(), 17000); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WritePrefs(dir.path(), c.key, c.entry);
    GameOptions options;
    options.dataDir = dir.path();
    LogCapture log;
    Log::SetQuiet(true);
    {
      // The inner block ends the game before the file is read back below.
      GameHarness game(options);
      c.expect();
      const std::string mended = std::string(c.key) + " record: ";
      // Counts the lines that name a field. The last two cases expect 0 because their entry cannot
      // be read as a record at all, so there is no single field to mend.
      EXPECT_EQ(log.Count(LogLevel::Warning, mended), c.warnings);
      // Every repair is said, and where the original went.
      EXPECT_EQ(log.Count(LogLevel::Warning, "is kept under " + std::string(c.key) + ".corrupt-1") +
                    log.Count(LogLevel::Error, "kept under " + std::string(c.key) + ".corrupt-1"),
                1);
      game.Quit();
      // Cleared after quitting, so that the counts below see only what the next start logs.
      log.Clear();
      // What was mended stays mended: the next start reads the record as saved, with no repair.
      game.Reboot();
      c.expect();
      EXPECT_EQ(log.Count(LogLevel::Warning, std::string(c.key) + " record"), 0);
      EXPECT_EQ(log.Count(LogLevel::Error, std::string(c.key) + " record"), 0);
      game.Quit();
    }
    Log::SetQuiet(false);
    const auto saved = nlohmann::json::parse(std::ifstream(dir.path() + "/prefs.json"));
    // Both sides are parsed before comparing, so spacing does not matter. The entry must keep its
    // type as well: the one that was a bare object is kept as an object.
    EXPECT_EQ(saved.at(std::string(c.key) + ".corrupt-1"), nlohmann::json::parse(c.entry));
  }
}

}  // namespace
}  // namespace td::test
