// The Managers registry and the saved records, through the real game booted headless.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"
#include "engine/storage/json_record.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A new store is opened for each call, so the result shows what has been flushed and not what the
// game still holds in memory.
std::string Saved(const std::string& dataDir, const std::string& key) {
  return PreferenceStore(dataDir + "/prefs.json").GetString(key, "");
}

// Call this before the harness is built, since the managers read their records while the game
// boots. Without Save the text would stay in this store's memory.
void StoreBeforeBoot(const std::string& dataDir, const std::string& key, const std::string& text) {
  PreferenceStore onDisk(dataDir + "/prefs.json");
  onDisk.SetString(key, text);
  onDisk.Save();
}

// A manager that notes the registry's calls, to see their order.
struct ProbeData : SOManagerData {
  int value = 0;
};
TD_JSON_RECORD(ProbeData, value)

class ProbeManager : public SOManager<ProbeData> {
 public:
  // Probes given the same list write to it in turn, so the order between managers can be seen and
  // not just the order within one.
  explicit ProbeManager(std::vector<std::string>& calls) : calls(calls) {}
  void SaveData() override {
    // Noted before the base class runs, so the list follows the order in which the calls arrive.
    calls.push_back(name + " saved");
    SOManager::SaveData();
  }
  void Deinitialize() override {
    calls.push_back(name + " deinitialized");
    SOManager::Deinitialize();
  }
  std::vector<std::string>& calls;
};
// Adds nothing of its own; it lets a lookup for ProbeManager meet a derived type.
class DerivedProbeManager : public ProbeManager {
 public:
  using ProbeManager::ProbeManager;
};

TEST(Persistence, NewPlayerRecordsAreWrittenAtTheirDefaultsOnlyAtTheFirstSave) {
  GameHarness game;
  game.StepFrames(3);
  // Three frames have run and the key is still absent: starting and playing alone write nothing.
  EXPECT_EQ(Saved(game.dataDir(), "PlayerSettingsManager"), "");
  game.Quit();

  EXPECT_EQ(Saved(game.dataDir(), "PlayerSettingsManager"),
            R"({"soundEnabled":true,"vibrationsEnabled":true,"musicEnabled":true})");
  EXPECT_EQ(Saved(game.dataDir(), "ProgressManager"),
            R"({"opponentsDefeated":0,"level":1,"experience":0,"tournamentUnlocked":false,)"
            R"("bettingUnlocked":false,"careerUnlocked":false,"upgradesUnlocked":false,"pvpUnlocked":false,)"
            R"("wasCustomizationVisited":false,"upgradeViewOpensCount":0})");
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})");
  EXPECT_EQ(Saved(game.dataDir(), "RewardsManager"), "{}");
}

TEST(Persistence, NullEmptyAndUnreadableTextsGiveANewPlayersRecord) {
  struct Case {
    const char* text;
    int errorLines;
  };
  // "null" and an empty text count as no record and log nothing. Cut-off JSON and an array are
  // errors, though the player still gets the defaults.
  for (const Case c : {Case{"null", 0}, Case{"", 0}, Case{"{\"softCurrencyValue\":", 1}, Case{"[1,2]", 1}}) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    StoreBeforeBoot(dir.path(), "Wallet", c.text);
    StoreBeforeBoot(dir.path(), "PlayerSettingsManager", c.text);
    LogCapture log;
    Log::SetQuiet(true);
    GameOptions options;
    options.dataDir = dir.path();
    GameHarness game(options);
    Log::SetQuiet(false);
    auto* wallet = Managers::GetManager<Wallet>();
    EXPECT_EQ(wallet->softCurrency->Value(), 17000);
    EXPECT_EQ(wallet->premiumCurrency->Value(), 100);
    EXPECT_TRUE(Managers::GetManager<PlayerSettingsManager>()->Data().musicEnabled);
    // Two managers were given the same text, so each bad text logs twice.
    EXPECT_EQ(log.Count(LogLevel::Error, "record is not a JSON object"), 2 * c.errorLines);
  }
}

TEST(Persistence, MissingFieldsKeepTheirDefaultsAndExtraOnesAreIgnored) {
  TempDir dir;
  StoreBeforeBoot(dir.path(), "PlayerSettingsManager", R"({"musicEnabled":false,"volume":3})");
  GameOptions options;
  options.dataDir = dir.path();
  GameHarness game(options);
  const auto& settings = Managers::GetManager<PlayerSettingsManager>()->Data();
  EXPECT_FALSE(settings.musicEnabled);
  EXPECT_TRUE(settings.soundEnabled);
  EXPECT_TRUE(settings.vibrationsEnabled);
}

TEST(Persistence, InitialisingTwiceLogsAnErrorAndReloadsTheSavedRecord) {
  GameHarness game;
  auto* wallet = Managers::GetManager<Wallet>();
  wallet->AddSoftCurrency(500);
  // Losing focus saves 17500. The 100 added next exists only in memory, so the second Initialize,
  // which reads the record again, drops it and the balance falls from 17600 to 17500.
  game.Focus(false);
  wallet->AddSoftCurrency(100);

  LogCapture log;
  Log::SetQuiet(true);
  wallet->Initialize();
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Wallet is already initialized!"));
  EXPECT_TRUE(wallet->IsInitialized());
  EXPECT_EQ(wallet->softCurrency->Value(), 17500);
}

TEST(Persistence, FocusLossAndPauseEachSaveAndFlushTheSameRecords) {
  GameHarness game;
  Wallet& wallet = *Managers::GetManager<Wallet>();
  wallet.AddSoftCurrency(250);
  const std::string file = game.dataDir() + "/prefs.json";

  game.Focus(false);
  // The whole file is kept, not just the wallet, so the next comparison covers every record.
  const std::string afterFocusLoss = ReadFile(file);
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":17250,"premiumCurrencyValue":100})");
  game.Pause(true);
  EXPECT_EQ(ReadFile(file), afterFocusLoss) << "nothing changed in between";

  // This unsaved change is what would show up in the file if regaining focus or resuming did save.
  wallet.AddSoftCurrency(1);
  game.Focus(true);
  game.Pause(false);
  EXPECT_EQ(ReadFile(file), afterFocusLoss) << "regaining focus and resuming save nothing";
  game.Pause(true);
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":17251,"premiumCurrencyValue":100})");
}

TEST(Persistence, QuitSavesThenDeinitialisesEveryManagerInListOrder) {
  GameHarness game;
  std::vector<std::string> calls;
  auto first = std::make_shared<ProbeManager>(calls);
  auto second = std::make_shared<ProbeManager>(calls);
  first->name = "ProbeA";
  second->name = "ProbeB";
  // The probes join after the registry has initialised its list, so they are initialised by hand.
  first->Initialize();
  second->Initialize();
  Managers::Instance()->soManagers.push_back(first);
  Managers::Instance()->soManagers.push_back(second);
  // This spending has not been saved yet, so the 16000 on disk at the end can only come from Quit.
  ASSERT_TRUE(Managers::GetManager<Wallet>()->TrySpendSoftCurrency(1000));

  game.Quit();
  // Each manager is saved and deinitialised before the next one is touched; it is not a round of
  // saves followed by a round of shutdowns.
  EXPECT_EQ(calls, (std::vector<std::string>{"ProbeA saved", "ProbeA deinitialized", "ProbeB saved",
                                             "ProbeB deinitialized"}));
  for (auto& manager : game.app().managerAssets().soManagers)
    EXPECT_FALSE(manager->IsInitialized()) << manager->name;
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":16000,"premiumCurrencyValue":100})");
}

TEST(Persistence, GetManagerReturnsTheFirstOfTheTypeOrDerivedAndWarnsWhenNotInitialised) {
  GameHarness game;
  auto& list = Managers::Instance()->soManagers;
  // Every manager derives from the base type, so the first in the list is the answer.
  EXPECT_EQ(Managers::GetManager<SOManagerBase>(), list.front().get());

  std::vector<std::string> calls;
  auto derived = std::make_shared<DerivedProbeManager>(calls);
  auto plain = std::make_shared<ProbeManager>(calls);
  derived->name = "DerivedProbe";
  plain->name = "PlainProbe";
  // The derived probe goes in first. The exact type behind it must not be preferred, because the
  // list order decides. Neither is initialised, and the lookup still returns the pointer along
  // with its warning.
  list.push_back(derived);
  list.push_back(plain);

  LogCapture log;
  Log::SetQuiet(true);
  EXPECT_EQ(Managers::GetManager<ProbeManager>(), derived.get());
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "DerivedProbe is not initialized!"));
  // The probes are taken out again because they refer to calls, which is declared after game and
  // so is destroyed before it.
  list.resize(list.size() - 2);
}

TEST(Persistence, AReloadedStartupSceneKeepsTheFirstRegistryItsManagersAndOneFrameTick) {
  GameHarness game;
  Managers* first = Managers::Instance();
  // One extra unit marks this wallet: 17001 after the reloads shows that it was neither replaced
  // nor read again from the store.
  Managers::GetManager<Wallet>()->AddSoftCurrency(1);
  EnergyManager& energy = *Managers::GetManager<EnergyManager>();
  // A full tank sends no ticks, so one unit is spent to start the countdown that the test counts.
  ASSERT_TRUE(energy.TrySpendEnergy(1));
  int ticks = 0;
  auto counting = energy.RefillTimeUpdated.Subscribe([&] { ++ticks; });

  LogCapture log;
  Log::SetQuiet(true);
  game.engine().scenes.LoadScene(0);
  game.StepFrames(2);
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Double Managers instance! If this happens after tutorial reset, then it is ok"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "no manager is initialised a second time";
  EXPECT_EQ(Managers::Instance(), first);

  game.engine().scenes.LoadScene(0);
  game.StepFrames(2);
  EXPECT_EQ(Managers::Instance(), first);
  EXPECT_EQ(Managers::GetManager<Wallet>()->softCurrency->Value(), 17001);
  // Counting starts afresh once the second reload has settled. Five frames must give five ticks; a
  // second update host would give more.
  ticks = 0;
  game.StepFrames(5);
  EXPECT_EQ(ticks, 5) << "the reloaded scene brings no second frame-update host";
}

TEST(Persistence, TheAppGoingToTheBackgroundSavesAndFlushes) {
  GameHarness game;
  Managers::GetManager<Wallet>()->AddSoftCurrency(42);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  // The event goes straight to the handler, without SDL's queue or a frame, so the save must be on
  // disk when the call returns.
  HandleSdlEvent(background, game.engine(), {1280, 720});
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":17042,"premiumCurrencyValue":100})");
}

TEST(Persistence, ASaveThatCannotBeWrittenIsAnErrorTheGameGoesOnAndTheNextSaveWrites) {
  GameHarness game;
  Managers::GetManager<Wallet>()->AddSoftCurrency(5);
  {
    FullDisk full;
    LogCapture log;
    Log::SetQuiet(true);
    game.Pause(true);
    Log::SetQuiet(false);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    game.StepFrames(2);
    // The failed save was the first one, so there is no older record on disk and the key reads as
    // empty.
    EXPECT_EQ(Saved(game.dataDir(), "Wallet"), "");
  }
  // The disk is writable again once the scope ends. The balance was kept in memory, so this save
  // writes the 5 that the failed one could not.
  game.Focus(false);
  EXPECT_EQ(Saved(game.dataDir(), "Wallet"), R"({"softCurrencyValue":17005,"premiumCurrencyValue":100})");
}

}  // namespace
}  // namespace td::test
