/*
 * Keeps the table of scene builders and the list of live scenes, and turns load and unload
 * requests into changes to that list. LoadScene, LoadSceneAsync and UnloadSceneAsync only queue
 * their work, which ProcessPendingLoads carries out later; UnloadScene, LoadSceneImmediate and
 * CreateScene act at once. The manager owns the scenes and hands out raw pointers, which dangle
 * once Unload has erased the scene.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace td {

GameObject* Scene::Find(std::string_view path) const {
  // For "Panel/Buttons/Play" the root must be named "Panel", and "Buttons/Play" is looked up below
  // it. Roots may share a name, so a miss under one moves on to the next.
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (auto& r : roots) {
    if (r->name != first || r->destroyed()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void SceneManager::Register(std::string name, int buildIndex, Builder build) {
  // Registering a name again replaces its entry, so names stay unique in the table.
  for (auto& e : registry)
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.build = std::move(build);
      return;
    }
  registry.push_back({std::move(name), buildIndex, std::move(build)});
}

bool SceneManager::IsRegistered(const std::string& name) const { return FindEntry(name) != nullptr; }

std::string SceneManager::NameOf(int buildIndex) const {
  for (auto& e : registry)
    if (e.buildIndex == buildIndex) return e.name;
  return {};
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
  for (auto& e : registry)
    if (e.name == name) return &e;
  return nullptr;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  pending.push_back({name, mode, nullptr});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  const std::string name = NameOf(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  pending.push_back({name, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return LoadSceneAsync(NameOf(buildIndex), mode);
}

void SceneManager::UnloadScene(const std::string& name) {
  if (Scene* s = GetSceneByName(name)) Unload(s);
}

void SceneManager::UnloadSceneAsync(const std::string& name) {
  // The mode only fills the field; the unload branch does not read it.
  Pending p{name, LoadSceneMode::Additive, nullptr};
  p.unload = true;
  pending.push_back(std::move(p));
}

Scene* SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
  const Entry* entry = FindEntry(name);
  if (!entry) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Collected first because Unload erases from the list this loop walks.
    std::vector<Scene*> old;
    for (auto& s : scenes)
      if (s.get() != persistent) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  scenes.push_back(std::make_unique<Scene>(entry->name, entry->buildIndex));
  Scene* scene = scenes.back().get();
  // Saved and restored so that a load made from inside a builder hands back to the outer scene.
  Scene* previous = building;
  building = scene;
  {
    // The scope closes while building still points to this scene, so objects created in the Awake
    // calls it releases land here too.
    BuildScope scope;
    entry->build(*scene);
  }
  building = previous;
  scene->loaded = true;
  if (mode == LoadSceneMode::Single || !active) active = scene;
  sceneLoaded.Invoke(*scene, mode);
  return scene;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  scenes.push_back(std::make_unique<Scene>(name, -1));
  Scene* scene = scenes.back().get();
  scene->loaded = true;
  if (!active) active = scene;
  return scene;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes)
    if (s->name == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes) out.push_back(s.get());
  return out;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
  if (!persistent) {
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistent = scenes.back().get();
    persistent->loaded = true;
  }
  return persistent;
}

void SceneManager::Unload(Scene* scene) {
  // The copy keeps the roots alive and the loop valid even if releasing one changes the scene's
  // own list.
  auto roots = scene->roots;
  for (auto& r : roots) Engine::Current().ReleaseNow(r.get());
  scene->roots.clear();
  scene->loaded = false;
  // Listeners run before the erase below, so their reference is still valid, but the scene has no
  // roots left.
  sceneUnloaded.Invoke(*scene);
  if (active == scene) active = nullptr;
  if (persistent == scene) persistent = nullptr;
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; }),
               scenes.end());
  // Falls back to the earliest remaining scene in the list; the persistent one is never chosen
  // here.
  if (!active)
    for (auto& s : scenes)
      if (s.get() != persistent) {
        active = s.get();
        break;
      }
}

void SceneManager::ProcessPendingLoads() {
  if (pending.empty()) return;
  // Taking the queue out first means that requests made by builders or callbacks during this pass,
  // and the async loads put back below, wait for the next call.
  auto work = std::move(pending);
  pending.clear();
  for (auto& p : work) {
    if (p.unload) {
      UnloadScene(p.name);
    } else if (p.op) {
      // An async load takes at least two passes: the first sets progress to 0.9 and requeues it,
      // and a later one loads it once allowSceneActivation is true.
      if (p.framesWaited == 0 || !p.op->allowSceneActivation) {
        p.op->progress = 0.9f;
        ++p.framesWaited;
        pending.push_back(p);
        continue;
      }
      LoadSceneImmediate(p.name, p.mode);
      p.op->progress = 1;
      p.op->isDone = true;
      if (p.op->completed) p.op->completed();
    } else {
      LoadSceneImmediate(p.name, p.mode);
    }
  }
}

void SceneManager::UnloadAll() {
  // Drops queued requests first, so they are not carried out after the scenes are gone.
  pending.clear();
  while (!scenes.empty()) Unload(scenes.back().get());
  active = nullptr;
  persistent = nullptr;
}

std::vector<Scene*> AllLoadedScenes() {
  if (!Engine::Exists()) return {};
  return Engine::Current().scenes.loadedScenes();
}

}  // namespace td
