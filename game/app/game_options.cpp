/*
 * Turns the run's options and the environment into the two folders the game works from. Both
 * resolvers take the first source that answers, with an explicit option ahead of all others. The
 * data directory is created on the way, while a content directory named by option or environment
 * is returned unchecked.
 */
#include "game/app/game_options.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace td {

std::string ResolveDataDir(const GameOptions& options) {
  fs::path dir;
  if (!options.dataDir.empty()) {
    dir = options.dataDir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = fs::path(xdg) / "tarmacdash";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = fs::path(home) / ".local" / "share" / "tarmacdash";
  } else {
    dir = fs::current_path() / "tarmacdash-data";
  }
  // The error code keeps a failure from throwing: it is logged and the path is returned all the
  // same.
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("Cannot create the data directory " + dir.string() + ": " + ec.message());
  return dir.string();
}

std::string ResolveContentDir(const GameOptions& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (const char* env = std::getenv("TD_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /a/build/bin/game this tries /a/build/bin, /a/build and /a, but not the root.
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
      if (fs::is_directory(p / "content")) return (p / "content").string();
      // Installed: PREFIX/bin/tarmacdash reads PREFIX/share/tarmacdash/content.
      if (fs::is_directory(p / "share/tarmacdash/content")) return (p / "share/tarmacdash/content").string();
    }
  }
#ifdef TD_SOURCE_CONTENT_DIR
  return TD_SOURCE_CONTENT_DIR;
#else
  return "content";
#endif
}

}  // namespace td
