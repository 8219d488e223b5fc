#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// Installed under a prefix and started from another folder, with no hint where it lives, the game
// must find its own content there (not the source tree it was built from), keep its saves under
// $XDG_DATA_HOME, and name its version; the desktop's files must be where a desktop looks for them,
// and pass the desktop's own validators.
TEST(InstalledGame, RunsFromAnotherFolderOnItsInstalledContent) {
  TempDir dir;
  const std::string prefix = dir.File("prefix");
  const CommandResult install = RunCommand("cmake --install " TD_BUILD_DIR " --prefix " + prefix);
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file : {"bin/tarmacdash", "share/tarmacdash/content/cars", "share/man/man6/tarmacdash.6.gz",
                           "share/applications/org.tarmacdash.TarmacDash.desktop",
                           "share/metainfo/org.tarmacdash.TarmacDash.metainfo.xml"})
    EXPECT_TRUE(fs::exists(fs::path(prefix) / file)) << file;
  const CommandResult desktop = RunCommand("desktop-file-validate " + prefix + "/share/applications/org.tarmacdash.TarmacDash.desktop");
  EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
  const CommandResult metainfo =
      RunCommand("appstreamcli validate --no-net " + prefix + "/share/metainfo/org.tarmacdash.TarmacDash.metainfo.xml");
  EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;

  fs::create_directories(dir.File("elsewhere"));
  const std::string env = "cd " + dir.File("elsewhere") + " && env -u TD_CONTENT_DIR -u DISPLAY -u WAYLAND_DISPLAY" +
                          " XDG_DATA_HOME=" + dir.File("xdg") + " " + prefix + "/bin/tarmacdash";
  const CommandResult run = RunCommand(env + " --headless --frames 5 --verbose");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("Content directory: " + prefix + "/share/tarmacdash/content\n"));
  EXPECT_THAT(run.output, testing::HasSubstr("Data directory: " + dir.File("xdg") + "/tarmacdash\n"));
  EXPECT_TRUE(fs::exists(dir.File("xdg") + "/tarmacdash/prefs.json"));
  EXPECT_TRUE(fs::is_empty(dir.File("elsewhere")));

  const CommandResult version = RunCommand(env + " --version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_THAT(version.output, testing::MatchesRegex("tarmacdash " TD_PROJECT_VERSION " \\(commit [0-9a-f]{12}(-modified)?\\)\n"));
}

// The icon the renderer drew at each size: as large as its folder says, a rounded tile (clear in the
// corners, opaque in the middle) rather than a blank or opaque square.
TEST(InstalledGame, IconIsDrawnAtEverySize) {
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const std::string path =
        std::string(TD_BUILD_DIR) + "/icons/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/tarmacdash.png";
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << path;
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
    const auto alpha = [&](int x, int y) { return pixels[(y * w + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(w - 1, h - 1), 0);
    EXPECT_EQ(alpha(w / 2, h / 8), 255);
    // The needle's hub is the lightest thing on the tile.
    const stbi_uc* hub = pixels + ((h * 56 / 100) * w + w / 2) * 4;
    EXPECT_GT(hub[0] + hub[1] + hub[2], 3 * 200);
    stbi_image_free(pixels);
  }
}

}  // namespace
}  // namespace td::test
