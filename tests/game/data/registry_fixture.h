#pragma once
// Runs a Managers registry of the test's own managers on the real preference store in a temporary
// data directory, with the manual clock: start a run, step frames, quit as the game does (saving and
// flushing), move the wall clock while the game is closed, start again on what was saved.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "game/data/managers.h"
#include "tests/support/temp_dir.h"

namespace td::test {

class RegistryFixture {
 public:
  RegistryFixture();
  ~RegistryFixture();

  // A new run: a fresh engine at the current wall time, the store read from disk, and a registry
  // (with a frame-update host) that initialises these managers.
  Managers& Start(std::vector<std::shared_ptr<SOManagerBase>> managers);
  void StepFrames(int frames, double frameSeconds = 1.0 / 60.0);
  // As the game quits: every component quits (the registry saves and deinitialises), then the
  // store is flushed and the engine goes away.
  void Quit();
  // Time passing while the game is closed.
  void AdvanceOffline(double seconds);

  PreferenceStore& store() { return *prefs; }
  ManualClock& clock() { return *engine->manualClock(); }
  WallTime Now() const { return wall; }
  // What a store opened afresh on the data directory holds under `key` (empty when nothing).
  std::string SavedText(const std::string& key) const;
  // Puts a record in the store on disk before the next Start.
  void Store(const std::string& key, const std::string& text);
  const std::string& dataDir() const { return temp.path(); }

 private:
  std::string StorePath() const;
  TempDir temp;
  WallTime wall = ManualClock::DefaultStart();
  std::unique_ptr<Engine> engine;
  std::unique_ptr<PreferenceStore> prefs;
};

}  // namespace td::test
