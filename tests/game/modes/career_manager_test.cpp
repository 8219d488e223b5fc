// The career's ladder: the shipped city, the unlocks its wins open, the saved record's repair, and
// broken ladders reported at load with the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "game/app/content_loading.h"
#include "game/data/car_data.h"
#include "game/data/manager_assets.h"
#include "game/data/progress_manager.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/career_mode.h"
#include "game/race/race_flow_links.h"
#include "game/race/opponent.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Loads the career from the shipped content and plays it without running a race: a test sets the
// current race, books the win through the links the result screen uses, then reads the unlocked
// index, the mode unlocks and the saved text. Initialize reads the saved record and fills the
// process-wide links, and Deinitialize empties them again, so each test that initializes a career
// also takes it down.
std::string ContentDir() { return std::string(std::getenv("TD_SOURCE_DIR")) + "/content"; }

// The directory is declared before the store whose file it holds, so it is destroyed after it.
class Career : public ::testing::Test {
 protected:
  // The catalogues load first because the career's races name their opponents, and those names
  // have to be found when the career is loaded.
  void SetUp() override {
    ASSERT_TRUE(LoadContent(ContentDir()));
    PreferenceStore::SetCurrent(&prefs);
  }
  void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

  TempDir dir;
  PreferenceStore prefs{dir.File("prefs.json")};
};

TEST_F(Career, TheShippedCityRisesFromAlexThroughJanisToItsHardestRival) {
  const auto career = CareerManager::Load(ContentDir());
  ASSERT_GE(career->raceList.size(), 15u);
  EXPECT_EQ(career->raceList[0]->opponent->opponentName, "Alex");
  EXPECT_EQ(career->raceList[2]->opponent->opponentName, "Janis");
  std::set<std::string> names;
  std::set<int> lengths;
  std::set<RaceData::EnviroType> times;
  // Zero as the starting value also makes the first race pay some XP and some soft currency, since
  // both must strictly rise. Skill may stay level between neighbours.
  int previousSkill = 0, firstScore = 0, lastScore = 0, previousXp = 0, previousSoft = 0;
  for (size_t i = 0; i < career->raceList.size(); ++i) {
    const CareerRaceData& race = *career->raceList[i];
    SCOPED_TRACE(race.opponent->opponentName);
    names.insert(race.opponent->opponentName);
    lengths.insert(race.raceLength);
    times.insert(race.enviroType);
    EXPECT_GE(race.opponent->skill, previousSkill) << "skill never drops along the ladder";
    EXPECT_GT(race.RewardOf("XP"), previousXp);
    EXPECT_GT(race.RewardOf("soft"), previousSoft);
    previousSkill = race.opponent->skill;
    previousXp = race.RewardOf("XP");
    previousSoft = race.RewardOf("soft");
    const int score = race.opponent->GetCarData()->GetScore();
    if (i == 0) firstScore = score;
    lastScore = score;
  }
  EXPECT_EQ(names.size(), career->raceList.size()) << "every rung is a different driver";
  EXPECT_EQ(lengths, (std::set<int>{250, 500, 1000}));
  EXPECT_TRUE(times.count(RaceData::EnviroType::CityDay) && times.count(RaceData::EnviroType::CityNight));
  // Compares only the two ends, so a single step may go down in car score as long as the last car
  // has more than twice the first one's.
  EXPECT_GT(lastScore, 2 * firstScore);
  // Each page of the map needs exactly one name, so adding races that open a new page means adding
  // a name too.
  EXPECT_EQ(static_cast<int>(career->mapNames.size()), career->PageCount());
  EXPECT_GE(career->PageCount(), 2);
}

TEST_F(Career, WinningTheFirstAndThirdRacesOpenTheBetRaceAndTheTournament) {
  // Declared before the career, which keeps a plain pointer to it, and so destroyed after it.
  ProgressManager progress;
  progress.name = "ProgressManager";
  progress.Initialize();
  auto career = CareerManager::Load(ContentDir());
  career->progressManager = &progress;
  career->Initialize();
  std::vector<std::string> unlocked;
  Subscription s = progress.NewModeUnlocked.Subscribe([&](const std::string& mode) { unlocked.push_back(mode); });
  int raised = 0;
  Subscription r = career->onRaceUnlock.Subscribe([&] { ++raised; });

  // A beaten race raced again pays its rewards again but opens nothing.
  career->currentRaceIndex = 0;
  career->currentRace = career->raceList[0];
  ResultModeLinks::CareerWin win = ResultModeLinks::Get().BookCareerWin();
  EXPECT_EQ(win.xp, career->raceList[0]->RewardOf("XP"));
  EXPECT_EQ(win.soft, career->raceList[0]->RewardOf("soft"));
  EXPECT_EQ(career->Data().unlockedRaceIndex, 1);
  EXPECT_TRUE(progress.Data().bettingUnlocked);
  EXPECT_FALSE(progress.Data().tournamentUnlocked);
  // The unlocked index is already 1, and the race booked again is number 0, so the index stays
  // where it is.
  ResultModeLinks::Get().BookCareerWin();
  EXPECT_EQ(career->Data().unlockedRaceIndex, 1);

  // Moves the ladder on directly, from 1 to 2 and then from 2 to 3. The tournament opens only at
  // the second step, which stands for the third race won.
  career->UnlockNewRace();
  EXPECT_FALSE(progress.Data().tournamentUnlocked);
  career->UnlockNewRace();
  EXPECT_TRUE(progress.Data().tournamentUnlocked);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"BET RACE", "TOURNAMENT"}));
  // One from the first booked win and two from the direct unlocks; the repeated win raised
  // nothing.
  EXPECT_EQ(raised, 3);

  // The last race: the win says the career is over, and nothing moves past the ladder's end.
  const int last = static_cast<int>(career->raceList.size()) - 1;
  // Jumps to the last rung. Winning it moves the index to last + 1, the number of races, and that
  // value means the career is finished.
  career->Data().unlockedRaceIndex = last;
  career->currentRaceIndex = last;
  career->currentRace = career->raceList.back();
  EXPECT_FALSE(career->AllRacesFinished());
  EXPECT_TRUE(ResultModeLinks::Get().BookCareerWin().allRacesFinished);
  EXPECT_TRUE(career->AllRacesFinished());
  // The flag belongs to the win that ends the career. Winning the last race again must not
  // announce the end a second time.
  EXPECT_FALSE(ResultModeLinks::Get().BookCareerWin().allRacesFinished);
  EXPECT_EQ(career->Data().unlockedRaceIndex, last + 1);
  career->Deinitialize();
  // The link is empty once the manager has let go, so no later caller can reach a career that is
  // gone.
  EXPECT_FALSE(ResultModeLinks::Get().BookCareerWin);
}

TEST_F(Career, TheUpgradeLessonsDriverStandsInOnlyOnTheFirstRung) {
  const auto career = CareerManager::Load(ContentDir());
  ASSERT_GE(career->raceList.size(), 3u);
  career->Initialize();
  // A reference to the link itself, which Initialize has just filled.
  const auto& firstOpponent = RaceFlowLinks::Get().careerFirstOpponent;
  ASSERT_TRUE(firstOpponent);
  career->currentRaceIndex = 0;
  EXPECT_EQ(firstOpponent(), career->raceList[0]->opponent);
  // Rung three, the upgrade lesson not done: the race is against Janis, as the map says.
  career->currentRaceIndex = 2;
  EXPECT_EQ(firstOpponent(), nullptr);
  EXPECT_EQ(CareerMode().ChooseOpponent(career->raceList[2]->opponent), career->raceList[2]->opponent);
  career->Deinitialize();
  EXPECT_FALSE(RaceFlowLinks::Get().careerFirstOpponent);
}

// Valid indices run from 0 to the number of races, the upper end meaning a finished career. So 999
// comes down to that number, -3 rises to 0, and text that is not JSON starts a new career at 0.
TEST_F(Career, ASavedIndexOutsideTheLadderIsRepairedAndLogged) {
  const int races = static_cast<int>(CareerManager::Load(ContentDir())->raceList.size());
  struct Case {
    const char* saved;
    int repaired;
  };
  const Case cases[] = {{R"({"unlockedRaceIndex":4})", 4}, {R"({"unlockedRaceIndex":999})", races},
                        {R"({"unlockedRaceIndex":-3})", 0}, {"not json", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    prefs.SetString("CareerManager", c.saved);
    auto career = CareerManager::Load(ContentDir());
    LogCapture log;
    Log::SetQuiet(true);
    career->Initialize();
    Log::SetQuiet(false);
    EXPECT_EQ(career->Data().unlockedRaceIndex, c.repaired);
    // A finished career has no race at its index, so the current race stays on the last rung: the
    // smaller of races and races - 1.
    EXPECT_EQ(career->currentRace, career->raceList[static_cast<size_t>(std::min(c.repaired, races - 1))]);
    // Only the index 4 is usable as saved, and it must load without an error; each repair logs
    // exactly one.
    EXPECT_EQ(log.Count(LogLevel::Error), c.repaired == 4 ? 0 : 1);
    career->SaveData();
    EXPECT_EQ(prefs.GetString("CareerManager", ""), "{\"unlockedRaceIndex\":" + std::to_string(c.repaired) + "}");
    career->Deinitialize();
  }
}

TEST_F(Career, ABrokenLadderStopsTheBootWithTheFileAndThePath) {
  struct Case {
    const char* ladder;
    const char* error;
  };
  // Left open on purpose: each case supplies the race list and the closing brace.
  const char* head = R"({"name": "CareerManager", "racesPerMap": 10, "mapNames": ["DOWNTOWN"], )";
  const char* race = R"({"opponent": "Alex", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular", )";
  // The length 300 lies between two allowed values and is still refused, because only the three
  // listed lengths are accepted, not a range.
  const std::string cases[][2] = {
      {R"("raceList": []})", "$.raceList: the career must hold at least one race"},
      {R"("raceList": [{"opponent": "Nobody", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular", "careerRewards": []}]})",
       "$.raceList[0].opponent: no opponent is named \"Nobody\""},
      {std::string(R"("raceList": [)") + race + R"("careerRewards": [{"rewardName": "gold", "rewardAmount": 5}]}]})",
       "$.raceList[0].careerRewards[0].rewardName: must be \"XP\", \"soft\" or \"cars\", not \"gold\""},
      {std::string(R"("raceList": [)") + race + R"("careerRewards": [{"rewardName": "XP", "rewardAmount": -5}]}]})",
       "$.raceList[0].careerRewards[0].rewardAmount: must be at least 0"},
      {R"("raceList": [{"opponent": "Alex", "raceLength": 300, "enviroType": "CityDay", "enviroSide": "Regular", "careerRewards": []}]})",
       "$.raceList[0].raceLength: must be 250, 500 or 1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    TempDir content;
    std::filesystem::create_directories(content.File("career"));
    std::filesystem::create_directories(content.File("quick_race"));
    // A valid quick race file, so the career is the part reported as broken.
    std::filesystem::copy_file(ContentDir() + "/quick_race/quick_race.json", content.File("quick_race/quick_race.json"));
    std::ofstream(content.File("career/career.json")) << head << c[0];
    ManagerAssets managers;
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(AddModeManagers(managers, content.path()));
    Log::SetQuiet(false);
    EXPECT_TRUE(managers.soManagers.empty()) << "a broken career adds no manager at all";
    EXPECT_EQ(log.Count(LogLevel::Error, "Content error: career/career.json: " + c[1]), 1);
  }
}

}  // namespace
}  // namespace td::test
