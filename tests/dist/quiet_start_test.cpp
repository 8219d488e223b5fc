#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A machine with neither a screen nor a sound card, the way a newcomer's terminal may be. ALSA is
// pointed at a card that does not exist (so any machine fails as one without a card does) and
// OpenAL Soft at ALSA alone. The libraries' own error lines must stay off the terminal: the game says
// what happened in one line each for the sound and the display, and --verbose still shows the raw
// lines (which proves the fixture provokes them).
TEST(QuietStart, NoSoundCardAndNoDisplayPrintOneLineEach) {
  TempDir dir;
  std::ofstream(dir.File("asound.conf")) << "pcm.!default { type hw card NoSuchCard }\n";
  const std::string start = "cd " + dir.path() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ALSOFT_LOGLEVEL"
                            " ALSA_CONFIG_PATH=" + dir.File("asound.conf") + " ALSOFT_DRIVERS=alsa " TD_GAME_BINARY
                            " --frames 3 --data-dir " + dir.File("data");

  const CommandResult quiet = RunCommand(start);
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_THAT(Lines(quiet.output),
              testing::ElementsAre(testing::StartsWith("[info] No sound device could be opened: the game runs silent. "
                                                       "To choose one, set ALSOFT_DRIVERS"),
                                   "[info] No display found: running without a window (as --headless)"));

  const CommandResult verbose = RunCommand(start + " --verbose");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_THAT(verbose.output, testing::HasSubstr("ALSA lib"));
  EXPECT_THAT(verbose.output, testing::HasSubstr("AL lib: (EE)"));
}

}  // namespace
}  // namespace td::test
