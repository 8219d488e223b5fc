#pragma once
// Game objects and components.
//
// A scene holds game objects in a hierarchy; each has a name, a transform, an active flag and
// components. Parents own their children and scenes own their roots, so every object and component
// lives in a shared_ptr and can be referenced weakly (Ref<T>). Destroy() takes effect at the end of
// the frame.
//
// Component lifecycle, as the engine calls it:
//   Awake        once, when the component is created on an active object (or when its object first
//                becomes active). Inside a BuildScope (scene builders, prefab-like set-ups) the calls
//                wait until the scope closes, so fields and references can be wired first.
//   OnEnable     after Awake, and every time the component becomes enabled and active again.
//   Start        once, before the component's first FixedUpdate or Update (in the next frame when
//                created during a frame).
//   FixedUpdate  every physics step, 0.02 s of game time (none while the time scale is 0).
//   Update       every frame.
//   LateUpdate   every frame, after Update and the routines.
//   OnDisable    when the component is disabled, its object deactivated, or before OnDestroy.
//   OnDestroy    once, at the end of the frame in which it (or its object) was destroyed.
//   OnApplicationFocus(bool), OnApplicationPause(bool), OnApplicationQuit(): sent to every enabled
//                component on an active object when the application's state changes.
// Enabled components run in the order of (executionOrder, the order they were first enabled).
// The empty FixedUpdate, Update and LateUpdate here note on first call that the component has no
// such step, and the engine passes it by from then on: an override must not call them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace td {

class Scene;
class GameObject;
class Engine;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  // True from Destroy() on, until the object is released at the end of the frame.
  bool destroyed() const { return destroyRequested; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyRequested = false;
};

class Component : public Object {
 public:
  ~Component() override;

  // ---- Lifecycle (see the file comment for when each runs) ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { noStep |= kNoFixedUpdate; }
  virtual void Update() { noStep |= kNoUpdate; }
  virtual void LateUpdate() { noStep |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Lower runs first in every per-frame and per-step pass; ties keep the enabling order.
  virtual int executionOrder() const { return 0; }

  GameObject* gameObject() const { return owner; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // ---- Routines ----
  // Runs the routine at once to its first wait; refused (with an error line) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // A call after `milliseconds` of real time, on the main thread. Not ended by StopAllRoutines nor
  // by deactivation; dropped when this component is destroyed.
  void InvokeRealtime(int milliseconds, std::function<void()> call);

  template <class T>
  std::shared_ptr<T> SharedFromThis() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool startQueued = false;
  bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool listed = false;         // has an entry in the engine's enabled list (which may wait to be swept)
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  unsigned char noStep = 0;    // the steps this component turned out not to have
  long enableSequence = 0;
};

class GameObject : public Object {
 public:
  // Creates an object in the scene being built, else the active scene; under `parent` when given.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  std::string name;
  Transform transform{this};
  // Free-form tag for look-ups ("Player", "MainCamera").
  std::string tag;

  bool activeSelf() const { return isActive; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  GameObject* parent() const { return parentObject; }
  // Moves this object under `newParent` (nullptr: a root of its scene). Keeps the world pose when
  // worldPositionStays is true.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  const std::vector<std::shared_ptr<GameObject>>& children() const { return childObjects; }
  int childCount() const { return static_cast<int>(childObjects.size()); }
  GameObject* GetChild(int index) const;
  // A descendant by a path of names, "Panel/Buttons/Play".
  GameObject* Find(std::string_view path) const;
  // "Root/Panel/Button": names from the scene root down to this object.
  std::string Path() const;
  Scene* scene() const { return owningScene; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return componentList; }
  // Changes whenever a component is added, destroyed or removed: what a cache of look-ups checks.
  unsigned componentGeneration() const { return componentChanges; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject*);
  void AttachComponent(std::shared_ptr<Component> c);
  void ForEachInHierarchy(const std::function<void(GameObject&)>& fn);

  bool isActive = true;
  GameObject* parentObject = nullptr;
  Scene* owningScene = nullptr;
  std::vector<std::shared_ptr<GameObject>> childObjects;
  std::vector<std::shared_ptr<Component>> componentList;
  unsigned componentChanges = 0;
};

// Destroys an object (with its children and components) or one component at the end of the frame.
void Destroy(Object* object);
// Moves a root object (or the root of the given object) into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

// While a BuildScope lives, Awake/OnEnable of new components wait; they run in creation order when
// the outermost scope closes.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// ---- Templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : componentList)
    if (!c->destroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : componentList)
    if (!c->destroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : childObjects)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : childObjects)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parentObject)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner ? owner->GetComponentInParent<T>() : nullptr;
}

}  // namespace td
