// Analytics as the running game writes them: a whole quick race's events in the file, the first open
// and the app opens (at boot and on every return from the background) with their ten-minute
// spacing, and batches uploaded to a configured endpoint.
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "game/app/version.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/game_harness.h"
#include "tests/support/local_http_server.h"
#include "tests/support/race_harness.h"
#include "tests/support/step_until_real.h"

namespace td::test {
namespace {

// Harnesses started with the same directory share its files, so a second one acts as the next
// launch of the same installation.
GameOptions InDir(const TempDir& dir) {
  GameOptions options;
  options.dataDir = dir.path();
  return options;
}

TEST(Analytics, AWholeQuickRaceIsInTheFileWithItsResultRecord) {
  TempDir dir;
  // Copied out of the harness, which is destroyed at the end of the block below; the file is read
  // only after that game has ended.
  std::vector<RaceHarness::LoggedResult> logged;
  {
    RaceHarness race({}, {}, InDir(dir));
    race.SeatBot("perfect");
    ASSERT_TRUE(race.ToMenus());
    logged = race.logged;
  }
  ASSERT_EQ(logged.size(), 1u);
  const auto results = EventsNamed(dir.path(), "ISM-quickrace");
  ASSERT_EQ(results.size(), 1u);
  const auto& event = results[0];
  EXPECT_EQ(event["service"], "ads");
  const RaceHarness::LoggedResult& result = logged.front();
  // The event is compared with what the harness itself logged for this race, so the test does not
  // depend on how the race came out.
  EXPECT_EQ(event["value"], result.result);
  const auto& record = event["params"];
  // These fields need only be present; after the loop the lose reason and the opponent are
  // compared with the logged record, and the car score must be positive.
  for (const char* field : {"loseReason", "opponentName", "carName", "carScore", "time", "reactionTime", "perfectShifts",
                            "nitroBonus", "shiftsTime"})
    EXPECT_TRUE(record.contains(field)) << field;
  EXPECT_EQ(record["loseReason"], result.record.loseReason);
  EXPECT_EQ(record["opponentName"], result.record.opponentName);
  EXPECT_GT(record["carScore"].get<int>(), 0);
}

// The first game reports three opens and the second one more, all into one file. The first open
// must appear once although both games boot, which shows that it is remembered in the data
// directory.
TEST(Analytics, TheFirstOpenIsReportedOnceAndAppOpensTenMinutesApart) {
  TempDir dir;
  {
    GameHarness game(InDir(dir));
    game.StepFrames(3);
    EXPECT_EQ(PreferenceStore::Current().GetString("originalVersion"), kGameVersion);
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    const std::string organic = R"({"af_status":"Organic"})";
    // Only the wall clock moves here, with no frame stepped. Five minutes after the boot's open
    // this success is dropped.
    game.clock().AdvanceWall(5 * 60);
    analytics.onConversionDataSuccess(organic);
    // Now 5 + 6 = 11 minutes have passed since the boot's open. The dropped call must not have
    // restarted the wait, or six minutes would still be too soon.
    game.clock().AdvanceWall(6 * 60);
    analytics.onConversionDataSuccess(organic);
    // No time passes before the failure, yet it is expected in the file with the value "1": the
    // ten-minute spacing does not hold it back.
    analytics.onConversionDataFail("offline");
  }
  {
    GameHarness again(InDir(dir));
    again.StepFrames(3);
  }
  const auto firstOpens = EventsNamed(dir.path(), "ISM-first-open");
  ASSERT_EQ(firstOpens.size(), 1u) << "only the first launch of the installation";
  EXPECT_EQ(firstOpens[0]["value"], "organic");
  EXPECT_EQ(firstOpens[0]["params"], (nlohmann::json{{"source", "organic"}, {"campaign", "none"}}));
  std::vector<std::string> opens;
  // Reading each value into a string also requires it to be one: the failure's "1" is text, and a
  // JSON number would throw here.
  for (auto& e : EventsNamed(dir.path(), "IS-app-open")) opens.push_back(e["value"]);
  // Boot, +5 min (too soon), +11 min, the failure, the second boot.
  EXPECT_EQ(opens, (std::vector<std::string>{"organic", "organic", "1", "organic"}));
}

TEST(Analytics, EveryReturnFromTheBackgroundIsAnAppOpenAtMostOnceInTenMinutes) {
  TempDir dir;
  GameHarness game(InDir(dir));
  game.StepFrames(3);
  // Returns the total number of opens in the file so far, not the new ones, so an unchanged total
  // means that the return was not reported. The minutes add up from call to call.
  const auto backAfter = [&](int minutes) {
    game.clock().AdvanceWall(minutes * 60);
    game.Pause(true);
    game.Pause(false);
    game.StepFrames(2);
    return EventsNamed(dir.path(), "IS-app-open").size();
  };
  // With no time passed, the return right after boot adds nothing.
  EXPECT_EQ(backAfter(0), 1u) << "the boot's own";
  EXPECT_EQ(backAfter(5), 1u) << "five minutes after the last one";
  // The wait runs from the last reported open: 0 + 5 + 6 = 11 minutes after boot. The two refused
  // returns did not restart it.
  EXPECT_EQ(backAfter(6), 2u) << "eleven minutes after it";
  EXPECT_EQ(EventsNamed(dir.path(), "IS-app-open").back()["value"], "organic");
  EXPECT_EQ(EventsNamed(dir.path(), "ISM-first-open").size(), 1u) << "a return is no first open";
}

// Two campaign replies follow the organic boot. The first is marked as a first launch and gives an
// "install-" open; the second carries a retargeting type and gives a "retargeting-" one.
TEST(Analytics, AnInstallFromACampaignNamesItsSourceAndCampaign) {
  TempDir dir;
  GameHarness game(InDir(dir));
  game.StepFrames(3);
  AnalyticsManager& analytics = *AnalyticsManager::Instance();
  // Moves past the ten-minute spacing, or the boot's open would suppress the one expected from
  // this reply. The same step comes before the second reply.
  game.clock().AdvanceWall(11 * 60);
  analytics.onConversionDataSuccess(
      R"({"af_status":"Non-organic","media_source":"video_ads","campaign":"spring","is_first_launch":true})");
  game.clock().AdvanceWall(11 * 60);
  // This reply has no first-launch mark and no media source, and it must add no further first
  // open: the count below stays at two.
  analytics.onConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"autumn","retargeting_conversion_type":"re-engagement"})");
  const auto firstOpens = EventsNamed(dir.path(), "ISM-first-open");
  ASSERT_EQ(firstOpens.size(), 2u);  // the desktop's own organic one at boot, then this one
  EXPECT_EQ(firstOpens[1]["value"], "video_ads");
  EXPECT_EQ(firstOpens[1]["params"]["campaign"], "spring");
  const auto opens = EventsNamed(dir.path(), "IS-app-open");
  ASSERT_EQ(opens.size(), 3u);
  EXPECT_EQ(opens[1]["value"], "install-spring");
  EXPECT_EQ(opens[2]["value"], "retargeting-autumn");
}

// Each custom event is written twice: under its name with "IS-" in front and the value in "value",
// and under the bare name for the attribution service with the value in the "af_value" parameter.
TEST(Analytics, CustomEventsGoToBothServicesAndBatchesReachTheEndpoint) {
  TempDir dir;
  LocalHttpServer server;
  server.SetReply({200, "{}"});
  // The settings are written before the harness is built, so the endpoint is there from the game's
  // boot on.
  WriteServiceSettings(dir.path(), {{"analyticsUrl", server.Url("/events")}});
  GameHarness game(InDir(dir));
  game.StepFrames(2);
  AnalyticsManager::Instance()->LogCustomEvent("navigation", "main-menu");
  AnalyticsManager::Instance()->LogCustomEvent("lvl-up", 2);
  const auto ads = EventsNamed(dir.path(), "IS-lvl-up");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0]["value"], 2);
  const auto attribution = EventsNamed(dir.path(), "navigation");
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0]["service"], "attribution");
  EXPECT_EQ(attribution[0]["params"]["af_value"], "main-menu");

  EXPECT_TRUE(server.Posted().empty()) << "a batch waits for its size or its interval";
  // Game time passes the batch interval first; the upload then needs real time to reach the
  // server, so the next line steps until a post has arrived.
  game.StepSeconds(10.5);
  ASSERT_TRUE(StepUntilReal(game, [&] { return !server.Posted().empty(); }));
  const auto batch = nlohmann::json::parse(server.Posted().front());
  ASSERT_TRUE(batch.is_array());
  std::vector<std::string> names;
  for (auto& e : batch) names.push_back(e["name"]);
  // Names are searched for rather than compared by position, since the batch may also hold the
  // boot's own events. One name of each form is enough to show that both kinds are uploaded.
  EXPECT_NE(std::find(names.begin(), names.end(), "IS-navigation"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "lvl-up"), names.end());
}

}  // namespace
}  // namespace td::test
