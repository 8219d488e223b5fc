// The quick race pool: the score window of a draw, the shipped pool, and broken pools reported at
// load with the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/app/content_loading.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/manager_assets.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Checks whom a quick race can bring, by car score. One test builds a small pool by hand and draws
// from it many times to find the exact edges of the score window. The others load the shipped pool
// to see that it serves the whole car catalogue, and feed the loader broken pools. Loading the
// content comes first in each, because entries find their opponents by name and the scores come
// from the opponents' cars.
std::string ContentDir() { return std::string(std::getenv("TD_SOURCE_DIR")) + "/content"; }

// A rival's score is that of the car they drive, the number compared with the player's score in a
// draw.
int ScoreOf(const QuickRaceData& entry) { return entry.opponent->GetCarData()->GetScore(); }

class QuickRacePool : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadContent(ContentDir())); }
};

// The window runs from score - min to score + max, both ends included. With max set to mid - low,
// a player at low reaches exactly mid. With min at 100, a player at mid + 100 reaches down to
// exactly mid, and low falls outside.
TEST_F(QuickRacePool, BothEndsOfTheScoreWindowAreCandidatesAndAnEmptyWindowDrawsFromTheWholePool) {
  QuickRaceManager manager;
  for (const char* name : {"Dizzy Dana", "Hank Holloway", "Silas Kade"}) {
    auto entry = std::make_shared<QuickRaceData>();
    entry->opponent = OpponentCatalogue::Current().Find(name);
    manager.opponentsList.push_back(entry);
  }
  const int low = ScoreOf(*manager.opponentsList[0]), mid = ScoreOf(*manager.opponentsList[1]);
  manager.minOpponentScore = 100;
  manager.maxOpponentScore = mid - low;
  // A fixed seed makes the draws repeat from run to run.
  Random::InitState(3);
  std::set<const QuickRaceData*> drawn;
  // From `low`: the rival at exactly +max and the one at exactly 0 below are both in.
  for (int i = 0; i < 200; ++i) drawn.insert(manager.GetRandomOpponent(low).get());
  // With two candidates, 200 draws leave practically no chance of missing one. The exact set also
  // proves that the third rival, beyond the upper end, never comes.
  EXPECT_EQ(drawn, (std::set<const QuickRaceData*>{manager.opponentsList[0].get(), manager.opponentsList[1].get()}));
  // From `mid` + 100: the rival at exactly -min is in, the one below it is not.
  drawn.clear();
  // Only the two lower rivals are checked here, since this window may also reach the third.
  for (int i = 0; i < 200; ++i) drawn.insert(manager.GetRandomOpponent(mid + 100).get());
  EXPECT_EQ(drawn.count(manager.opponentsList[1].get()), 1u);
  EXPECT_EQ(drawn.count(manager.opponentsList[0].get()), 0u);
  // Nobody within reach of a score of 10: any entry can come.
  drawn.clear();
  for (int i = 0; i < 300; ++i) drawn.insert(manager.GetRandomOpponent(10).get());
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(QuickRacePool, TheShippedPoolSpansTheCatalogueEveryEnvironmentAndSide) {
  const auto manager = QuickRaceManager::Load(ContentDir());
  ASSERT_GE(manager->opponentsList.size(), 20u);
  EXPECT_EQ(manager->name, "QuickRaceManager");
  EXPECT_EQ(manager->raceEnergyCost, 1);
  std::set<RaceData::EnviroType> types;
  std::set<RaceData::EnviroSide> sides;
  // Starting values that the first entry replaces, as long as its score lies between them.
  int lowest = 1 << 30, highest = 0;
  for (const auto& entry : manager->opponentsList) {
    types.insert(entry->enviroType);
    sides.insert(entry->enviroSide);
    lowest = std::min(lowest, ScoreOf(*entry));
    highest = std::max(highest, ScoreOf(*entry));
    EXPECT_GE(entry->cashReward, 300) << entry->opponent->opponentName << " pays less than a plain win";
  }
  // Random counts as a type of its own beside day and night, so the pool must use all three.
  EXPECT_EQ(types.size(), 3u);
  EXPECT_EQ(sides.size(), 3u);
  // Every car of the catalogue at level 0 finds a rival within its window.
  for (const auto& car : CarCatalogue::Current().cars) {
    const int score = CarData(*car).GetScore();
    bool found = false;
    for (const auto& entry : manager->opponentsList) {
      const int s = ScoreOf(*entry);
      // The same inclusive window as in the draw. A car with nobody in it would fall back to the
      // whole pool and could meet a rival far from its score.
      found = found || (score - manager->minOpponentScore <= s && s <= score + manager->maxOpponentScore);
    }
    EXPECT_TRUE(found) << car->carName << " at score " << score << " has no rival in its window";
  }
  EXPECT_LE(lowest, 500);
  EXPECT_GE(highest, 3000);
}

TEST_F(QuickRacePool, ABrokenPoolStopsTheBootWithTheFileAndThePath) {
  struct Case {
    const char* pool;
    const char* error;
  };
  // The object stays open here; each case adds the pool and closes it.
  const char* head = R"({"name": "QuickRaceManager", "minOpponentScore": 100, "maxOpponentScore": 150, )";
  const Case cases[] = {
      {R"("opponentsList": []})", "$.opponentsList: the quick race pool must hold at least one entry"},
      {R"("opponentsList": [{"opponent": "Nobody", "enviroType": "CityDay", "enviroSide": "Regular", "cashReward": 500}]})",
       "$.opponentsList[0].opponent: no opponent is named \"Nobody\""},
      {R"("opponentsList": [{"opponent": "Dizzy Dana", "enviroType": "Moon", "enviroSide": "Regular", "cashReward": 500}]})",
       "$.opponentsList[0].enviroType: must be \"CityDay\", \"CityNight\" or \"Random\", not \"Moon\""},
      {R"("opponentsList": [{"opponent": "Dizzy Dana", "enviroType": "CityDay", "enviroSide": "Regular", "cashReward": 0}]})",
       "$.opponentsList[0].cashReward: must be at least 1"},
      {R"("opponentsList": [{"opponent": "Dizzy Dana", "enviroType": "CityDay", "enviroSide": "Regular"}]})",
       "$.opponentsList[0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    TempDir content;
    std::filesystem::create_directories(content.File("quick_race"));
    // The temporary stream closes at the end of the statement, so the loader reads a complete
    // file.
    std::ofstream(content.File("quick_race/quick_race.json")) << head << c.pool;
    ManagerAssets managers;
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(AddModeManagers(managers, content.path()));
    Log::SetQuiet(false);
    EXPECT_TRUE(managers.soManagers.empty());
    // The last case leaves out cashReward and gives only the path of the entry, so the rest of
    // that message is not pinned down.
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Content error: quick_race/quick_race.json: ") + c.error), 1);
  }
}

}  // namespace
}  // namespace td::test
