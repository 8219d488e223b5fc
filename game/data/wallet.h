#pragma once
// The player's cash and gems. While the game runs the two observable balances are the truth (every
// label that shows a balance listens to them); the record is written from them when the managers save.
#include <memory>

#include "engine/core/observable.h"
#include "game/data/currency.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"

namespace td {

struct WalletData : SOManagerData {
  int softCurrencyValue = 0;
  int premiumCurrencyValue = 0;
};
TD_JSON_RECORD(WalletData, softCurrencyValue, premiumCurrencyValue)

class Wallet : public SOManager<WalletData> {
 public:
  // Authored: the same value assets are referenced by the currency labels.
  std::shared_ptr<IntVariable> softCurrency;
  std::shared_ptr<IntVariable> premiumCurrency;

  // softCurrency for Currency::Soft, premiumCurrency for any other value.
  IntVariable& GetCurrencyVariable(Currency currency);
  // A balance equal to the amount is enough (it ends at 0); a smaller one changes nothing.
  bool TrySpendCurrency(int amount, Currency currency);
  void AddCurrency(int amount, Currency currency);
  bool TrySpendSoftCurrency(int amount) { return TrySpendCurrency(amount, Currency::Soft); }
  bool TrySpendPremiumCurrency(int amount) { return TrySpendCurrency(amount, Currency::Premium); }
  void AddSoftCurrency(int amount) { AddCurrency(amount, Currency::Soft); }

  void SaveData() override;

 protected:
  void Load() override;
  void RepairRecord(WalletData& record, RecordRepairs& repairs) override;
  WalletData NewDataConstructor() override;
};

}  // namespace td
