#include "game/data/progress_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "game/shell/frame_update_host.h"
#include "game/data/managers.h"
#include "game/data/tutorial_progress.h"

namespace td {

bool ProgressManager::IsMaxLevel() const {
  // A saved level beyond the list (the list got shorter in an update, or a tampered record) is
  // treated as the top rather than read past the end.
  return data.level >= static_cast<int>(expPerLevelTresholds.size());
}

int ProgressManager::ExpForNextLevel() const {
  if (expPerLevelTresholds.empty()) return 0;
  const int last = static_cast<int>(expPerLevelTresholds.size()) - 1;
  return expPerLevelTresholds[static_cast<size_t>(std::clamp(data.level, 0, last))];
}

void ProgressManager::AddExperience(int experience) {
  if (IsMaxLevel()) {
    Log::Error("MaxLevelReached!");
    return;
  }
  int64_t total = int64_t{data.experience} + experience;
  const int threshold = ExpForNextLevel();
  if (total >= threshold) {
    data.level += 1;
    NewLevelAchieved.Invoke(data.level);
    CustomEvent.Invoke("lvl-up", data.level);
    total -= threshold;
  }
  data.experience = static_cast<int>(
      std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  ExpGained.Invoke(data.experience);
}

void ProgressManager::UnlockCareerMode() {
  data.careerUnlocked = true;
  NewModeUnlocked.Invoke("CAREER");
}

void ProgressManager::UnlockBettingMode() {
  data.bettingUnlocked = true;
  NewModeUnlocked.Invoke("BET RACE");
}

void ProgressManager::UnlockTournamentMode() {
  data.tournamentUnlocked = true;
  NewModeUnlocked.Invoke("TOURNAMENT");
}

void ProgressManager::Load() {
  SOManager::Load();
  waitForTutorial.Reset();
  if (data.upgradesUnlocked) return;
  UnlockUpgradesWhenTutorialReady();
}

void ProgressManager::RepairRecord(ProgressManagerData& record, RecordRepairs& repairs) {
  // A level above the list is read as the top level by IsMaxLevel; below 1 there is none.
  repairs.AtLeast("level", record.level, 1);
  repairs.AtLeast("experience", record.experience, 0);
  repairs.AtLeast("opponentsDefeated", record.opponentsDefeated, 0);
  repairs.AtLeast("upgradeViewOpensCount", record.upgradeViewOpensCount, 0);
}

void ProgressManager::UnlockUpgradesWhenTutorialReady() {
  // The tutorial manager comes after this one in the list, so it is checked once per frame.
  auto check = [this] {
    auto* tutorial = Managers::FindManager<TutorialProgress>();
    if (!tutorial) {
      // No tutorial in this build: nothing will ever finish the part.
      waitForTutorial.Reset();
      return;
    }
    auto* manager = dynamic_cast<SOManagerBase*>(tutorial);
    if (manager && !manager->IsInitialized()) return;
    data.upgradesUnlocked = tutorial->IsPartFinished(partNeededToUnlockUpgrades);
    waitForTutorial.Reset();
  };
  waitForTutorial = FrameUpdateHost::AddListener(check);
}

}  // namespace td
