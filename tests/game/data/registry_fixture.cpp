/*
 * Runs a registry of managers over a preference file in a temporary directory, one engine per run.
 * The wall time outlives the engine: Start seeds the manual clock with it, while StepFrames and
 * Quit copy the clock back. StepFrames and Quit use the engine without a check, so Start has to
 * come first.
 */
#include "tests/game/data/registry_fixture.h"

#include <chrono>

#include "game/shell/frame_update_host.h"

namespace td::test {

RegistryFixture::RegistryFixture() = default;

RegistryFixture::~RegistryFixture() {
  if (engine) Quit();
}

std::string RegistryFixture::StorePath() const { return temp.File("prefs.json"); }

Managers& RegistryFixture::Start(std::vector<std::shared_ptr<SOManagerBase>> managers) {
  // Starting again ends the current run first, so its state is saved before the store is read from
  // disk.
  if (engine) Quit();
  engine = std::make_unique<Engine>(std::make_unique<ManualClock>(wall));
  prefs = std::make_unique<PreferenceStore>(StorePath());
  PreferenceStore::SetCurrent(prefs.get());
  engine->scenes.CreateScene("Test");
  Managers* registry = nullptr;
  {
    BuildScope scope;
    GameObject* object = GameObject::Create("Managers");
    registry = object->AddComponent<Managers>();
    // The managers are handed over while the build scope is still open, so the registry has them
    // when it closes.
    registry->soManagers = std::move(managers);
    object->AddComponent<FrameUpdateHost>();
  }
  return *registry;
}

void RegistryFixture::StepFrames(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) {
    clock().Advance(frameSeconds);
    engine->Step();
  }
  wall = clock().Now();
}

void RegistryFixture::Quit() {
  wall = clock().Now();
  // The managers write into the store as the engine quits, so flushing comes after it. The current
  // pointer does not own the store and is cleared before the store is destroyed.
  engine->Quit();
  prefs->Save();
  engine.reset();
  PreferenceStore::SetCurrent(nullptr);
  prefs.reset();
}

void RegistryFixture::AdvanceOffline(double seconds) {
  // Meant for the time between runs: while one is going, the next StepFrames or Quit overwrites
  // wall with the clock's time.
  wall += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

std::string RegistryFixture::SavedText(const std::string& key) const {
  // Reads the file through a store of its own, so changes not yet flushed by the running store do
  // not show.
  return PreferenceStore(StorePath()).GetString(key, "");
}

void RegistryFixture::Store(const std::string& key, const std::string& text) {
  PreferenceStore onDisk(StorePath());
  onDisk.SetString(key, text);
  onDisk.Save();
}

}  // namespace td::test
