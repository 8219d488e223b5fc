/*
 * Loads the quick race pool from its content file and picks rivals from it. Loading checks every
 * value and turns each rival's name into an entry of the opponent catalogue, so the catalogue has
 * to be loaded first. Drawing filters the pool by car score and falls back to the whole pool,
 * handing out the shared entries themselves.
 */
#include "game/modes/quick_race/quick_race_manager.h"

#include "engine/core/random.h"
#include "game/data/car_data.h"
#include "game/data/content_reader.h"
#include "game/modes/race_data_content.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"

namespace td {

std::shared_ptr<QuickRaceManager> QuickRaceManager::Load(const std::string& contentDir) {
  const ContentNode e = ReadContentFile(contentDir, "quick_race/quick_race.json");
  e.ExpectOnly({"name", "raceEnergyCost", "minOpponentScore", "maxOpponentScore", "opponentsList"});
  auto manager = std::make_shared<QuickRaceManager>();
  manager->name = e.String("name");
  manager->raceEnergyCost = e.Int("raceEnergyCost", 1);
  // Zero is allowed and makes the race free; only a negative cost is refused.
  if (manager->raceEnergyCost < 0) e.At("raceEnergyCost").Fail("must be at least 0");
  manager->minOpponentScore = e.Int("minOpponentScore");
  manager->maxOpponentScore = e.Int("maxOpponentScore");
  // Both bounds are distances from the player's score, not scores themselves, so a negative one
  // would move the window off the player's own car.
  if (manager->minOpponentScore < 0) e.At("minOpponentScore").Fail("must be at least 0");
  if (manager->maxOpponentScore < 0) e.At("maxOpponentScore").Fail("must be at least 0");
  const std::vector<ContentNode> entries = e.Items("opponentsList");
  if (entries.empty()) e.At("opponentsList").Fail("the quick race pool must hold at least one entry");
  const OpponentCatalogue& opponents = OpponentCatalogue::Current();
  for (const ContentNode& entry : entries) {
    entry.ExpectOnly({"opponent", "enviroType", "enviroSide", "cashReward"});
    auto race = std::make_shared<QuickRaceData>();
    const std::string name = entry.String("opponent");
    race->opponent = opponents.Find(name);
    // A misspelt rival stops the load here, so the entries of a loaded pool have their opponent
    // set.
    if (!race->opponent) entry.At("opponent").Fail("no opponent is named \"" + name + "\"");
    race->enviroType = EnviroTypeOf(entry.At("enviroType"));
    race->enviroSide = EnviroSideOf(entry.At("enviroSide"));
    race->cashReward = entry.Int("cashReward");
    if (race->cashReward < 1) entry.At("cashReward").Fail("must be at least 1");
    manager->opponentsList.push_back(std::move(race));
  }
  return manager;
}

// With a car score of 300, a minimum of 50 and a maximum of 80, rivals from 250 to 380 qualify,
// both ends included. An entry without a rival counts as score 0.
std::shared_ptr<QuickRaceData> QuickRaceManager::GetRandomOpponent(int currentCarScore) const {
  std::vector<std::shared_ptr<QuickRaceData>> candidates;
  for (const auto& entry : opponentsList) {
    const int score = entry->opponent ? entry->opponent->GetCarData()->GetScore() : 0;
    if (currentCarScore - minOpponentScore <= score && score <= currentCarScore + maxOpponentScore)
      candidates.push_back(entry);
  }
  // A car far weaker or stronger than the whole pool matches nobody; drawing from everyone then
  // still gives the player a race.
  if (candidates.empty()) candidates = opponentsList;
  if (candidates.empty()) return nullptr;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace td
