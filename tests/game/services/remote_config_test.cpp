// The remote parameters as the running game fetches them from a local server: success and the
// cache, retries after errors, a slow server, malformed and oversized documents, the refetch on
// return from the background, and nothing configured.
#include "game/services/remote_config_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/race/game_manager.h"
#include "game/race/car_controller.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/game_harness.h"
#include "tests/support/local_http_server.h"
#include "tests/support/race_harness.h"
#include "tests/support/step_until_real.h"

namespace td::test {
namespace {

// 1.5 differs from the default of 1.0, so waiting for it tells a fetched document from an
// untouched parameter. It is exact in binary, which makes the == comparisons below sound.
constexpr const char* kDocument = R"({"response":{"globalOpponentsAcceleration":1.5}})";

GameOptions InDir(const TempDir& dir) {
  GameOptions options;
  options.dataDir = dir.path();
  return options;
}

// Throws instead of returning a null reference, so a missing manager fails the test with a
// message. An ASSERT cannot be used in a function that returns a value.
RemoteConfigManager& Remote() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (!remote) throw std::runtime_error("no remote config manager");
  return *remote;
}

// Runs a whole game of its own up to the grid and reads the opponent's factor there. The game ends
// on return, so the next one can start on the same directory.
float OpponentAcceleration(const TempDir& dir) {
  RaceHarness race({}, {}, InDir(dir));
  EXPECT_TRUE(race.ToGrid());
  return race.race().opponentController->carInfo.AccelerationFactor;
}

TEST(RemoteConfig, AServedValueIsCachedAndScalesEveryOpponentsAcceleration) {
  TempDir plain;
  // Measured without any settings as the baseline, so the test needs no fixed figure for the
  // opponent: the cached run must give exactly 1.5 times this one.
  const float unscaled = OpponentAcceleration(plain);

  TempDir dir;
  LocalHttpServer server;
  server.SetReply({200, kDocument});
  WriteServiceSettings(dir.path(), {{"remoteConfigUrl", server.Url()}});
  {
    GameHarness game(InDir(dir));
    ASSERT_TRUE(StepUntilReal(game, [] { return Remote().parameters.globalOpponentsAcceleration == 1.5f; }));
    EXPECT_EQ(server.Requests(), 1);
  }
  // Offline now: the cached document drives the next race.
  WriteServiceSettings(dir.path(), nlohmann::json::object());
  EXPECT_FLOAT_EQ(OpponentAcceleration(dir), unscaled * 1.5f);
}

// Three requests in all: the first two get a 500, the third the document. The retry wait is
// bracketed from both sides: none after 4.5 s, one after 4.5 + 0.6 = 5.1 s.
TEST(RemoteConfig, FailedFetchesAreRetriedEveryFiveSecondsAndCountedOnSuccess) {
  TempDir dir;
  LocalHttpServer server;
  server.SetReply({500, "down"});
  WriteServiceSettings(dir.path(), {{"remoteConfigUrl", server.Url()}});
  LogCapture log;
  // Keeps the expected warnings out of the test's output; the capture above still counts them.
  Log::SetQuiet(true);
  GameHarness game(InDir(dir));
  // The server counts a request before the game has dealt with its reply, so the test also waits
  // for the refresh flag to drop. Only then is the failure handled and the retry wait measured
  // from the right moment.
  ASSERT_TRUE(StepUntilReal(game, [&] { return server.Requests() == 1 && !Remote().refreshingConfig; }));
  game.StepSeconds(4.5);
  EXPECT_EQ(server.Requests(), 1) << "no retry before 5 s";
  game.StepSeconds(0.6);
  ASSERT_TRUE(StepUntilReal(game, [&] { return server.Requests() == 2 && !Remote().refreshingConfig; }));
  // Changed while no request is under way, so the third try is the first to get the good document.
  server.SetReply({200, kDocument});
  game.StepSeconds(5.1);
  ASSERT_TRUE(StepUntilReal(game, [] { return Remote().parameters.globalOpponentsAcceleration == 1.5f; }));
  Log::SetQuiet(false);

  EXPECT_EQ(log.Count(LogLevel::Warning, "Remote parameters: fetch failed"), 1) << "one warning, not one per retry";
  const auto reports = EventsNamed(dir.path(), "IS-get-config-failed");
  ASSERT_EQ(reports.size(), 1u);
  // The report is written once, after the success, and its value matches the three requests made.
  EXPECT_EQ(reports[0]["value"], "3");
}

TEST(RemoteConfig, ASlowServerTimesOutWithoutHoldingAFrame) {
  TempDir dir;
  LocalHttpServer server;
  // The reply is delayed by 1500 against a request timeout of 200 ms, so the fetch gives up long
  // before the document comes.
  server.SetReply({200, kDocument, 1500});
  WriteServiceSettings(dir.path(), {{"remoteConfigUrl", server.Url()}, {"requestTimeoutMs", 200}});
  LogCapture log;
  Log::SetQuiet(true);
  GameHarness game(InDir(dir));
  game.StepFrames(2);
  // Had the fetch run on the main thread, these frames would have waited for its end.
  EXPECT_TRUE(Remote().refreshingConfig);
  ASSERT_TRUE(StepUntilReal(game, [] { return !Remote().refreshingConfig; }));
  Log::SetQuiet(false);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Remote parameters: fetch failed"), 1);
  // The delayed document says 1.5; the default must stand because a reply that timed out is not
  // applied.
  EXPECT_FLOAT_EQ(Remote().parameters.globalOpponentsAcceleration, 1.0f);
}

TEST(RemoteConfig, MalformedOrOversizedDocumentsLeaveTheParametersSane) {
  struct Case {
    std::string body;
    float expected;
    // Part of the one warning this body must cause; it also names the case in a failure's trace.
    const char* warning;
  };
  // The first, second and fourth bodies leave the default, and -40 is raised to the lower limit.
  // The last is 10 MiB of spaces before a valid document: the spaces alone would be legal JSON, so
  // only the size check keeps its 1.5 out.
  const Case cases[] = {
      {"<html>not json</html>", 1.0f, "not a JSON object"},
      {R"({"response":{"globalOpponentsAcceleration":"x"}})", 1.0f, "not a number"},
      {R"({"response":{"globalOpponentsAcceleration":-40}})", kMinOpponentsAcceleration, "clamped"},
      {R"({"noResponse":{}})", 1.0f, "no \"response\""},
      {std::string(10 * 1024 * 1024, ' ') + kDocument, 1.0f, "reply too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // A fresh directory and server for each case, so that no cached document or request count
    // carries over from the one before.
    TempDir dir;
    LocalHttpServer server;
    server.SetReply({200, c.body});
    WriteServiceSettings(dir.path(), {{"remoteConfigUrl", server.Url()}});
    LogCapture log;
    Log::SetQuiet(true);
    GameHarness game(InDir(dir));
    ASSERT_TRUE(StepUntilReal(game, [&] { return server.Requests() >= 1 && !Remote().refreshingConfig; }));
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
    EXPECT_FLOAT_EQ(Remote().parameters.globalOpponentsAcceleration, c.expected);
  }
}

TEST(RemoteConfig, ReturningFromTheBackgroundRefetchesOnlyAfterTheFirstMinute) {
  TempDir dir;
  LocalHttpServer server;
  server.SetReply({200, kDocument});
  WriteServiceSettings(dir.path(), {{"remoteConfigUrl", server.Url()}});
  GameHarness game(InDir(dir));
  ASSERT_TRUE(StepUntilReal(game, [&] { return server.Requests() == 1 && !Remote().refreshingConfig; }));
  game.Pause(true);
  game.Pause(false);
  // Gives a refetch that should not happen a few frames in which to show up.
  game.StepFrames(5);
  EXPECT_EQ(server.Requests(), 1);
  // Carries the game past the first minute, so the same pause and return now has to send a second
  // request.
  game.StepSeconds(61);
  game.Pause(true);
  game.Pause(false);
  EXPECT_TRUE(StepUntilReal(game, [&] { return server.Requests() == 2; }));
}

TEST(RemoteConfig, WithNothingConfiguredTheGamePlaysOfflineAndSaysSoOnce) {
  TempDir dir;
  LogCapture log;
  GameHarness game(InDir(dir));
  // Long enough for two of the five-second retry waits, so a game that tried to fetch without an
  // address would show a try or a second message.
  game.StepSeconds(12);
  EXPECT_EQ(log.Count(LogLevel::Info, "Remote parameters: none configured"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(Remote().refreshingConfig);
  EXPECT_EQ(Remote().configRefreshTries, 0);
}

}  // namespace
}  // namespace td::test
