#pragma once
// The registry of persistent managers. One lives in the start-up scene and survives every scene load:
// it initialises the managers in its authored order when it is created, hands them out by type and
// saves them all when the application loses focus, is paused (also when the app goes to the
// background) or quits.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/so_manager_base.h"

namespace td {

class Managers : public Component {
 public:
  // The live registry, or nullptr before the start-up scene was built.
  static Managers* Instance();

  // Authored: the order of initialisation and of saving.
  std::vector<std::shared_ptr<SOManagerBase>> soManagers;

  // The first manager of the live registry that is a T (or derives from T). A manager that is not
  // initialised yet is returned all the same, with a warning.
  template <class T>
  static T* GetManager() {
    T* manager = FindManager<T>();
    if (!manager)
      Log::Error(std::string("Managers has no manager of type ") + typeid(T).name());
    else if (!manager->IsInitialized())
      Log::Warning(manager->name + " is not initialized!");
    return manager;
  }
  // The same without the warning, for code that waits for a manager to come up; nullptr when the
  // registry holds no T.
  template <class T>
  static T* FindManager() {
    Managers* registry = Instance();
    if (!registry) return nullptr;
    for (auto& m : registry->soManagers)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // When created: once as the game starts, and again whenever the start-up scene is reloaded.
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Every record into the store and the store to disk, as on a pause; also right after a
  // real-money purchase is credited, which must not wait for the next pause.
  void SaveAndFlush();

 private:
  bool IsLiveInstance() const;
};

}  // namespace td
