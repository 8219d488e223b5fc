#pragma once
// The bet races: three driver slots, each working through its own authored ladder of drivers and,
// once that is beaten, drawing drivers at random from the shared endless list. A beaten driver
// leaves the slot waiting (newDriverTimeInMinutes, measured on the BetClock) until the next one
// arrives, or until the player pays speedUpDriverCost gems. Authored in content/bets/bets.json and
// added to the managers at boot after those of the player's state.
//
// The stake is booked in the record, not only taken from the wallet: StartBet takes it, writes the
// open bet and saves every record at once, so that whatever becomes of the process the saved state
// holds either no bet and the cash, or the open bet without the cash. The race's outcome is written
// into the open bet (and saved) when the race decides it; the result screen pays it and closes the
// bet. An open bet found at boot is settled there, once: a race that never reached its result
// keeps the stake, as a race left from the pause menu does; a won one pays twice the stake and a
// drawn one returns it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"
#include "game/modes/bets/bet_clock.h"
#include "game/modes/bets/betting_race_data.h"

namespace td {

class Wallet;

// One slot as saved.
struct BettingPanelData {
  bool isActive = true;               // a driver is there (false while waiting for the next)
  int64_t unlockDateTimeBinary = 0;   // when the next driver arrives (a local date-time value); 0 before the first win
  int driverId = 0;                   // into the slot's ladder until it is beaten, into the endless list after
  int defeatedDrivers = 0;
};
TD_JSON_RECORD(BettingPanelData, isActive, unlockDateTimeBinary, driverId, defeatedDrivers)

// The stake of the bet race under way. panelIndex -1: none.
struct OpenBet {
  enum Outcome : int { Pending = 0, Won = 1, Drawn = 2, Lost = 3 };
  int panelIndex = -1;
  int stake = 0;
  int outcome = Pending;
  bool driverLocked = false;  // a win has already made the slot wait
};
TD_JSON_RECORD(OpenBet, panelIndex, stake, outcome, driverLocked)

struct BettingManagerData : SOManagerData {
  std::vector<BettingPanelData> bettingPanelsData;  // the three slots, created on first use
  int racesWon = 0;
  OpenBet openBet;
  int64_t clockDateTimeBinary = 0;  // the BetClock's latest reading
};
TD_JSON_RECORD(BettingManagerData, bettingPanelsData, racesWon, openBet, clockDateTimeBinary)

class BettingManager : public SOManager<BettingManagerData> {
 public:
  static constexpr int kSlots = 3;

  // ---- Authored ----
  std::vector<BettingOpponentsList> orderedOpponentsLists;  // one ladder per slot, index = slot
  std::vector<std::shared_ptr<BettingRaceData>> endlessBettingOpponentsList;
  int raceEnergyCost = 1;
  int newDriverTimeInMinutes = 15;
  int speedUpDriverCost = 5;          // gems
  int minBetValue = 1000;             // cash below which betting is locked
  int wonRacesToDisableSliderEffect = 1;

  Event<> onBetRaceFinish;  // a bet race's result was collected
  Wallet* wallet = nullptr; // where stakes come from and settlements go; the registry's when unset
  BetClock clock;

  // The slots, created on first use.
  std::vector<BettingPanelData>& GetBettingPanelsData();
  const BettingRaceData& GetOpponentData(int panelIndex);
  bool AreOrderedOpponentsDefeated(int panelIndex);
  // The slot's driver was beaten: it waits for the next one.
  void LockDriver(int index);
  // The slot's next driver: the next rung of its ladder, or a random free endless driver.
  void SetNewDriver(int index);
  int GetRandomDriverId();
  // Whole seconds until the waiting slot's next driver arrives (0 when it may come now).
  int SecondsUntilNewDriver(int index);

  bool HasOpenBet() const { return data.openBet.panelIndex >= 0; }
  // Takes the stake from the wallet, books the open bet and saves; the race to start, with the
  // stake and the slot filled in, or nullptr (a bet already open, a slot without a driver, a stake
  // out of range or more than the balance).
  std::shared_ptr<BettingRaceData> StartBet(int panelIndex, int stake);
  // The race decided: written into the open bet and saved.
  void RecordOutcome(bool won, bool drawn);
  // The result screen collected: the bet is closed and the panels refresh.
  void FinishBetRace();

  void Initialize() override;
  void Deinitialize() override;
  void SaveData() override;

  // Reads bets/bets.json against the loaded rivals. Throws ContentError.
  static std::shared_ptr<BettingManager> Load(const std::string& contentDir);

 protected:
  // Puts a saved record the slots cannot use back in range (logged) and settles a bet left open.
  void Load() override;
  void RepairRecord(BettingManagerData& record, RecordRepairs& repairs) override;

 private:
  Wallet* TheWallet();
  void SettleLeftOpenBet();
  void BookWin();
  static void SaveEverything();
};

}  // namespace td
