/*
 * Implements the object tree and its link to the engine. A parent's child list, or a scene's root
 * list when there is no parent, holds the owning pointer to an object, while the parent link going
 * up is a raw pointer. State changes such as enabling, activating or reparenting update the local
 * fields first and then notify the current Engine. Routines, delayed calls, destruction and build
 * scopes are forwarded to that Engine.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace td {

// ---- Component ----

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform; }
const std::string& Component::name() const { return owner->name; }

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  if (Engine::Exists()) Engine::Current().OnEnabledChanged(this);
}

// Needs an owner, so a component not yet attached reports false; a requested destruction also
// makes it false at once.
bool Component::isActiveAndEnabled() const {
  return isEnabled && owner && owner->activeInHierarchy() && !destroyRequested;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Current().StopAllRoutines(this); }
void Component::InvokeRealtime(int milliseconds, std::function<void()> call) {
  Engine::Current().InvokeRealtime(this, milliseconds, std::move(call));
}

// ---- GameObject ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // The returned raw pointer owns nothing: the list this pointer is moved into keeps the object
  // alive.
  auto g = std::make_shared<GameObject>();
  g->name = std::move(name);
  GameObject* raw = g.get();
  if (parent) {
    g->parentObject = parent;
    g->owningScene = parent->owningScene;
    parent->childObjects.push_back(std::move(g));
  } else {
    SceneManager& sm = Engine::Current().scenes;
    // A root goes to the scene being built, else the active one, else a new "Untitled" scene, so
    // it always has an owner.
    Scene* scene = sm.sceneBeingBuilt();
    if (!scene) scene = sm.GetActiveScene();
    if (!scene) scene = sm.CreateScene("Untitled");
    g->owningScene = scene;
    scene->roots.push_back(std::move(g));
  }
  return raw;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parentObject)
    if (!g->isActive) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (isActive == value) return;
  isActive = value;
  if (Engine::Exists()) Engine::Current().OnActiveChanged(this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return childObjects[index].get();
}

// Walks one name per level, without backtracking: for "A/B" only the first live child named A is
// searched, even if a later A has the B. An empty path returns this object, and inactive objects
// are found too.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : node->childObjects)
      if (c->name == part && !c->destroyed()) {
        next = c.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parentObject ? parentObject->Path() + "/" + name : name;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parentObject) return;
  // Starting at newParent itself also rejects parenting an object to itself; a cycle would make
  // the upward walks endless.
  for (GameObject* p = newParent; p; p = p->parentObject)
    if (p == this) {
      Log::Error("SetParent: an object cannot become a child of its own descendant");
      return;
    }
  // Read before relinking, while the old parent still determines the world pose.
  const glm::vec3 worldPos = transform.position();
  const glm::quat worldRot = transform.rotation();

  // Holds a reference so that erasing the list's pointer cannot free the object midway.
  std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
  auto& from = parentObject ? parentObject->childObjects : owningScene->roots;
  from.erase(std::remove(from.begin(), from.end(), self), from.end());

  Scene* scene = newParent ? newParent->owningScene : owningScene;
  parentObject = newParent;
  if (newParent)
    newParent->childObjects.push_back(self);
  else
    scene->roots.push_back(self);
  ForEachInHierarchy([scene](GameObject& g) { g.owningScene = scene; });

  if (worldPositionStays) {
    transform.SetPosition(worldPos);
    transform.SetRotation(worldRot);
  }
  // The object's own flag is unchanged, but its new ancestors may alter activeInHierarchy.
  if (Engine::Exists()) Engine::Current().OnActiveChanged(this);
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
  c->owner = this;
  Component* raw = c.get();
  componentList.push_back(std::move(c));
  ++componentChanges;
  Engine::Current().OnComponentAttached(raw);
}

// Visits parents before children; the copied pointers keep each child alive during the loop.
void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  // Copy: fn may change the children (it must not destroy them outright).
  auto kids = childObjects;
  for (auto& k : kids) k->ForEachInHierarchy(fn);
}

// ---- Free functions ----

void Destroy(Object* object) {
  if (object && Engine::Exists()) Engine::Current().RequestDestroy(object);
}

// Moves the whole tree from its topmost ancestor, since only parentless objects sit in a scene's
// roots.
void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parentObject) object = object->parentObject;
  Scene* target = Engine::Current().scenes.dontDestroyOnLoadScene();
  Scene* from = object->owningScene;
  if (from == target) return;
  auto self = std::static_pointer_cast<GameObject>(object->shared_from_this());
  if (from) from->roots.erase(std::remove(from->roots.begin(), from->roots.end(), self), from->roots.end());
  target->roots.push_back(self);
  object->ForEachInHierarchy([target](GameObject& g) { g.owningScene = target; });
}

BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }

}  // namespace td
