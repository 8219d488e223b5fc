// The authored manager list: what the shipped content gives, and content errors that name the
// file, the JSON path and the problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "game/data/manager_assets.h"
#include "game/data/wallet.h"
#include "tests/support/temp_dir.h"
#include "tests/support/source_content.h"

namespace td::test {
namespace {

// The order is part of the content's contract: PlayerInventory, for one, is refused unless a
// CarsManager stands before it. The names must differ because each manager saves under its own
// name.
TEST(ManagerAssets, TheShippedListLoadsInItsAuthoredOrderUnderDistinctNames) {
  const auto assets = ManagerAssets::Load(SourceContentDir());
  ASSERT_NE(assets, nullptr);
  std::vector<std::string> names;
  for (auto& m : assets->soManagers) names.push_back(m->name);
  EXPECT_EQ(names, (std::vector<std::string>{"PlayerSettingsManager", "Wallet", "CarsManager", "UpgradesManager",
                                             "PlayerInventory", "CustomizationManager", "ProgressManager",
                                             "RewardsManager", "EnergyManager"}));
  // This compares the handles, not the amounts: the wallet must work on the very variable that the
  // asset list exposes.
  EXPECT_EQ(assets->Find<Wallet>()->softCurrency, assets->softCurrency);
}

TEST(ManagerAssets, BrokenListsAreContentErrorsNamingWhereAndWhat) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each error is the text after the "Content error: " prefix. The last case pins only the place,
  // the second list entry, and leaves the wording open.
  const Case cases[] = {
      {R"({"soManagers":[{"type":"PlayerInventory","name":"PlayerInventory"}]})",
       "managers/managers.json: $.soManagers[0].type: needs a CarsManager listed before it"},
      {R"({"soManagers":[{"type":"Wallet","name":"Wallet"},{"type":"PlayerSettingsManager","name":"Wallet"}]})",
       "managers/managers.json: $.soManagers[1].name: another manager already saves under \"Wallet\""},
      {R"({"soManagers":[{"type":"Purse","name":"Purse"}]})",
       "managers/managers.json: $.soManagers[0].type: unknown manager type \"Purse\""},
      {R"({"soManagers":[{"type":"EnergyManager","name":"E","initialMaxEnergy":10,"initialEnergy":10,)"
       R"("energyGainIntervalInMinutes":0}]})",
       "managers/managers.json: $.soManagers[0].energyGainIntervalInMinutes: must be at least 1"},
      {R"({"soManagers":[{"type":"Wallet","name":"Wallet"},{"type":"UpgradesManager","name":"U",)"
       R"("upgradePriceMultiplier":2}]})",
       "managers/managers.json: $.soManagers[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    TempDir content;
    std::filesystem::create_directories(content.File("managers"));
    // The stream is a temporary that closes at the end of the statement, so the JSON is on disk
    // before Load reads it.
    std::ofstream(content.File("managers/managers.json")) << c.json;
    LogCapture log;
    Log::SetQuiet(true);
    // One broken entry rejects the whole list: Load returns null, not a shorter list, and logs the
    // error exactly once.
    EXPECT_EQ(ManagerAssets::Load(content.path()), nullptr);
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Content error: ") + c.error), 1);
  }
}

}  // namespace
}  // namespace td::test
