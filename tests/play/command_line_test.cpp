// The real binary's command line: every bad value is one line that names the option, and a
// non-zero exit; the options of the whole game are taken before or after any command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_process.h"

namespace td::test {
namespace {

// Counts newline characters, so "a\nb" gives 1 and text without a final newline loses its last
// line.
int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(CommandLine, EveryBadValueIsOneLineNamingTheOptionAndAUsageError) {
  struct Case {
    std::vector<std::string> args;
    // Searched for as a substring of the error output, so an entry may stop early: "--window:
    // expected WIDTHxHEIGHT" matches whatever follows it.
    const char* names;  // what the line must say
  };
  // The values fail in different ways: "800x600junk" starts well but has a tail, "300" is a number
  // outside the listed lengths, and "" is given but empty.
  const Case cases[] = {
      {{"--headless", "--frames", "-1"}, "--frames: expected a whole number of at least 1, got \"-1\""},
      {{"--window", "800x600junk"}, "--window: expected WIDTHxHEIGHT"},
      {{"--window", "-800x600"}, "--window: expected WIDTHxHEIGHT"},
      {{"--hud-preview", "bogus"}, "--hud-preview: expected one of loading,"},
      {{"sim", "--runs", "0"}, "--runs: expected a whole number of at least 1, got \"0\""},
      {{"sim", "--runs", "1e3"}, "--runs: expected a whole number of at least 1"},
      {{"sim", "--car", ""}, "--car: expected a car's name, got nothing"},
      {{"sim", "--length", "300"}, "--length: expected one of 250, 500, 1000"},
      {{"--data-dir", "", "sim"}, "--data-dir: expected a folder, got nothing"},
      {{"race", "--pause-at", "-3"}, "--pause-at: expected a number of at least 0"},
      {{"race", "--driver", "robot"}, "--driver: expected one of perfect, good, average, beginner"},
      {{"--scenery", "dusk"}, "--scenery: expected one of day, night"},
      {{"--no-such-option"}, "--no-such-option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    GameProcess game(c.args);
    // Status and output are read only after the process has ended; a failed wait leaves the whole
    // test, so later cases don't run.
    ASSERT_TRUE(game.Wait());
    EXPECT_EQ(game.status(), 2);
    EXPECT_NE(game.Errors().find(c.names), std::string::npos) << game.Errors();
    // Exactly one newline: a second line of output fails here, and so does a message that isn't
    // ended by one.
    EXPECT_EQ(Lines(game.Errors()), 1) << game.Errors();
  }
}

TEST(CommandLine, TheGamesOwnOptionsComeBeforeOrAfterAnyCommand) {
  // TD_SOURCE_DIR must be set, since a std::string can't be built from the null that getenv
  // returns otherwise.
  const std::string content = std::string(std::getenv("TD_SOURCE_DIR")) + "/content";
  // Declared outside the loop so that the folder outlives both sim runs that use it.
  TempDir data;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"car-info", "--car", "Pip", "--content-dir", content},
           {"--content-dir", content, "car-info", "--car", "Pip"},
           {"sim", "--list-cars", "--content-dir", content, "--data-dir", data.path(), "--seed", "3"},
           {"--content-dir", content, "--data-dir", data.path(), "sim", "--list-cars"},
       }) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    GameProcess game(args);
    ASSERT_TRUE(game.Wait());
    EXPECT_EQ(game.status(), 0) << game.Errors();
    // One check serves both commands: car-info is asked for Pip, and the list of cars has to
    // include it.
    EXPECT_NE(game.Output().find("Pip"), std::string::npos);
  }
}

}  // namespace
}  // namespace td::test
