// The wallet through the real game: a new player's balances, spending and adding, and what a
// restart keeps.
#include <gtest/gtest.h>

#include <limits>

#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Covers both ways of spending each currency. One more than the balance is refused and takes
// nothing, the exact balance is accepted and leaves 0, and the other currency never moves.
TEST(Wallet, SpendingNeedsTheWholeAmountInTheChosenBalance) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*spend)(Wallet&, int);
    Currency currency;
    int balance;
  };
  const Case cases[] = {
      {"TrySpendSoftCurrency", [](Wallet& w, int a) { return w.TrySpendSoftCurrency(a); }, Currency::Soft, 17000},
      {"TrySpendCurrency soft", [](Wallet& w, int a) { return w.TrySpendCurrency(a, Currency::Soft); },
       Currency::Soft, 17000},
      {"TrySpendPremiumCurrency", [](Wallet& w, int a) { return w.TrySpendPremiumCurrency(a); },
       Currency::Premium, 100},
      {"TrySpendCurrency premium", [](Wallet& w, int a) { return w.TrySpendCurrency(a, Currency::Premium); },
       Currency::Premium, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    Wallet& wallet = *Managers::GetManager<Wallet>();
    IntVariable& balance = wallet.GetCurrencyVariable(c.currency);
    IntVariable& other = wallet.GetCurrencyVariable(c.currency == Currency::Soft ? Currency::Premium : Currency::Soft);
    const int otherBefore = other.Value();
    ASSERT_EQ(balance.Value(), c.balance);

    EXPECT_FALSE(c.spend(wallet, c.balance + 1));
    EXPECT_EQ(balance.Value(), c.balance);
    EXPECT_TRUE(c.spend(wallet, c.balance));
    EXPECT_EQ(balance.Value(), 0);
    EXPECT_EQ(other.Value(), otherBefore);
  }
}

TEST(Wallet, AnyCurrencyButSoftMeansGemsAndListenersHearEveryChange) {
  GameHarness game;
  Wallet& wallet = *Managers::GetManager<Wallet>();
  // 7 is no named currency. Comparing addresses proves that the gems variable itself is returned,
  // not an equal copy.
  EXPECT_EQ(&wallet.GetCurrencyVariable(static_cast<Currency>(7)), wallet.premiumCurrency.get());

  std::vector<int> heard;
  auto listening = wallet.softCurrency->OnValueChanged.Subscribe([&](const int& v) { heard.push_back(v); });
  wallet.AddCurrency(300, Currency::Soft);
  ASSERT_TRUE(wallet.TrySpendSoftCurrency(1300));
  EXPECT_FALSE(wallet.TrySpendSoftCurrency(1000000));
  // 17000 + 300 gives 17300, and spending 1300 leaves 16000. The refused million adds no entry, so
  // a failed purchase does not notify listeners.
  EXPECT_EQ(heard, (std::vector<int>{17300, 16000}));
}

TEST(Wallet, ABalanceStopsAtTheLargestIntInsteadOfWrapping) {
  GameHarness game;
  Wallet& wallet = *Managers::GetManager<Wallet>();
  // The balance already holds 17000, so a plain int addition would overflow here.
  wallet.AddSoftCurrency(std::numeric_limits<int>::max());
  EXPECT_EQ(wallet.softCurrency->Value(), std::numeric_limits<int>::max());
}

TEST(Wallet, ARestartKeepsTheBalancesOfTheLastSave) {
  GameHarness game;
  Wallet* wallet = Managers::GetManager<Wallet>();
  wallet->AddSoftCurrency(1234);
  ASSERT_TRUE(wallet->TrySpendPremiumCurrency(40));
  // Pausing is what saves the balances before the restart.
  game.Pause(true);
  game.Reboot();
  // Fetched again, since the pointer from before the restart must not be used after it.
  wallet = Managers::GetManager<Wallet>();
  // 17000 + 1234 is 18234 and 100 - 40 is 60, so both the gain and the spending were kept.
  EXPECT_EQ(wallet->softCurrency->Value(), 18234);
  EXPECT_EQ(wallet->premiumCurrency->Value(), 60);
}

}  // namespace
}  // namespace td::test
