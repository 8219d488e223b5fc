/*
 * Keeps one RenderSettings per scene in a process-wide map keyed by the scene's address, made with
 * defaults on first request and erased when the scene unloads.
 */
#include "engine/render/render_settings.h"

#include <map>

#include "engine/core/engine.h"

namespace td {
namespace {

struct Store {
  Engine* engine = nullptr;
  Subscription unloaded;
  std::map<const Scene*, RenderSettings> byScene;
};

Store& TheStore() {
  static Store store;
  if (Engine::Exists() && store.engine != &Engine::Current()) {
    // A new engine (tests make many): forget the old one's scenes.
    store.byScene.clear();
    store.engine = &Engine::Current();
    // Without this, a later scene allocated at the same address would inherit the old one's
    // settings.
    store.unloaded = store.engine->scenes.sceneUnloaded.Subscribe(
        [](Scene& s) { TheStore().byScene.erase(&s); });
  }
  return store;
}

}  // namespace

RenderSettings& RenderSettings::Of(const Scene& scene) { return TheStore().byScene[&scene]; }

RenderSettings& RenderSettings::Active() {
  static RenderSettings fallback;
  if (Engine::Exists())
    if (Scene* s = Engine::Current().scenes.GetActiveScene()) return Of(*s);
  return fallback;
}

}  // namespace td
