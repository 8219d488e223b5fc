// The tournaments: the shipped ones, broken ones reported at load with the file and the JSON path,
// and saved records the game cannot use repaired with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "game/app/content_loading.h"
#include "game/data/car_data.h"
#include "game/data/manager_assets.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"
#include "tests/support/source_content.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Loads the tournaments from the source content and checks them at three stages: the shipped data
// itself, the player's record as it is saved and repaired, and broken files that must stop the
// load. The fixture installs a preference store of its own, so records written by a test go to a
// temporary directory. A manager is used in the order Load, Initialize, SaveData, Deinitialize;
// the saved record is read and repaired in Initialize, not in Load. Broken files go through
// AddModeManagers on a copy of the content.
constexpr const char* kNewPlayer =
    R"({"currentTournamentPhaseIndex":0,"currentTournamentIndex":0,"currentTournamentResults":[)"
    R"({"wrappedList":["RACENOTPLAYED","RACENOTPLAYED","RACENOTPLAYED"]},)"
    R"({"wrappedList":["RACENOTPLAYED","RACENOTPLAYED","RACENOTPLAYED"]},)"
    R"({"wrappedList":["RACENOTPLAYED","RACENOTPLAYED","RACENOTPLAYED"]}]})";

class Tournaments : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game content has to be in place before a tournament file can be resolved, since its
    // races name their opponents.
    ASSERT_TRUE(LoadContent(SourceContentDir()));
    PreferenceStore::SetCurrent(&prefs);
  }
  // The current store is a member of the fixture, so it is taken out of use before the members are
  // destroyed.
  void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

  TempDir dir;
  // Declared after dir because its path comes from dir; it is also destroyed first, while the
  // directory still exists.
  PreferenceStore prefs{dir.File("prefs.json")};
};

TEST_F(Tournaments, TheShippedOnesAreThreePhasesOfThreeRacesWithRisingPrizes) {
  const auto manager = TournamentManager::Load(SourceContentDir());
  ASSERT_GE(manager->tournamentList.size(), 2u);
  std::set<std::string> names;
  for (const TournamentData& tournament : manager->tournamentList) {
    SCOPED_TRACE(tournament.tournamentName);
    names.insert(tournament.tournamentName);
    std::set<std::string> rivals;
    // Reset for each tournament, so prizes must rise strictly from phase to phase, starting above
    // 0, but a new tournament may start low again.
    int soft = 0, gems = 0, score = 0;
    ASSERT_EQ(tournament.phaseList.size(), 3u);
    for (const TournamentPhaseData& phase : tournament.phaseList) {
      ASSERT_EQ(phase.raceList.size(), 3u);
      EXPECT_GT(phase.softCurrencyReward, soft);
      EXPECT_GT(phase.hardCurrencyReward, gems);
      soft = phase.softCurrencyReward;
      gems = phase.hardCurrencyReward;
      int best = 0;
      for (const auto& race : phase.raceList) {
        rivals.insert(race->opponent->opponentName);
        // A phase is as strong as its best car; weaker rivals beside it do not matter.
        best = std::max(best, race->opponent->GetCarData()->GetScore());
      }
      EXPECT_GE(best, score) << "a later phase brings cars at least as strong";
      score = best;
    }
    // The set drops repeats, so 9 means that no rival appears twice in the tournament. Two
    // tournaments may share rivals.
    EXPECT_EQ(rivals.size(), 9u) << "nine different rivals";
  }
  EXPECT_EQ(names.size(), manager->tournamentList.size());
}

TEST_F(Tournaments, ANewPlayerStartsAtPhaseOneWithNothingPlayed) {
  auto manager = TournamentManager::Load(SourceContentDir());
  manager->Initialize();
  EXPECT_EQ(manager->Data().currentTournamentPhaseIndex, 0);
  EXPECT_EQ(manager->CurrentPhase(), &manager->tournamentList[0].phaseList[0]);
  manager->SaveData();
  // The record is compared as text, so a renamed, added or reordered field fails here even if it
  // would still load.
  EXPECT_EQ(prefs.GetString("TournamentManager", ""), kNewPlayer);
  manager->Deinitialize();
}

TEST_F(Tournaments, ASavedRecordTheGameCannotUseIsRepairedAndLogged) {
  const std::string notPlayed = R"({"wrappedList":["RACENOTPLAYED","RACENOTPLAYED","RACENOTPLAYED"]})";
  const std::string lost = R"({"wrappedList":["RACEWON","RACELOST","RACELOST"]})";
  struct Case {
    // What the preference store holds before Initialize, followed by the indices expected after
    // it.
    std::string saved;
    int phase, tournament;
    std::vector<std::string> firstPhase;  // what phase 1 reads as afterwards
    // Whether a repair is expected: it must both log a line and keep the old record under another
    // key.
    bool logged;
  };
  const std::vector<std::string> none(3, DefinedStrings::RaceNotPlayed);
  const std::vector<std::string> wonLostLost{DefinedStrings::RaceWon, DefinedStrings::RaceLost, DefinedStrings::RaceLost};
  // In order: a sound record is left alone. A phase of 7 is cut to 3, one past the last index, and
  // -1 rises to 0, while an unknown tournament falls back to 0. Missing result lists are filled in
  // without losing the one present. The unknown DRAW becomes not played and the short list is
  // padded to three. A record that is no object gives a new player's state.
  const Case cases[] = {
      {R"({"currentTournamentPhaseIndex":2,"currentTournamentIndex":1,"currentTournamentResults":[)" + lost + "," +
           notPlayed + "," + notPlayed + "]}",
       2, 1, wonLostLost, false},
      {R"({"currentTournamentPhaseIndex":7,"currentTournamentIndex":0})", 3, 0, none, true},
      {R"({"currentTournamentPhaseIndex":-1,"currentTournamentIndex":9})", 0, 0, none, true},
      {R"({"currentTournamentPhaseIndex":1,"currentTournamentResults":[)" + lost + "]}", 1, 0, wonLostLost, true},
      {R"({"currentTournamentPhaseIndex":1,"currentTournamentResults":[{"wrappedList":["RACEWON","DRAW"]},)" +
           notPlayed + "," + notPlayed + "]}",
       1, 0, {DefinedStrings::RaceWon, DefinedStrings::RaceNotPlayed, DefinedStrings::RaceNotPlayed}, true},
      {"[1,2,3]", 0, 0, none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    prefs.SetString("TournamentManager", c.saved);
    prefs.SetString("Wallet", R"({"softCurrencyValue":1234,"premiumCurrencyValue":5})");
    auto manager = TournamentManager::Load(SourceContentDir());
    // Created after Load, so only what Initialize logs is counted.
    LogCapture log;
    // Quiet does not keep lines from the capture: the count below still has to find the warnings.
    Log::SetQuiet(true);
    manager->Initialize();
    Log::SetQuiet(false);
    EXPECT_EQ(manager->Data().currentTournamentPhaseIndex, c.phase);
    EXPECT_EQ(manager->Data().currentTournamentIndex, c.tournament);
    EXPECT_EQ(manager->GetTournamentResults().size(), 3u);
    for (const StringListWrapper& phase : manager->GetTournamentResults()) EXPECT_EQ(phase.wrappedList.size(), 3u);
    EXPECT_EQ(manager->GetTournamentPhaseResults(0), c.firstPhase);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error) > 0, c.logged);
    EXPECT_EQ(prefs.HasKey("TournamentManager.corrupt-1"), c.logged) << "the record as saved is kept aside";
    // Repairing one record must leave the others in the same store untouched.
    EXPECT_EQ(prefs.GetString("Wallet", ""), R"({"softCurrencyValue":1234,"premiumCurrencyValue":5})");
    // What is saved now reads back as it is, without another repair.
    manager->SaveData();
    // A second manager reads the record just saved. A warning now would mean that a repair writes
    // something the next start has to repair again.
    auto again = TournamentManager::Load(SourceContentDir());
    LogCapture quiet;
    again->Initialize();
    EXPECT_EQ(quiet.Count(LogLevel::Warning), 0);
    EXPECT_EQ(again->Data().currentTournamentPhaseIndex, c.phase);
    again->Deinitialize();
    manager->Deinitialize();
    // The store is shared by all the cases. A copy left behind would satisfy the corrupt-1 check
    // of the next case, so the numbered keys are deleted up to the first gap.
    for (int i = 1; prefs.HasKey("TournamentManager.corrupt-" + std::to_string(i)); ++i)
      prefs.DeleteKey("TournamentManager.corrupt-" + std::to_string(i));
  }
}

TEST_F(Tournaments, ABrokenTournamentStopsTheBootWithTheFileAndThePath) {
  // This race has to be valid against the shipped content, opponent included; otherwise the error
  // would name phase 0 instead of the part a case breaks.
  const std::string race = R"({"opponent": "Dizzy Dana", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular"})";
  const std::string races = "[" + race + "," + race + "," + race + "]";
  const std::string phase = R"({"softCurrencyReward": 100, "hardCurrencyReward": 1, "raceList": )" + races + "}";
  // Takes the phases as JSON text already joined by commas, so a case can pass too few of them or
  // a damaged one.
  auto tournament = [&](const std::string& phases) {
    return R"({"name": "TournamentManager", "tournamentList": [{"tournamentName": "CUP", "phaseList": [)" + phases +
           "]}]}";
  };
  // Where a phase is damaged it is the third, after two good ones, so the reported path must carry
  // the right index and not just 0.
  const std::string cases[][2] = {
      {R"({"name": "TournamentManager", "tournamentList": []})", "$.tournamentList: there must be at least one tournament"},
      {tournament(phase + "," + phase), "$.tournamentList[0].phaseList: a tournament has 3 phases, not 2"},
      {tournament(phase + "," + phase + R"(,{"softCurrencyReward": 100, "hardCurrencyReward": 1, "raceList": [)" + race +
                  "," + race + "]}"),
       "$.tournamentList[0].phaseList[2].raceList: a phase has 3 races, not 2"},
      {tournament(phase + "," + phase + R"(,{"softCurrencyReward": 100, "hardCurrencyReward": 1, "raceList": [)" + race +
                  "," + race + R"(,{"opponent": "Nobody", "raceLength": 250, "enviroType": "CityDay", "enviroSide": "Regular"}]})"),
       "$.tournamentList[0].phaseList[2].raceList[2].opponent: no opponent is named \"Nobody\""},
      {tournament(phase + "," + phase + R"(,{"softCurrencyReward": -5, "hardCurrencyReward": 1, "raceList": )" + races + "}"),
       "$.tournamentList[0].phaseList[2].softCurrencyReward: must be at least 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[1]);
    TempDir content;
    // The whole content is copied and one file overwritten, so that file is the only difference
    // from content that loads.
    std::filesystem::copy(SourceContentDir(), content.path(), std::filesystem::copy_options::recursive);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the managers read it.
    std::ofstream(content.File("tournaments/tournaments.json"), std::ios::trunc) << c[0];
    ManagerAssets managers;
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(AddModeManagers(managers, content.path()));
    Log::SetQuiet(false);
    EXPECT_TRUE(managers.soManagers.empty()) << "a broken tournament adds no mode manager at all";
    EXPECT_EQ(log.Count(LogLevel::Error, "Content error: tournaments/tournaments.json: " + c[1]), 1);
  }
}

}  // namespace
}  // namespace td::test
