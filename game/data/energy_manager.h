#pragma once
// Energy, the fuel of races: every race start and restart spends some, and it refills by one unit
// per interval of real time up to a cap, also while the game is closed (caught up when the manager
// loads). While below the cap it ticks once per frame through the frame-update host.
#include <string>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"

namespace td {

struct EnergyManagerData : SOManagerData {
  int energy = 0;
  int maxEnergy = 0;
  // The moment of the last refill as a date-time value in decimal text (local time).
  std::string lastEnergyRefill;
};
TD_JSON_RECORD(EnergyManagerData, energy, maxEnergy, lastEnergyRefill)

class EnergyManager : public SOManager<EnergyManagerData> {
 public:
  // Authored.
  int initialMaxEnergy = 0;
  int initialEnergy = 0;
  int energyGainIntervalInMinutes = 0;

  Event<int> EnergyChanged;   // the new amount
  Event<bool> IsRefilling;    // the countdown started (true) or stopped (false)
  Event<> RefillTimeUpdated;  // every frame while the countdown runs
  Event<> onIncreaseEnergyCap;

  bool IsRefiling() const { return isRefiling; }
  // Whole seconds until the next unit (meaningful while refilling).
  int SecondsToNextEnergy() const;
  int MAXEnergy() const { return data.maxEnergy; }

  bool TrySpendEnergy(int amount);
  bool HaveEnoughEnergy(int amount) const { return data.energy >= amount; }
  // Without allowOverflow the result is clamped to the cap.
  void AddEnergy(int amount, bool allowOverflow);
  void RefillEnergyToMax() { AddEnergy(MAXEnergy(), false); }
  void IncreaseMaxEnergyCap(int newMaxEnergy);
  // Whether a cap raise to newMaxEnergy can still be bought.
  bool IsEnergyCapAvailable(int newMaxEnergy) const { return data.maxEnergy < newMaxEnergy; }

  void Initialize() override;
  void Deinitialize() override;

 protected:
  void Load() override;
  void RepairRecord(EnergyManagerData& record, RecordRepairs& repairs) override;
  EnergyManagerData NewDataConstructor() override;

 private:
  double IntervalSeconds() const;
  void StartRefillUpdate();
  void StopRefillUpdate();
  void ResetNextRefillTime();
  void RefillUpdate();

  // When the next unit falls due, in real seconds since start-up (not affected by the time scale).
  double nextEnergyRefill = 0;
  bool isRefiling = false;
  Subscription refillTick;
};

}  // namespace td
