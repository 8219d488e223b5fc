#pragma once
// The persistent managers of one run and the value assets they share with the screens (the two
// balances). Built when the game boots from content/managers/managers.json and kept by the game app
// for the whole run, so that a reloaded start-up scene hands its registry the very same managers.
//
// Each entry of the file names a manager type, the manager's asset name (its save key, which must
// never change once released) and its tuning values. The list's order is the registry's order of
// initialisation and saving.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/observable.h"
#include "game/data/so_manager_base.h"

namespace td {

class ContentNode;

struct ManagerAssets {
  std::shared_ptr<IntVariable> softCurrency = std::make_shared<IntVariable>();
  std::shared_ptr<IntVariable> premiumCurrency = std::make_shared<IntVariable>();
  // In the registry's order of initialisation and saving.
  std::vector<std::shared_ptr<SOManagerBase>> soManagers;

  // The first manager of type T (or derived from it), or nullptr.
  template <class T>
  T* Find() const {
    for (auto& m : soManagers)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // Every manager of the game's content; nullptr (after the error line naming file, JSON path and
  // problem) on broken content. Reads the car catalogue of this run.
  static std::unique_ptr<ManagerAssets> Load(const std::string& contentDir);

  // Builds a manager of a type that lives outside this module from its entry (failing the entry on
  // bad values); the assets built so far, those listed before it, can be wired in.
  using Maker = std::function<std::shared_ptr<SOManagerBase>(const ContentNode& entry, ManagerAssets& built)>;
  static void AddManagerType(std::string type, Maker make);
};

}  // namespace td
