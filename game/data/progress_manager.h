#pragma once
// The player's experience level and the features opened so far (career, bet race, tournament, the
// upgrade screen, one-time hints). The result screen adds experience; career progress and the
// tutorial unlock modes; the menus listen for the unlock announcements.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"

namespace td {

struct ProgressManagerData : SOManagerData {
  int opponentsDefeated = 0;
  int level = 1;
  int experience = 0;  // collected within the current level
  bool tournamentUnlocked = false;
  bool bettingUnlocked = false;
  bool careerUnlocked = false;
  bool upgradesUnlocked = false;
  bool pvpUnlocked = false;  // never set: the mode is not playable
  bool wasCustomizationVisited = false;
  int upgradeViewOpensCount = 0;
};
TD_JSON_RECORD(ProgressManagerData, opponentsDefeated, level, experience, tournamentUnlocked, bettingUnlocked,
               careerUnlocked, upgradesUnlocked, pvpUnlocked, wasCustomizationVisited, upgradeViewOpensCount)

class ProgressManager : public SOManager<ProgressManagerData> {
 public:
  // Entry L is the experience needed to leave level L; entry 0 is unused and the highest level is
  // the number of entries.
  std::vector<int> expPerLevelTresholds;
  // Asset name of the tutorial part whose completion opens the upgrade screen.
  std::string partNeededToUnlockUpgrades;

  Event<int> NewLevelAchieved;         // the new level
  Event<int> ExpGained;                // the new experience value
  Event<const std::string&> NewModeUnlocked;  // "CAREER", "BET RACE" or "TOURNAMENT"
  // Every level gained as the analytics custom event ("lvl-up", the new level). The analytics
  // service subscribes once it exists; until then nobody listens.
  static inline Event<const std::string&, int> CustomEvent;

  int CurrentLevel() const { return data.level; }
  int CurrentExp() const { return data.experience; }
  // The threshold of the current level; at the highest level (or a level outside the list) the
  // nearest entry, 0 with no entries.
  int ExpForNextLevel() const;

  // At most one level per call; experience beyond it waits for the next call.
  void AddExperience(int experience);
  void UnlockCareerMode();
  void UnlockBettingMode();
  void UnlockTournamentMode();
  void UnlockUpgrades() { data.upgradesUnlocked = true; }

 protected:
  void Load() override;
  void RepairRecord(ProgressManagerData& record, RecordRepairs& repairs) override;

 private:
  bool IsMaxLevel() const;
  // Gives the upgrade screen to a saved player who finished its tutorial part before the flag was
  // kept, once the tutorial manager is up.
  void UnlockUpgradesWhenTutorialReady();
  Subscription waitForTutorial;
};

}  // namespace td
