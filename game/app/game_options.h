#pragma once
// How the game was asked to run (command line, or a test harness).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace td {

struct GameOptions {
  std::string dataDir;      // empty: $XDG_DATA_HOME/tarmacdash (or ~/.local/share/tarmacdash)
  std::string contentDir;   // empty: the content/ folder found next to the binary or the source tree
  bool headless = false;    // no window, no GL, no sound device
  int frames = -1;          // quit cleanly after this many frames (-1: run until the player quits)
  std::optional<uint64_t> seed;
  bool verbose = false;
  bool dev = false;          // development run: the race's win key and the debug console's key work
  bool openConsole = false;  // the debug console open from the first frame (implies dev)
  // False: no tutorial manager (development and tests): a new profile boots to the menus and every
  // tutorial part reads as done, as before the tutorial existed.
  bool tutorial = true;
  bool manualClock = false; // tests: time moves only when the harness steps it
  // False: no audio system at all, not even the silent mix (the race simulator: nobody listens, and
  // synthesising two engine notes would cost more than racing the cars).
  bool audio = true;
  // False: no slow motion at a close finish (the race simulator: nobody watches, and without it the
  // frames of one race after another keep the same step with the physics as they always had).
  bool slowMotion = true;
  // Keep the mixed output (stereo) instead of playing it: tests and the race audio render listen to
  // exactly what a player would hear.
  bool offlineAudio = false;
  // Headless, but the mix plays on the sound device: a run heard (or written to a file by the
  // device's driver, as OpenAL Soft's wave writer does) as a player's machine plays it.
  bool headlessSoundDevice = false;
  float fixedFrameTime = 1.0f / 60.0f;  // frame length with the manual clock
  // Window and screen
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshot;   // a PNG of the last frame (--frames N; the first frame when not given)
  bool showFps = false;     // the frame-time overlay in the window's corner (F3 toggles it in --dev)
  std::string glProfile = "auto";  // the renderer's profile: "auto", "full" or "software"
  bool gallery = false;     // start in the look-review scene instead of the start-up scene
  std::string hudPreview;   // the moment the race HUD's look-review scene shows (--hud-preview)
  std::string menuPreview;  // the popup the menus show for a look review (--menu-preview)
  bool drawUi = true;       // false: the 3D scene alone (reviewing its look)
  std::string firstScene;   // start in this registered scene instead (the showroom); empty: start-up
  std::string scenery;      // "day" or "night": the scenery the scenery preview shows (--scenery)
  std::string sceneryView = "start";  // the preview's camera: "start", "race" or "finish"
  // Scripted screenshots: "PATH@FRAME" taps and "KEY@FRAME" presses (see ScriptedInput).
  std::vector<std::string> taps;
  std::vector<std::string> keys;
};

// The data directory the options name, created if missing.
std::string ResolveDataDir(const GameOptions& options);
// The content directory: the option, $TD_CONTENT_DIR, next to the binary or above it (the build
// folder, or an installed prefix's share/tarmacdash), or the source tree's.
std::string ResolveContentDir(const GameOptions& options);

}  // namespace td
