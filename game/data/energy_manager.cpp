#include "game/data/energy_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/date_time.h"
#include "game/shell/frame_update_host.h"

namespace td {
namespace {

WallTime Now() { return Engine::Current().clock().Now(); }
double RealTime() { return Time::realtimeSinceStartupAsDouble(); }

std::string MomentText(WallTime moment) { return DateTimeToText(moment); }

}  // namespace

double EnergyManager::IntervalSeconds() const {
  // A zero interval would credit endless energy; authoring forbids it, this keeps it harmless.
  return std::max(1, energyGainIntervalInMinutes) * 60.0;
}

int EnergyManager::SecondsToNextEnergy() const {
  return static_cast<int>(std::trunc(nextEnergyRefill - RealTime()));
}

void EnergyManager::Initialize() {
  isRefiling = false;
  SOManager::Initialize();
}

EnergyManagerData EnergyManager::NewDataConstructor() {
  EnergyManagerData fresh;
  fresh.energy = initialEnergy;
  fresh.maxEnergy = initialMaxEnergy;
  fresh.lastEnergyRefill = MomentText(Now());
  return fresh;
}

void EnergyManager::Load() {
  SOManager::Load();

  const WallTime now = Now();
  WallTime last = now;
  if (const auto saved = DateTimeFromText(data.lastEnergyRefill)) {
    last = *saved;
  } else {
    Log::Warning(name + " has no readable last refill moment; the refill starts over");
    data.lastEnergyRefill = MomentText(now);
  }
  const double interval = IntervalSeconds();
  const double elapsed = std::chrono::duration<double>(now - last).count();
  const double units = std::floor(elapsed / interval);
  // The part of the current interval already spent offline counts toward the next unit.
  nextEnergyRefill = RealTime() + interval - (elapsed - units * interval);
  if (units > 0) {
    // More units than any cap holds change nothing; the bound keeps the sum within an int.
    AddEnergy(static_cast<int>(std::min(units, 1e6)), false);
    const auto credited = std::chrono::duration<double>(units * interval);
    data.lastEnergyRefill = MomentText(last + std::chrono::duration_cast<WallTime::duration>(credited));
  }
  StartRefillUpdate();
}

void EnergyManager::RepairRecord(EnergyManagerData& record, RecordRepairs& repairs) {
  repairs.AtLeast("energy", record.energy, 0);
  // Before the catch-up: a cap of 0 would clamp the credited units to 0 and leave the player with
  // an empty tank and no countdown.
  if (record.maxEnergy < 1) {
    repairs.Note("maxEnergy", std::to_string(record.maxEnergy) + " is below 1, read as the first cap " +
                                  std::to_string(initialMaxEnergy));
    record.maxEnergy = initialMaxEnergy;
  }
}

void EnergyManager::Deinitialize() {
  refillTick.Reset();
  SOManager::Deinitialize();
}

void EnergyManager::StartRefillUpdate() {
  if (isRefiling || data.energy >= data.maxEnergy) return;
  isRefiling = true;
  IsRefilling.Invoke(true);
  refillTick = FrameUpdateHost::AddListener([this] { RefillUpdate(); });
}

void EnergyManager::StopRefillUpdate() {
  isRefiling = false;
  IsRefilling.Invoke(false);
  refillTick.Reset();
}

void EnergyManager::ResetNextRefillTime() {
  if (isRefiling) return;
  data.lastEnergyRefill = MomentText(Now());
  nextEnergyRefill = RealTime() + IntervalSeconds();
}

void EnergyManager::RefillUpdate() {
  if (SecondsToNextEnergy() <= 0) {
    // Back from the background the tick may find several intervals gone: credit them all, as a
    // cold start would, and keep the part of the current interval already spent.
    const double interval = IntervalSeconds();
    const double overdue = std::max(0.0, RealTime() - nextEnergyRefill);
    const double extra = std::floor(overdue / interval);
    const double spent = overdue - extra * interval;
    AddEnergy(1 + static_cast<int>(std::min(extra, 1e6)), false);
    data.lastEnergyRefill =
        MomentText(Now() - std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(spent)));
    nextEnergyRefill = RealTime() + interval - spent;
  }
  RefillTimeUpdated.Invoke();
}

void EnergyManager::AddEnergy(int amount, bool allowOverflow) {
  data.energy = static_cast<int>(std::clamp<int64_t>(int64_t{data.energy} + amount,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  if (data.energy >= data.maxEnergy) {
    StopRefillUpdate();
    if (!allowOverflow) data.energy = data.maxEnergy;
  }
  EnergyChanged.Invoke(data.energy);
}

bool EnergyManager::TrySpendEnergy(int amount) {
  if (data.energy < amount) return false;
  data.energy -= amount;
  EnergyChanged.Invoke(data.energy);
  // Restarts the interval only when the tank was full (no countdown yet).
  ResetNextRefillTime();
  StartRefillUpdate();
  return true;
}

void EnergyManager::IncreaseMaxEnergyCap(int newMaxEnergy) {
  data.maxEnergy = newMaxEnergy;
  onIncreaseEnergyCap.Invoke();
  // A full tank is below the raised cap now, so it starts refilling like after a spend.
  ResetNextRefillTime();
  StartRefillUpdate();
}

}  // namespace td
