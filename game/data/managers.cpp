#include "game/data/managers.h"

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"

namespace td {
namespace {
Ref<Managers> instance;
}  // namespace

Managers* Managers::Instance() {
  Managers* live = instance.get();
  return live && !live->destroyed() ? live : nullptr;
}

void Managers::Awake() {
  if (Instance()) {
    // Reloading the start-up scene (the tutorial reset does) brings a registry of its own; the
    // surviving one keeps the managers, which must not be initialised again.
    Log::Warning("Double Managers instance! If this happens after tutorial reset, then it is ok");
    instance = FindObjectOfType<Managers>();
    if (Instance()) return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  for (auto& manager : soManagers) manager->Initialize();
}

// A registry that stood down shares the managers of the live one: it must not save or deinitialise
// them a second time.
bool Managers::IsLiveInstance() const { return Instance() == this; }

void Managers::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && IsLiveInstance()) SaveAndFlush();
}

void Managers::OnApplicationPause(bool paused) {
  if (paused && IsLiveInstance()) SaveAndFlush();
}

void Managers::OnApplicationQuit() {
  if (!IsLiveInstance()) return;
  // The game app flushes the store once everything has quit.
  for (auto& manager : soManagers) {
    manager->SaveData();
    manager->Deinitialize();
  }
}

void Managers::SaveAndFlush() {
  for (auto& manager : soManagers) manager->SaveData();
  // A save that cannot be written is logged by the store, which keeps the records for the next one.
  PreferenceStore::Current().Save();
}

}  // namespace td
