/*
 * Keeps the player's place on the career ladder and reads the ladder from content. The static Load
 * builds and checks the races, the protected Load fits the saved index to them, and Initialize
 * hands the result screen and the race scene callbacks into this object. A win comes back through
 * BookWin, which compares the current race with the open one to decide whether the ladder moves
 * on. Both indices count from zero into raceList.
 */
#include "game/modes/career/career_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/content_reader.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/modes/race_data_content.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_flow_links.h"

namespace td {

void CareerManager::UnlockNewRace() {
  data.unlockedRaceIndex += 1;
  ProgressManager* progress = progressManager ? progressManager : Managers::FindManager<ProgressManager>();
  // Compared for equality, so each mode is unlocked at the one win that brings the index to its
  // number, and later wins do not repeat the call.
  if (progress && data.unlockedRaceIndex == 1) progress->UnlockBettingMode();
  if (progress && data.unlockedRaceIndex == 3) progress->UnlockTournamentMode();
  onRaceUnlock.Invoke();
}

bool CareerManager::AllRacesFinished() const {
  // The open index is one past the last race once the ladder is beaten: with 30 races it runs from
  // 0 to 30.
  return data.unlockedRaceIndex == static_cast<int>(raceList.size());
}

ResultModeLinks::CareerWin CareerManager::BookWin() {
  ResultModeLinks::CareerWin win;
  // A beaten race raced again pays again but opens nothing.
  if (currentRaceIndex == data.unlockedRaceIndex && !AllRacesFinished()) {
    // This moves the open index past the current one, so booking the same race again pays but
    // unlocks nothing.
    UnlockNewRace();
    // Read after the unlock, so it is true only for the win that completes the ladder, not for
    // later replays.
    win.allRacesFinished = AllRacesFinished();
  }
  if (currentRace) {
    win.xp = currentRace->RewardOf("XP");
    win.soft = currentRace->RewardOf("soft");
  }
  return win;
}

int CareerManager::PageCount() const {
  const int races = static_cast<int>(raceList.size());
  // Rounds up, so a part-filled page counts: 23 races at 10 a page give (23 + 9) / 10 = 3. An
  // empty ladder still has one page, and racesPerMap must be at least 1.
  return std::max(1, (races + racesPerMap - 1) / racesPerMap);
}

void CareerManager::Initialize() {
  SOManager::Initialize();
  ResultModeLinks& result = ResultModeLinks::Get();
  // The callbacks capture this object by plain pointer, so Deinitialize must clear them before it
  // is destroyed.
  result.BookCareerWin = [this] { return BookWin(); };
  result.careerRaceEnergyCost = [this] { return raceEnergyCost; };
  // Only the first rung is swapped for the lesson's driver: a later rung keeps the driver its map button
  // names, or a player who skips the upgrade lesson would climb the whole ladder against the first driver.
  RaceFlowLinks::Get().careerFirstOpponent = [this]() -> const Opponent* {
    return raceList.empty() || currentRaceIndex != 0 ? nullptr : raceList.front()->opponent;
  };
}

void CareerManager::Deinitialize() {
  SOManager::Deinitialize();
  ResultModeLinks& result = ResultModeLinks::Get();
  result.BookCareerWin = nullptr;
  result.careerRaceEnergyCost = nullptr;
  RaceFlowLinks::Get().careerFirstOpponent = nullptr;
}

void CareerManager::Load() {
  SOManager::Load();
  const int races = static_cast<int>(raceList.size());
  // An index equal to the number of races is valid: it marks a finished career.
  if (data.unlockedRaceIndex < 0 || data.unlockedRaceIndex > races) {
    const int repaired = std::clamp(data.unlockedRaceIndex, 0, races);
    Log::Error(name + ": saved open race " + std::to_string(data.unlockedRaceIndex) + " is outside the ladder of " +
               std::to_string(races) + " races; using " + std::to_string(repaired));
    data.unlockedRaceIndex = repaired;
  }
  // A finished career selects its last race, so 30 of 30 gives index 29. With no races the index
  // is 0 and the current race stays null.
  currentRaceIndex = std::max(0, std::min(data.unlockedRaceIndex, races - 1));
  currentRace = races ? raceList[currentRaceIndex] : nullptr;
}

std::shared_ptr<CareerManager> CareerManager::Load(const std::string& contentDir) {
  const ContentNode e = ReadContentFile(contentDir, "career/career.json");
  e.ExpectOnly({"name", "raceEnergyCost", "mapNames", "racesPerMap", "raceList"});
  auto manager = std::make_shared<CareerManager>();
  manager->name = e.String("name");
  manager->raceEnergyCost = e.Int("raceEnergyCost", 1);
  if (manager->raceEnergyCost < 0) e.At("raceEnergyCost").Fail("must be at least 0");
  manager->racesPerMap = e.Int("racesPerMap");
  // Checked before PageCount divides by it further down.
  if (manager->racesPerMap < 1) e.At("racesPerMap").Fail("must be at least 1");
  const std::vector<ContentNode> races = e.Items("raceList");
  if (races.empty()) e.At("raceList").Fail("the career must hold at least one race");
  // The rivals are looked up in the current catalogue, so it has to be loaded before the career.
  const OpponentCatalogue& opponents = OpponentCatalogue::Current();
  for (const ContentNode& entry : races) {
    entry.ExpectOnly({"opponent", "raceLength", "enviroType", "enviroSide", "careerRewards"});
    auto race = std::make_shared<CareerRaceData>();
    const std::string rival = entry.String("opponent");
    race->opponent = opponents.Find(rival);
    // Rejecting an unknown name here lets the details view use the opponent without a null check.
    if (!race->opponent) entry.At("opponent").Fail("no opponent is named \"" + rival + "\"");
    race->raceLength = RaceLengthOf(entry.At("raceLength"));
    race->enviroType = EnviroTypeOf(entry.At("enviroType"));
    race->enviroSide = EnviroSideOf(entry.At("enviroSide"));
    for (const ContentNode& r : entry.Items("careerRewards")) {
      r.ExpectOnly({"rewardName", "rewardAmount"});
      CareerReward reward{r.String("rewardName"), r.Int("rewardAmount")};
      if (reward.rewardName != "XP" && reward.rewardName != "soft" && reward.rewardName != "cars")
        r.At("rewardName").Fail("must be \"XP\", \"soft\" or \"cars\", not \"" + reward.rewardName + "\"");
      if (reward.rewardAmount < 0) r.At("rewardAmount").Fail("must be at least 0");
      race->careerRewards.push_back(std::move(reward));
    }
    manager->raceList.push_back(std::move(race));
  }
  manager->mapNames = e.Strings("mapNames");
  // Compared only after the race list is filled, because PageCount depends on its length.
  if (static_cast<int>(manager->mapNames.size()) != manager->PageCount())
    e.At("mapNames").Fail("must name each of the " + std::to_string(manager->PageCount()) + " pages of the map");
  return manager;
}

}  // namespace td
