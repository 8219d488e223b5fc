// tarmacdash: the game's entry point and its command-line options.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/app/game_app.h"
#include "game/app/version.h"

int main(int argc, char** argv) {
  td::GameOptions options;
  CLI::App cli{"Tarmac Dash: a drag-racing game"};
  cli.set_version_flag("--version", std::string("tarmacdash ") + td::kGameVersion);
  cli.add_option("--data-dir", options.dataDir, "Where saves live (default $XDG_DATA_HOME/tarmacdash)");
  cli.add_option("--content-dir", options.contentDir, "Where the game's content folder is");
  cli.add_flag("--headless", options.headless, "No window, no GPU, no sound device");
  cli.add_option("--frames", options.frames, "Quit cleanly (saving as on quit) after N frames");
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_flag("--verbose", options.verbose, "Print info lines too (default: warnings and errors)");
  CLI11_PARSE(cli, argc, argv);

  td::GameApp app(options);
  if (!app.Boot()) return 1;
  return app.Run();
}
