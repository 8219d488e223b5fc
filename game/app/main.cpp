// tarmacdash: the game's entry point and its command-line options.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/crash_report.h"
#include "engine/platform/quit_signals.h"
#include "game/app/game_app.h"
#include "game/app/option_checks.h"
#include "game/menus/menu_preview.h"
#include "game/app/version.h"
#include "game/app/commands/car_info_report.h"
#include "game/race/hud/hud_preview.h"
#include "game/app/commands/race_commands.h"

// The options are bound to variables that parsing fills in, and the run then takes the first path
// that applies: a race command, car-info, or the game itself. A usage error gives status 2 and a
// failed boot gives 1.
int main(int argc, char** argv) {
  namespace checks = td::option_checks;
  // Before anything starts SDL, which keeps handlers it finds in place.
  td::QuitSignals::Install();
  // CLI11 keeps references to these fields and writes them during the parse, so this object has to
  // outlive the parser's use of it.
  td::GameOptions options;
  CLI::App cli{"Tarmac Dash: a drag-racing game"};
  // One line per mistake, naming the option and what it expected.
  cli.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string("tarmacdash: ") + e.what() + " (see --help)\n";
  });
  // The same text answers --version and labels the crash reporter.
  const std::string buildName = std::string("tarmacdash ") + td::kGameVersion + " (commit " + td::kGameCommit + ")";
  cli.set_version_flag("--version", buildName);
  cli.add_option("--data-dir", options.dataDir, "Where saves live (default $XDG_DATA_HOME/tarmacdash)")
      ->check(checks::NotEmpty("a folder"));
  cli.add_option("--content-dir", options.contentDir, "Where the game's content folder is")
      ->check(checks::NotEmpty("a folder"));
  cli.add_flag("--headless", options.headless, "No window, no GPU, no sound device");
  // The check sees only a value that was typed. Leaving the option out keeps the default of -1,
  // which runs until the player quits, while typing 0 is refused.
  cli.add_option("--frames", options.frames, "Quit cleanly (saving as on quit) after N frames")
      ->check(checks::WholeNumberFrom(1));
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_flag("--fixed-clock", options.manualClock,
               "Every frame is 1/60 s of game time whatever the wall clock says, so scripted taps and keys land "
               "at the same moment on any machine");
  cli.add_flag("--verbose", options.verbose, "Print info lines too (default: warnings and errors)");
  cli.add_flag("--dev", options.dev, "Development run: W wins the race at once, ` or F1 opens the debug console, F3 the frame times");
  cli.add_flag("--console", options.openConsole, "Development run with the debug console open");
  // The field defaults to true, so a plain flag, which stores true when given, could not switch it
  // off; the callback does.
  cli.add_flag("--no-tutorial", [&options](std::int64_t) { options.tutorial = false; },
               "Development run without the tutorial: a new profile boots to the menus");
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // One value fills two fields, which a plain bound option cannot do, hence the callback.
  // ValidationError is a kind of ParseError, so a bad size ends in the catch below like any other
  // mistake.
  cli.add_option_function<std::string>(
         "--window",
         [&options](const std::string& size) {
           if (!checks::ParseWindowSize(size, options.windowWidth, options.windowHeight))
             throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT from 64 to 16384, such as 1920x1080, got \"" +
                                                        size + "\"");
         },
         "Window size in pixels, WIDTHxHEIGHT (default 1280x720)");
  cli.add_option("--screenshot", options.screenshot, "Save the last frame (see --frames) as a PNG and quit")
      ->check(checks::NotEmpty("a file name"));
  cli.add_flag("--show-fps", options.showFps,
               "Show the frame time's p50 and p99 over the last 5 s and the renderer's profile in a corner");
  cli.add_option("--gl-profile", options.glProfile,
                 "How the renderer spends its pixels: auto (software on software GL), full or software")
      ->check(checks::OneOf("auto, full, software"));
  cli.add_option("--tap", options.taps, "Tap a UI node at a frame, PATH@FRAME (scripted screenshots; repeatable)");
  cli.add_option("--key", options.keys, "Press a key for a frame (KEY@FRAME) or hold it (KEY@FROM-TO): up, down, left, right, enter, escape, w, a, d");
  cli.add_flag("--gallery", options.gallery, "Show the look-review gallery scene");
  cli.add_option("--scenery", options.scenery, "Show a race scenery through the race camera: day or night")
      ->check(checks::OneOf("day, night"));
  cli.add_option("--scenery-view", options.sceneryView, "Where --scenery looks from: start, race or finish")
      ->check(checks::OneOf("start, race, finish"));
  // The leading "!" is CLI11's mark for a negated flag: giving --no-ui stores false in drawUi,
  // which is otherwise true.
  cli.add_flag("!--no-ui", options.drawUi, "Draw the 3D scene without the UI over it");
  cli.add_option("--menu-preview", options.menuPreview,
                 std::string("Show the menus with one of their rarer popups up (") + td::kMenuPreviewMoments + ")");
  // The same list serves the help text and the check, so it must stay in the "a, b, c" form that
  // OneOf splits.
  cli.add_option("--hud-preview", options.hudPreview,
                 std::string("Show the race HUD frozen in one moment (") + td::kHudPreviewMoments + ")")
      ->check(checks::OneOf(td::kHudPreviewMoments));
  // These belong to car-info alone and so stay out of GameOptions. They are read only after the
  // parse.
  std::string infoCar, infoLevels;
  bool infoAll = false;
  // The parser owns the subcommand; the pointer is kept to ask after the parse whether the command
  // was given.
  CLI::App* carInfo = cli.add_subcommand("car-info", "Print a car's stats, score and race performance as JSON");
  // The options of the whole game come before or after any command.
  carInfo->fallthrough();
  carInfo->add_option("--car", infoCar, "The car's name")->check(checks::NotEmpty("a car's name"));
  carInfo->add_option("--levels", infoLevels, "Upgrade levels, PART=LEVEL,... (default all 0)");
  carInfo->add_flag("--all", infoAll, "Every car of the catalogue at level 0, one JSON line each");
  CLI::App* showroom = cli.add_subcommand("showroom", "Every car of the catalogue, painted, side by side");
  showroom->fallthrough();
  // Bound to the same field as the global option, so the picture's name may stand before or after
  // the word showroom.
  showroom->add_option("--screenshot", options.screenshot, "Save the frame as a PNG and quit")
      ->check(checks::NotEmpty("a file name"));
  showroom->add_option("--frames", options.frames, "Frames to run before the screenshot or quitting")
      ->check(checks::WholeNumberFrom(1));
  CLI::App* carPictures =
      cli.add_subcommand("car-pictures", "A sheet of car thumbnails: every car in two paints, as the menus get them");
  carPictures->fallthrough();
  carPictures->add_option("--screenshot", options.screenshot, "Save the frame as a PNG and quit")
      ->check(checks::NotEmpty("a file name"));
  carPictures->add_option("--frames", options.frames, "Frames to run before the screenshot or quitting")
      ->check(checks::WholeNumberFrom(1));
  // Made before the parse because it is handed the parser and the options; Chosen() has a meaning
  // only once the parse is done.
  td::RaceCommands raceCommands(cli, options);
  try {
    // CLI11 throws for --help and --version as well as for mistakes. Its various error codes are
    // folded into the single status 2.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here too, with status 0; a mistake is a usage error.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // This waits for the parse because it needs --data-dir. ResolveDataDir also creates the folder,
  // so --help and --version, which end earlier, leave none behind.
  td::InstallCrashReporter(td::ResolveDataDir(options), buildName);
  // Race commands return here, before a first scene is picked or a GameApp is made in this
  // function.
  if (raceCommands.Chosen()) return raceCommands.Run();
  // The last assignment wins, so the order of these tests is a ranking: "showroom --scenery night"
  // starts in SceneryPreview, and --hud-preview further down overrides them all.
  if (showroom->parsed()) options.firstScene = "Showroom";
  if (carPictures->parsed()) options.firstScene = "CarPictures";
  if (!options.scenery.empty()) options.firstScene = "SceneryPreview";
  if (carInfo->parsed()) {
    // An empty name can only mean that --car was left out, since NotEmpty refuses an empty value.
    // The option is not marked as required because --all stands in for it.
    if (!infoAll && infoCar.empty()) {
      std::fprintf(stderr, "tarmacdash: car-info: give --car NAME or --all\n");
      return 2;
    }
    // The levels go on as typed, still unparsed. Only the content directory is needed, so this
    // path makes no GameApp.
    return td::RunCarInfo(td::ResolveContentDir(options), infoCar, infoLevels, infoAll);
  }

  if (!options.hudPreview.empty()) {
    options.firstScene = "HudPreview";
    // The preview's moments are timed in frames of the game, whatever the machine's speed.
    options.manualClock = true;
  }
  // GameApp takes the options by value, so every adjustment has to be made before this line.
  td::GameApp app(options);
  if (!app.Boot()) return 1;
  return app.Run();
}
