// The balance tools on the real binary: `sim --career N` races the rung the city map numbers N (and
// `--bet SLOT --rung N` a bet driver, `--tournament T --phase P --race R` a tournament race) with the
// garage its earnings buy, and `journey` plays a new profile through the tutorial and the menus,
// prints what it went through and leaves in the save exactly what it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/source_content.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

nlohmann::json Ladder() {
  return nlohmann::json::parse(ReadText(SourceContentDir() + "/career/career.json"))["raceList"];
}

// The score of the car `sim` says the player brings.
int BroughtScore(const std::string& errors) {
  std::smatch m;
  return std::regex_search(errors, m, std::regex("the player brings .*, score (\\d+), bought with")) ? std::stoi(m[1])
                                                                                                     : -1;
}

TEST(SimCareer, RacesTheRungOrBetDriverTheContentNamesWithTheGarageItsEarningsBuy) {
  const nlohmann::json ladder = Ladder();
  const int last = static_cast<int>(ladder.size());
  int firstScore = -1;
  for (int rung : {1, 3, last}) {
    SCOPED_TRACE(rung);
    GameProcess sim({"sim", "--career", std::to_string(rung), "--json", "--content-dir", SourceContentDir()});
    ASSERT_TRUE(sim.Wait());
    ASSERT_EQ(sim.status(), 0) << sim.Errors();
    const nlohmann::json race = nlohmann::json::parse(sim.Output().substr(0, sim.Output().find('\n')));
    EXPECT_EQ(race["opponentName"], ladder[static_cast<size_t>(rung - 1)]["opponent"]);
    EXPECT_TRUE(race["isRaceFinished"]);
    const int score = BroughtScore(sim.Errors());
    ASSERT_GT(score, 0) << sim.Errors();
    if (rung == 1) firstScore = score;
    if (rung == last) {
      EXPECT_GT(score, firstScore) << "the last rung's earnings buy more than a new player's cash";
    }
  }
  // A bet slot's driver, raced with no stake.
  const nlohmann::json bets = nlohmann::json::parse(ReadText(SourceContentDir() + "/bets/bets.json"));
  for (const auto& [slot, rung] : std::vector<std::pair<int, int>>{{1, 1}, {3, 2}}) {
    SCOPED_TRACE("bet " + std::to_string(slot) + "/" + std::to_string(rung));
    GameProcess sim({"sim", "--bet", std::to_string(slot), "--rung", std::to_string(rung), "--json", "--content-dir",
                     SourceContentDir()});
    ASSERT_TRUE(sim.Wait());
    ASSERT_EQ(sim.status(), 0) << sim.Errors();
    const nlohmann::json& driver =
        bets["orderedOpponentsLists"][static_cast<size_t>(slot - 1)]["opponentList"][static_cast<size_t>(rung - 1)];
    EXPECT_EQ(nlohmann::json::parse(sim.Output())["opponentName"], driver["opponent"]);
    EXPECT_GT(BroughtScore(sim.Errors()), 0) << sim.Errors();
  }
  // A tournament's race, as a plain race.
  const nlohmann::json cups = nlohmann::json::parse(ReadText(SourceContentDir() + "/tournaments/tournaments.json"));
  GameProcess cup({"sim", "--tournament", "2", "--phase", "3", "--race", "3", "--json", "--content-dir",
                   SourceContentDir()});
  ASSERT_TRUE(cup.Wait());
  ASSERT_EQ(cup.status(), 0) << cup.Errors();
  EXPECT_EQ(nlohmann::json::parse(cup.Output())["opponentName"],
            cups["tournamentList"][1]["phaseList"][2]["raceList"][2]["opponent"]);
  // Racing a car of one's own keeps it: no garage is bought.
  GameProcess own({"sim", "--career", "2", "--car", "Vesper", "--json", "--content-dir", SourceContentDir()});
  ASSERT_TRUE(own.Wait());
  EXPECT_EQ(own.status(), 0) << own.Errors();
  EXPECT_EQ(own.Errors().find("brings"), std::string::npos) << own.Errors();
  EXPECT_EQ(nlohmann::json::parse(own.Output())["opponentName"], ladder[1]["opponent"]);
}

TEST(SimCareer, ARungOrSlotOutsideTheContentOrBesideANamedRivalIsAUsageError) {
  const std::string last = std::to_string(Ladder().size());
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"sim", "--career", "0"}, "--career: expected a whole number of at least 1"},
      {{"sim", "--career", "99"}, "--career: the ladder has rungs 1 to " + last + ", not 99"},
      {{"sim", "--career", "2", "--opponent", "Alex"}, "excludes"},
      {{"sim", "--bet", "4", "--rung", "1"}, "--bet: the slots are 1 to 3, not 4"},
      {{"sim", "--bet", "1", "--rung", "99"}, "--rung: slot 1's ladder has rungs 1 to"},
      {{"sim", "--bet", "1"}, "--bet requires --rung"},
      {{"sim", "--bet", "1", "--rung", "1", "--career", "2"}, "excludes"},
      {{"sim", "--tournament", "1", "--phase", "4", "--race", "1"}, "--phase: the phases are 1 to 3, not 4"},
      {{"sim", "--tournament", "1", "--phase", "1"}, "--tournament requires --race"},
      {{"journey", "--until", "days=2"}, "--until: expected career-end, tutorial-race or hours=N"},
      {{"journey", "--until", "hours=0"}, "--until: expected career-end, tutorial-race or hours=N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--content-dir", SourceContentDir()});
    GameProcess game(args);
    ASSERT_TRUE(game.Wait());
    EXPECT_EQ(game.status(), 2);
    EXPECT_NE(game.Errors().find(c.says), std::string::npos) << game.Errors();
  }
}

TEST(Journey, AnHourOfPlayGoesThroughTheGameAndSavesWhatItReports) {
  TempDir data;
  GameProcess journey({"journey", "--until", "hours=1", "--json", "--data-dir", data.path(), "--content-dir",
                       SourceContentDir()});
  ASSERT_TRUE(journey.Wait(std::chrono::seconds(120)));
  ASSERT_EQ(journey.status(), 0) << journey.Errors();
  const nlohmann::json j = nlohmann::json::parse(journey.Output());
  EXPECT_EQ(j["driver"], "good");
  EXPECT_EQ(j["seed"], 1);
  EXPECT_EQ(j["until"], "hours=1");
  EXPECT_EQ(j["stoppedBecause"], "hours");
  const double played = j["hours"]["played"], waited = j["hours"]["waited"];
  EXPECT_GE(played, 1.0);
  EXPECT_LT(played, 1.2) << "it stops with the race under way when the hour is up";
  EXPECT_LE(waited, played);
  EXPECT_LE(j["longestWaitMinutes"]["firstHour"].get<double>(), j["longestWaitMinutes"]["any"].get<double>());

  // A new player's tutorial, played: the tutorial race driven by the bot, then every menu lesson in
  // the order it came, all of it within the hour, and the career goes on after it.
  const nlohmann::json& tutorial = j["tutorial"];
  EXPECT_EQ(tutorial["raceTries"], 1);
  EXPECT_GT(tutorial["raceSeconds"].get<double>(), 20) << "a race with its lessons, not a skip";
  EXPECT_GE(tutorial["popupsAnswered"].get<int>(), 4);
  EXPECT_TRUE(tutorial["done"]) << tutorial["unfinished"];
  const nlohmann::json parts =
      nlohmann::json::parse(ReadText(SourceContentDir() + "/tutorial/tutorial.json"))["tutorialParts"];
  ASSERT_EQ(tutorial["finished"].size(), parts.size());
  EXPECT_EQ(tutorial["finished"][0]["part"], parts[0]["name"]);
  for (size_t i = 1; i < tutorial["finished"].size(); ++i)
    EXPECT_GE(tutorial["finished"][i]["hours"].get<double>(), tutorial["finished"][i - 1]["hours"].get<double>());
  int races = 0;
  for (const auto& [mode, tally] : j["races"]["byMode"].items()) {
    races += tally["races"].get<int>();
    EXPECT_LE(tally["wins"].get<int>(), tally["races"].get<int>()) << mode;
  }
  EXPECT_EQ(j["races"]["total"], races);
  ASSERT_TRUE(j["races"]["byMode"].contains("CAREER"));
  EXPECT_GE(j["rungs"][0]["attempts"].get<int>(), 1);

  // Rungs are beaten in ladder order, each once, and the career's tries are the career's races.
  const nlohmann::json ladder = Ladder();
  ASSERT_EQ(j["rungs"].size(), ladder.size());
  int beaten = 0, careerTries = 0;
  double lastBeaten = 0;
  for (size_t i = 0; i < ladder.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const nlohmann::json& rung = j["rungs"][i];
    EXPECT_EQ(rung["opponent"], ladder[i]["opponent"]);
    careerTries += rung["attempts"].get<int>();
    if (!rung["beaten"]) continue;
    EXPECT_EQ(static_cast<size_t>(beaten), i) << "a rung beaten before the one ahead of it";
    EXPECT_EQ(rung["wins"], 1);
    EXPECT_GE(rung["hoursPlayed"].get<double>(), lastBeaten);
    lastBeaten = rung["hoursPlayed"];
    ++beaten;
  }
  EXPECT_GE(beaten, 2) << "the good bot beats Alex and more in its first hour";
  EXPECT_EQ(careerTries, j["races"]["byMode"]["CAREER"]["races"].get<int>());

  // Cash and gems over time: a new player's wallet first, the wallet as it ended last.
  const nlohmann::json& timeline = j["timeline"];
  ASSERT_GE(timeline.size(), 3u);
  EXPECT_EQ(timeline[0]["hours"], 0.0);
  EXPECT_EQ(timeline[0]["cash"], 17000);
  EXPECT_EQ(timeline[0]["gems"], 100);
  EXPECT_EQ(timeline[1]["hours"], 0.5);
  EXPECT_EQ(timeline.back()["races"], races);
  EXPECT_EQ(timeline.back()["rungsBeaten"], beaten);
  ASSERT_FALSE(j["purchases"].empty());
  EXPECT_EQ(j["purchases"][0]["what"], "Pip") << "a new player's first buy is the market's starter car";

  // The save holds what the report says: the journey played the game's own managers.
  const nlohmann::json save = nlohmann::json::parse(ReadText(data.path() + "/prefs.json"));
  auto record = [&](const char* key) { return nlohmann::json::parse(save[key].get<std::string>()); };
  EXPECT_EQ(record("CareerManager")["unlockedRaceIndex"], beaten);
  EXPECT_EQ(record("Wallet")["softCurrencyValue"], timeline.back()["cash"]);
  EXPECT_EQ(record("Wallet")["premiumCurrencyValue"], timeline.back()["gems"]);
  EXPECT_EQ(record("CarMarket")["carsSold"][0], "Pip");
  EXPECT_TRUE(record("ProgressManager")["careerUnlocked"]);
  const nlohmann::json tutorialRecord = record("TutorialManager");
  EXPECT_TRUE(tutorialRecord["isFinished"]);
  for (const nlohmann::json& part : parts)
    EXPECT_NE(std::find(tutorialRecord["finishedParts"].begin(), tutorialRecord["finishedParts"].end(), part["name"]),
              tutorialRecord["finishedParts"].end())
        << part["name"];

  // Simulating a rung in this profile races its own car and leaves its career and wallet alone.
  const nlohmann::json career = record("CareerManager"), wallet = record("Wallet");
  const std::string rung = std::to_string(beaten + 1);
  GameProcess sim({"sim", "--career", rung, "--runs", "3", "--driver", "perfect", "--json", "--data-dir", data.path(),
                   "--content-dir", SourceContentDir()});
  ASSERT_TRUE(sim.Wait());
  ASSERT_EQ(sim.status(), 0) << sim.Errors();
  EXPECT_EQ(sim.Errors().find("brings"), std::string::npos) << sim.Errors();
  EXPECT_NE(sim.Output().find("\"isLocalPlayerWinner\":true"), std::string::npos) << "the perfect bot wins one";
  const nlohmann::json after = nlohmann::json::parse(ReadText(data.path() + "/prefs.json"));
  EXPECT_EQ(nlohmann::json::parse(after["CareerManager"].get<std::string>()), career);
  EXPECT_EQ(nlohmann::json::parse(after["Wallet"].get<std::string>()), wallet);
}

// The city's balance as the content promises it: the good bot wins every rung within a few tries
// with what the game paid it, waits no more than a few minutes for energy in its first hour, and is
// through in a few hours; a beginner in a stock car cannot grind the top rungs down.
TEST(Balance, TheGoodBotBeatsTheCityInAFewHoursAndABeginnerCannotGrindItsTopInAStockCar) {
  GameProcess journey({"journey", "--json", "--content-dir", SourceContentDir()});
  ASSERT_TRUE(journey.Wait(std::chrono::seconds(120)));
  ASSERT_EQ(journey.status(), 0) << journey.Errors();
  const nlohmann::json j = nlohmann::json::parse(journey.Output());
  EXPECT_EQ(j["stoppedBecause"], "career-end");
  EXPECT_LT(j["hours"]["played"].get<double>(), 4.0);
  EXPECT_LE(j["longestWaitMinutes"]["firstHour"].get<double>(), 5.0);
  for (const nlohmann::json& rung : j["rungs"]) {
    SCOPED_TRACE(rung["opponent"].get<std::string>());
    EXPECT_TRUE(rung["beaten"]);
    EXPECT_LE(rung["attempts"].get<int>(), 6);
  }
  const nlohmann::json ladder = Ladder();
  // The last two rungs, in the car the good bot brings to them but without its levels.
  for (size_t rung = ladder.size() - 1; rung <= ladder.size(); ++rung) {
    SCOPED_TRACE(rung);
    GameProcess sim({"sim", "--career", std::to_string(rung), "--car", "Halcyon", "--driver", "beginner", "--runs",
                     "20", "--json", "--content-dir", SourceContentDir()});
    ASSERT_TRUE(sim.Wait());
    ASSERT_EQ(sim.status(), 0) << sim.Errors();
    EXPECT_EQ(sim.Output().find("\"isLocalPlayerWinner\":true"), std::string::npos) << sim.Output();
  }
}

}  // namespace
}  // namespace td::test
