#pragma once
// Scenes: named sets of root objects, registered with a builder function that creates their objects.
//
// Scenes are registered by name and build index (0 start-up, 1 menus, "Gameplay", ...). A load is
// single (every other scene is unloaded, except the objects marked to survive) or additive, and
// happens at the end of the current frame; an asynchronous load reports progress and finishes a
// frame later. Builders run inside a BuildScope: Awake and OnEnable of the new objects come after the
// whole scene was built and wired.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace td {

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
  const std::string name;
  const int buildIndex;  // -1 for scenes made at run time

  bool isLoaded() const { return loaded; }
  const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots; }
  // A root object by name, or a descendant by path ("Canvas/HUD/GasPedal").
  GameObject* Find(std::string_view path) const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  friend void DontDestroyOnLoad(GameObject*);
  std::vector<std::shared_ptr<GameObject>> roots;
  bool loaded = false;
};

struct AsyncOperation {
  float progress = 0;  // 0 to 1; 0.9 while waiting for activation, 1 when done
  bool isDone = false;
  // When false, the load stops at 0.9 until set true (the loading screen decides when to switch).
  bool allowSceneActivation = true;
  std::function<void()> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(std::string name, int buildIndex, Builder build);
  bool IsRegistered(const std::string& name) const;
  std::string NameOf(int buildIndex) const;

  // Loads at the end of this frame.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(const std::string& name);
  // Unloads at the end of this frame (nothing if it is gone by then). Safe from OnDestroy while
  // scenes are being unloaded, where an immediate unload would pull a scene out from under the
  // unload in progress.
  void UnloadSceneAsync(const std::string& name);

  // Builds and loads a scene right now (start-up, tests).
  Scene* LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // An empty run-time scene, loaded additively and made active when there is none.
  Scene* CreateScene(const std::string& name);

  Scene* GetActiveScene() const { return active; }
  void SetActiveScene(Scene* scene) { active = scene; }
  Scene* GetSceneByName(const std::string& name) const;
  std::vector<Scene*> loadedScenes() const;
  int sceneCount() const { return static_cast<int>(scenes.size()); }
  // The scene whose builder is running, where GameObject::Create puts new roots.
  Scene* sceneBeingBuilt() const { return building; }
  Scene* dontDestroyOnLoadScene();

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  // Called by the engine at the end of every frame.
  void ProcessPendingLoads();
  // Everything goes away (quit, tests).
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    Builder build;
  };
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int framesWaited = 0;
    bool unload = false;
  };
  const Entry* FindEntry(const std::string& name) const;
  void Unload(Scene* scene);

  std::vector<Entry> registry;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Pending> pending;
  Scene* active = nullptr;
  Scene* building = nullptr;
  Scene* persistent = nullptr;
};

}  // namespace td
