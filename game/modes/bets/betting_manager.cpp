/*
 * Keeps the bet races' saved state, the three slots and the one open bet, and reads the authored
 * drivers those slots point into. StartBet takes a stake, RecordOutcome notes how the race ended,
 * and the hooks set in Initialize let the result screen read the stake, lock the beaten driver's
 * slot and close the bet. A bet still open at load is paid or dropped by SettleLeftOpenBet
 * instead. Saved driver ids are plain indexes into the authored lists, so those lists must be
 * filled before a slot's driver is looked up.
 */
#include "game/modes/bets/betting_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/date_time.h"
#include "game/data/content_reader.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "game/modes/result/result_mode_links.h"
#include "game/modes/race_data_content.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"

namespace td {

namespace {

WallTime::duration Minutes(int minutes) { return std::chrono::duration_cast<WallTime::duration>(std::chrono::minutes(minutes)); }

std::string Slot(size_t index) { return "bettingPanelsData[" + std::to_string(index) + "]"; }

}  // namespace

// ---- The slots ----

std::vector<BettingPanelData>& BettingManager::GetBettingPanelsData() {
  // Only an empty list is filled here; a wrong size is mended in RepairRecord. Callers index the
  // result unchecked, so a slot index has to be 0 to 2.
  if (data.bettingPanelsData.empty()) data.bettingPanelsData.resize(kSlots);
  return data.bettingPanelsData;
}

bool BettingManager::AreOrderedOpponentsDefeated(int panelIndex) {
  const BettingPanelData& panel = GetBettingPanelsData()[static_cast<size_t>(panelIndex)];
  // The count of wins doubles as the place on the ladder: with four drivers, 0 to 3 still name a
  // rung and 4 means the ladder is beaten.
  return panel.defeatedDrivers >= static_cast<int>(orderedOpponentsLists[static_cast<size_t>(panelIndex)].opponentList.size());
}

const BettingRaceData& BettingManager::GetOpponentData(int panelIndex) {
  const BettingPanelData& panel = GetBettingPanelsData()[static_cast<size_t>(panelIndex)];
  const auto& list = AreOrderedOpponentsDefeated(panelIndex)
                         ? endlessBettingOpponentsList
                         : orderedOpponentsLists[static_cast<size_t>(panelIndex)].opponentList;
  // The saved id was brought into range at load; this only guards the moment between two rules.
  const int id = std::clamp(panel.driverId, 0, static_cast<int>(list.size()) - 1);
  // This is the shared authored driver, not a copy, so a caller that wants to fill in race values
  // must copy it first, as StartBet does.
  return *list[static_cast<size_t>(id)];
}

void BettingManager::LockDriver(int index) {
  BettingPanelData& panel = GetBettingPanelsData()[static_cast<size_t>(index)];
  panel.isActive = false;
  // With a wait of 15 minutes, a win at 12:00 on the bet clock unlocks the slot at 12:15. The
  // driver id stays as it is until SetNewDriver.
  panel.unlockDateTimeBinary = DateTimeToBinary(clock.Now() + Minutes(newDriverTimeInMinutes));
  panel.defeatedDrivers += 1;
  // Each call counts a win here and on the slot, so it must run once per won bet; the open bet's
  // driverLocked flag sees to that.
  data.racesWon += 1;
}

void BettingManager::SetNewDriver(int index) {
  BettingPanelData& panel = GetBettingPanelsData()[static_cast<size_t>(index)];
  panel.isActive = true;
  // The slot's own beaten driver counts as free for the draw.
  panel.driverId = -1;
  // On the ladder the number of wins is itself the next id: after two wins comes id 2, the third
  // driver.
  panel.driverId = AreOrderedOpponentsDefeated(index) ? GetRandomDriverId() : panel.defeatedDrivers;
}

int BettingManager::GetRandomDriverId() {
  // Slots still on their ladder are left out, since their ids point into another list. A waiting
  // slot past its ladder still counts with its last id.
  std::vector<int> busy;
  for (int i = 0; i < kSlots; ++i)
    if (AreOrderedOpponentsDefeated(i)) busy.push_back(GetBettingPanelsData()[static_cast<size_t>(i)].driverId);
  std::vector<int> free;
  for (int id = 0; id < static_cast<int>(endlessBettingOpponentsList.size()); ++id)
    if (std::find(busy.begin(), busy.end(), id) == busy.end()) free.push_back(id);
  // With five endless drivers and the other slots holding 1 and 3, the draw is among 0, 2 and 4.
  // The drawing slot's own id must be cleared first: three held ids and a list of three would
  // leave nothing to draw.
  return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

int BettingManager::SecondsUntilNewDriver(int index) {
  const BettingPanelData& panel = GetBettingPanelsData()[static_cast<size_t>(index)];
  const std::optional<WallTime> unlock = DateTimeFromBinary(panel.unlockDateTimeBinary);
  if (!unlock) return 0;
  const double seconds = std::chrono::duration<double>(*unlock - clock.Now()).count();
  // Part seconds are cut off, so 90.7 gives 90 and 0.9 already gives 0; a moment that has passed
  // gives 0 too.
  return std::max(0, static_cast<int>(std::trunc(seconds)));
}

// ---- The stake ----

Wallet* BettingManager::TheWallet() { return wallet ? wallet : Managers::FindManager<Wallet>(); }

void BettingManager::SaveEverything() {
  // A stake changes both the wallet's record and this one, so saving this manager alone could keep
  // one change without the other. Without a registry nothing is written.
  if (Managers* registry = Managers::Instance()) registry->SaveAndFlush();
}

std::shared_ptr<BettingRaceData> BettingManager::StartBet(int panelIndex, int stake) {
  // The record has room for one bet; a second would overwrite the first and its stake.
  if (HasOpenBet()) {
    Log::Warning(name + ": a bet race is already under way; no second stake is taken");
    return nullptr;
  }
  if (panelIndex < 0 || panelIndex >= kSlots || !GetBettingPanelsData()[static_cast<size_t>(panelIndex)].isActive) {
    Log::Warning(name + ": no driver to bet against in slot " + std::to_string(panelIndex));
    return nullptr;
  }
  const BettingRaceData& driver = GetOpponentData(panelIndex);
  Wallet* purse = TheWallet();
  // Spending comes last in the condition, so cash leaves the wallet only after the other checks
  // pass and a refusal has nothing to undo.
  if (stake < 1 || stake > driver.maxBet || !purse || !purse->TrySpendSoftCurrency(stake)) {
    Log::Warning(name + ": a stake of " + std::to_string(stake) + " cannot be taken");
    return nullptr;
  }
  data.openBet = OpenBet{panelIndex, stake, OpenBet::Pending, false};
  SaveEverything();
  // The stake and slot go into a copy, so the authored driver shown in the slot stays unchanged.
  auto race = std::make_shared<BettingRaceData>(driver);
  race->currentBet = stake;
  race->currentDriverIndex = panelIndex;
  return race;
}

void BettingManager::RecordOutcome(bool won, bool drawn) {
  if (!HasOpenBet()) return;
  // A win takes precedence over a draw if both are passed as true.
  data.openBet.outcome = won ? OpenBet::Won : drawn ? OpenBet::Drawn : OpenBet::Lost;
  SaveEverything();
}

void BettingManager::BookWin() {
  // The flag makes a repeated call harmless, and SettleLeftOpenBet reads it too, so a win booked
  // here is not booked again at the next load.
  if (!HasOpenBet() || data.openBet.driverLocked) return;
  LockDriver(data.openBet.panelIndex);
  data.openBet.driverLocked = true;
}

void BettingManager::FinishBetRace() {
  // Cleared before the event, so listeners already find no open bet. No money moves here.
  data.openBet = OpenBet{};
  onBetRaceFinish.Invoke();
}

// ---- Lifecycle ----

void BettingManager::Initialize() {
  SOManager::Initialize();
  ResultModeLinks& result = ResultModeLinks::Get();
  result.currentBet = [this] { return HasOpenBet() ? data.openBet.stake : 0; };
  result.LockBetDriver = [this] { BookWin(); };
  result.BetRaceFinished = [this] { FinishBetRace(); };
}

void BettingManager::Deinitialize() {
  SOManager::Deinitialize();
  ResultModeLinks& result = ResultModeLinks::Get();
  // The hooks captured this manager by bare pointer and must not be callable once it is shut down.
  result.currentBet = nullptr;
  result.LockBetDriver = nullptr;
  result.BetRaceFinished = nullptr;
}

void BettingManager::SaveData() {
  // The reading goes into the record before the base class saves it, otherwise the previous one
  // would be written.
  data.clockDateTimeBinary = clock.Reading();
  SOManager::SaveData();
}

void BettingManager::Load() {
  SOManager::Load();
  // The clock must be running from its saved reading before the bet is settled, because settling a
  // win sets an unlock time from it.
  clock.Resume(data.clockDateTimeBinary);
  GetBettingPanelsData();
  SettleLeftOpenBet();
}

void BettingManager::RepairRecord(BettingManagerData& record, RecordRepairs& repairs) {
  // Resumed ahead of the slots, whose unlock times are checked against this clock below. A
  // rejected reading becomes 0, which Resume takes as none saved.
  if (!clock.Resume(record.clockDateTimeBinary)) {
    repairs.Note("clockDateTimeBinary", "lies more than a year ahead of the device clock; the bet clock starts from now");
    record.clockDateTimeBinary = 0;
  }
  repairs.AtLeast("racesWon", record.racesWon, 0);
  std::vector<BettingPanelData>& panels = record.bettingPanelsData;
  // An empty list is no damage: GetBettingPanelsData fills it on first use.
  if (!panels.empty() && panels.size() != kSlots) {
    repairs.Note("bettingPanelsData", "holds " + std::to_string(panels.size()) + " slots, not 3");
    panels.resize(kSlots);
  }
  const WallTime now = clock.Now();
  const WallTime latest = now + Minutes(newDriverTimeInMinutes);
  for (size_t i = 0; i < panels.size() && i < orderedOpponentsLists.size(); ++i) {
    BettingPanelData& panel = panels[i];
    repairs.AtLeast(Slot(i) + ".defeatedDrivers", panel.defeatedDrivers, 0);
    const int ladder = static_cast<int>(orderedOpponentsLists[i].opponentList.size());
    // The win count decides which list the id points into, so it is repaired first. With a ladder
    // of 5, a count of 7 and 8 endless drivers, an id of 9 is read as 7.
    const int drivers = panel.defeatedDrivers >= ladder ? static_cast<int>(endlessBettingOpponentsList.size()) : ladder;
    if (panel.driverId < 0 || panel.driverId >= drivers) {
      const int repaired = std::clamp(panel.driverId, 0, drivers - 1);
      repairs.Note(Slot(i) + ".driverId", std::to_string(panel.driverId) + " is past the slot's " +
                                              std::to_string(drivers) + " drivers, read as " + std::to_string(repaired));
      panel.driverId = repaired;
    }
    if (panel.isActive) continue;
    const std::optional<WallTime> unlock = DateTimeFromBinary(panel.unlockDateTimeBinary);
    // At 12:00 with a wait of 15 minutes, an unlock at 12:40 is pulled back to 12:15. One already
    // past is kept and means that the next driver may come now.
    if (!unlock || *unlock > latest) {
      repairs.Note(Slot(i) + ".unlockDateTimeBinary",
                   std::string(unlock ? "lies further ahead than a whole wait" : "is not a date-time") +
                       "; the slot waits a whole wait from now");
      panel.unlockDateTimeBinary = DateTimeToBinary(latest);
    }
  }
  OpenBet& bet = record.openBet;
  repairs.AtLeast("openBet.stake", bet.stake, 0);
  if (bet.outcome < OpenBet::Pending || bet.outcome > OpenBet::Lost) {
    repairs.Note("openBet.outcome", std::to_string(bet.outcome) + " is no outcome, read as not yet decided");
    bet.outcome = OpenBet::Pending;
  }
  if (bet.panelIndex < -1 || bet.panelIndex >= kSlots) {
    // Without its slot no driver can be booked; the stake goes back rather than being lost.
    repairs.Note("openBet.panelIndex", std::to_string(bet.panelIndex) + " is no slot; the stake is returned");
    // Slot 0 merely keeps HasOpenBet true so that the bet is settled; driverLocked marks the
    // booking as done, so slot 0 gains no win.
    bet.panelIndex = 0;
    bet.outcome = OpenBet::Drawn;
    bet.driverLocked = true;
  }
}

void BettingManager::SettleLeftOpenBet() {
  if (!HasOpenBet()) return;
  // The bet is copied and closed before anything is paid, so the steps below work from the copy
  // and a second call finds nothing to settle.
  const OpenBet bet = data.openBet;
  data.openBet = OpenBet{};
  const std::string stake = std::to_string(bet.stake);
  int pay = 0;
  switch (bet.outcome) {
    case OpenBet::Won:
      if (!bet.driverLocked) LockDriver(bet.panelIndex);
      // The stake left the wallet at the start, so a stake of 500 pays 1000, a gain of 500.
      pay = 2 * bet.stake;
      Log::Warning(name + ": the last bet race was won but not collected; paying twice its stake of " + stake);
      break;
    case OpenBet::Drawn:
      pay = bet.stake;
      Log::Warning(name + ": the last bet race was drawn but not collected; returning its stake of " + stake);
      break;
    case OpenBet::Lost:
      Log::Warning(name + ": the last bet race was lost but not collected; its stake of " + stake + " is kept");
      break;
    default:
      Log::Warning(name + ": the last bet race ended before its result; its stake of " + stake + " is kept");
      break;
  }
  if (pay <= 0) return;
  // This runs while records load, so the wallet must already hold its own loaded balance.
  if (Wallet* purse = TheWallet())
    purse->AddCurrency(pay, Currency::Soft);
  else
    Log::Error(name + ": no wallet to pay the settled bet into");
}

}  // namespace td

// ---- Content ----

namespace td {

namespace {

std::shared_ptr<BettingRaceData> ReadDriver(const ContentNode& entry) {
  entry.ExpectOnly({"opponent", "raceLength", "enviroType", "enviroSide", "maxBet"});
  auto driver = std::make_shared<BettingRaceData>();
  const std::string rival = entry.String("opponent");
  driver->opponent = OpponentCatalogue::Current().Find(rival);
  // Rivals are looked up by name, so the opponent catalogue has to be loaded before the bets.
  if (!driver->opponent) entry.At("opponent").Fail("no opponent is named \"" + rival + "\"");
  driver->raceLength = RaceLengthOf(entry.At("raceLength"));
  driver->enviroType = EnviroTypeOf(entry.At("enviroType"));
  driver->enviroSide = EnviroSideOf(entry.At("enviroSide"));
  driver->maxBet = entry.Int("maxBet");
  // StartBet accepts stakes from 1 to maxBet, so a lower limit would leave a driver nobody can bet
  // against.
  if (driver->maxBet < 1) entry.At("maxBet").Fail("must be at least 1");
  return driver;
}

int AtLeast(const ContentNode& root, const char* key, int fallback, int least) {
  const int value = root.Int(key, fallback);
  // The fallbacks passed below all meet their minimum, so this is reached only for a key that is
  // present and can be pointed at.
  if (value < least) root.At(key).Fail("must be at least " + std::to_string(least));
  return value;
}

}  // namespace

std::shared_ptr<BettingManager> BettingManager::Load(const std::string& contentDir) {
  const ContentNode root = ReadContentFile(contentDir, "bets/bets.json");
  root.ExpectOnly({"name", "raceEnergyCost", "newDriverTimeInMinutes", "speedUpDriverCost", "minBetValue",
                   "wonRacesToDisableSliderEffect", "orderedOpponentsLists", "endlessBettingOpponentsList"});
  auto manager = std::make_shared<BettingManager>();
  manager->name = root.String("name");
  manager->raceEnergyCost = AtLeast(root, "raceEnergyCost", 1, 0);
  manager->newDriverTimeInMinutes = AtLeast(root, "newDriverTimeInMinutes", 15, 0);
  manager->speedUpDriverCost = AtLeast(root, "speedUpDriverCost", 5, 0);
  manager->minBetValue = AtLeast(root, "minBetValue", 1000, 1);
  manager->wonRacesToDisableSliderEffect = AtLeast(root, "wonRacesToDisableSliderEffect", 1, 0);

  const std::vector<ContentNode> ladders = root.Items("orderedOpponentsLists");
  // A ladder's position in the file is its slot's index, so the count has to match exactly.
  if (ladders.size() != kSlots) root.At("orderedOpponentsLists").Fail("must hold 3 ladders, one per slot");
  size_t longest = 0;
  for (const ContentNode& ladder : ladders) {
    ladder.ExpectOnly({"opponentList"});
    BettingOpponentsList list;
    for (const ContentNode& entry : ladder.Items("opponentList")) list.opponentList.push_back(ReadDriver(entry));
    // An empty ladder would count as beaten with no wins at all.
    if (list.opponentList.empty()) ladder.At("opponentList").Fail("a ladder must hold at least one driver");
    longest = std::max(longest, list.opponentList.size());
    manager->orderedOpponentsLists.push_back(std::move(list));
  }
  for (const ContentNode& entry : root.Items("endlessBettingOpponentsList"))
    manager->endlessBettingOpponentsList.push_back(ReadDriver(entry));
  // Three so that a slot always finds a driver the other two do not hold; as long as the longest
  // ladder, since a slot that has just beaten its last rung shows the endless driver at that rung.
  const size_t least = std::max<size_t>(kSlots, longest);
  // Ladders of 3, 5 and 4 drivers ask for at least 5 here: the slot with 5 still holds id 4 right
  // after its last win.
  if (manager->endlessBettingOpponentsList.size() < least)
    root.At("endlessBettingOpponentsList")
        .Fail("must hold at least " + std::to_string(least) + " drivers (3, and as many as the longest ladder)");
  return manager;
}

}  // namespace td
