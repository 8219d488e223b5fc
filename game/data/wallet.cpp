/*
 * Moves the two balances between the saved record and the observable variables. Load copies the
 * record into the variables, spending and adding change the variables alone, and SaveData copies
 * them back. Both variables must be set before Load, which dereferences them.
 */
#include "game/data/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace td {
namespace {
// Balances saturate instead of wrapping: a wrapped balance would turn a rich player into a debtor.
int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}
}  // namespace

IntVariable& Wallet::GetCurrencyVariable(Currency currency) {
  return currency == Currency::Soft ? *softCurrency : *premiumCurrency;
}

bool Wallet::TrySpendCurrency(int amount, Currency currency) {
  IntVariable& holder = GetCurrencyVariable(currency);
  if (holder.Value() < amount) return false;
  holder.SetValue(Saturate(int64_t{holder.Value()} - amount));
  return true;
}

void Wallet::AddCurrency(int amount, Currency currency) {
  IntVariable& holder = GetCurrencyVariable(currency);
  // The sum is taken in 64 bits and then clamped: 2147483000 + 1000 ends at 2147483647.
  holder.SetValue(Saturate(int64_t{holder.Value()} + amount));
}

void Wallet::Load() {
  // The base goes first because the two lines below read the balances from data.
  SOManager::Load();
  softCurrency->SetValue(data.softCurrencyValue);
  premiumCurrency->SetValue(data.premiumCurrencyValue);
}

void Wallet::SaveData() {
  // Copied before the base saves; otherwise the record would hold the balances of the last load or
  // save.
  data.softCurrencyValue = softCurrency->Value();
  data.premiumCurrencyValue = premiumCurrency->Value();
  SOManager::SaveData();
}

void Wallet::RepairRecord(WalletData& record, RecordRepairs& repairs) {
  repairs.AtLeast("softCurrencyValue", record.softCurrencyValue, 0);
  repairs.AtLeast("premiumCurrencyValue", record.premiumCurrencyValue, 0);
}

WalletData Wallet::NewDataConstructor() {
  // The starting balances of a new record, in place of the zeros WalletData defaults to.
  WalletData fresh;
  fresh.softCurrencyValue = 17000;
  fresh.premiumCurrencyValue = 100;
  return fresh;
}

}  // namespace td
