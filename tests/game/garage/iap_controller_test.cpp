// Buying gem packs through the development store in a running game: each pack credits its amount
// once, a cancelled or failed purchase credits nothing, and a purchase completed just before the
// process dies is credited once at the next start.
#include "game/garage/iap_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/development_store.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"
#include "tests/support/service_settings_file.h"

namespace td::test {
namespace {

GameOptions InDir(const std::string& dir) {
  GameOptions options;
  options.dataDir = dir;
  return options;
}

struct Store {
  IAPController& iap = *IAPController::Instance();
  DevelopmentStore& dev = *dynamic_cast<DevelopmentStore*>(iap.controller);
  int Gems() const { return Managers::FindManager<Wallet>()->premiumCurrency->Value(); }
};

class Purchases : public ::testing::Test {
 protected:
  void SetUp() override { WriteServiceSettings(dir.path(), {{"receiptKey", "test-receipt-key"}}); }
  TempDir dir;
};

TEST_F(Purchases, EachPackCreditsItsAmountOnceAndEndsWithSuccess) {
  GameHarness game(InDir(dir.path()));
  game.StepFrames(2);
  Store store;
  ASSERT_TRUE(store.iap.IsInitialized);
  EXPECT_EQ(store.iap.GetProductPrice("com.velmora.tarmacdash.pack2"), "$9.99");
  int successes = 0;
  Subscription ended = store.iap.onPurchaseEnded.Subscribe([&](bool ok) { successes += ok ? 1 : 0; });
  const int amounts[] = {200, 1500, 20000};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int before = store.Gems();
    store.iap.BuyProductId(store.iap.gemPackIDs[i]);
    game.StepFrames(3);
    EXPECT_EQ(store.Gems(), before) << "nothing before the player confirms";
    ASSERT_TRUE(store.dev.awaitingDecision);
    store.dev.Decide(DevelopmentStore::Outcome::Complete);
    game.StepFrames(3);
    EXPECT_EQ(store.Gems(), before + amounts[i]);
  }
  EXPECT_EQ(successes, 3);
  // Credited, saved and confirmed: a restart brings no second credit.
  const int total = store.Gems();
  game.Reboot();
  game.StepFrames(3);
  EXPECT_EQ(Store().Gems(), total);
}

TEST_F(Purchases, CancelledOrFailedPurchasesCreditNothing) {
  GameHarness game(InDir(dir.path()));
  game.StepFrames(2);
  Store store;
  std::vector<bool> ends;
  Subscription ended = store.iap.onPurchaseEnded.Subscribe([&](bool ok) { ends.push_back(ok); });
  const int before = store.Gems();
  for (auto outcome : {DevelopmentStore::Outcome::Cancel, DevelopmentStore::Outcome::Fail}) {
    store.iap.BuyProductId(store.iap.gemPackIDs[0]);
    store.dev.Decide(outcome);
    game.StepFrames(2);
  }
  EXPECT_EQ(store.Gems(), before);
  EXPECT_EQ(ends, (std::vector<bool>{false, false}));
}

TEST_F(Purchases, WithNoKeySetTheInstallationMakesItsOwnAndKeepsItPrivate) {
  WriteServiceSettings(dir.path(), nlohmann::json::object());
  const std::string keyFile = dir.path() + "/receipt.key";
  for (int boot = 0; boot < 2; ++boot) {
    SCOPED_TRACE(boot);
    GameHarness game(InDir(dir.path()));
    game.StepFrames(2);
    Store store;
    const int before = store.Gems();
    store.iap.BuyProductId(store.iap.gemPackIDs[0]);
    store.dev.Decide(DevelopmentStore::Outcome::Complete);
    game.StepFrames(2);
    EXPECT_EQ(store.Gems(), before + 200) << "a store with nothing configured still sells";
    const auto perms = std::filesystem::status(keyFile).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  // A key that others can read is not trusted: nothing is credited with it.
  std::filesystem::permissions(keyFile, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
  GameHarness game(InDir(dir.path()));
  game.StepFrames(2);
  Store store;
  const int before = store.Gems();
  store.iap.BuyProductId(store.iap.gemPackIDs[0]);
  store.dev.Decide(DevelopmentStore::Outcome::Complete);
  game.StepFrames(2);
  EXPECT_EQ(store.Gems(), before);
}

TEST_F(Purchases, AReceiptSignedUnderAnotherKeyIsNotCredited) {
  TempDir afterKill;
  int before = 0;
  {
    GameHarness game(InDir(dir.path()));
    game.StepFrames(2);
    Store store;
    before = store.Gems();
    game.Pause(true);
    game.Pause(false);
    store.iap.BuyProductId(store.iap.gemPackIDs[1]);
    store.dev.Decide(DevelopmentStore::Outcome::Complete);
    std::filesystem::copy(dir.path(), afterKill.path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // The redelivered receipt was signed under the first key; this run checks it under another.
  WriteServiceSettings(afterKill.path(), {{"receiptKey", "another-receipt-key"}});
  GameHarness next(InDir(afterKill.path()));
  next.StepFrames(3);
  EXPECT_EQ(Store().Gems(), before);
}

TEST_F(Purchases, APurchaseCompletedJustBeforeAKillIsCreditedOnceAtTheNextStart) {
  TempDir afterKill;
  int before = 0;
  {
    GameHarness game(InDir(dir.path()));
    game.StepFrames(2);
    Store store;
    before = store.Gems();
    game.Pause(true);  // everything on disk as it stands
    game.Pause(false);
    store.iap.BuyProductId(store.iap.gemPackIDs[1]);
    store.dev.Decide(DevelopmentStore::Outcome::Complete);
    // The process dies here: the store has the completed purchase on disk, the game heard nothing.
    std::filesystem::copy(dir.path(), afterKill.path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  GameHarness next(InDir(afterKill.path()));
  next.StepFrames(3);
  EXPECT_EQ(Store().Gems(), before + 1500);
  next.Reboot();
  next.StepFrames(3);
  EXPECT_EQ(Store().Gems(), before + 1500) << "credited once, not again at every start";
}

}  // namespace
}  // namespace td::test
