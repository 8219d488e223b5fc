#pragma once
// Base of every persistent manager: an asset that lives for the whole run, owns one saved record and
// is initialised, saved and deinitialised by the Managers registry (and saved directly by a manager
// that must persist at once).
#include <string>

namespace td {

class SOManagerBase {
 public:
  virtual ~SOManagerBase() = default;

  // The asset name, which is also the preference key of the saved record: it must never change once
  // the game is released, or players lose their progress.
  std::string name;

  bool IsInitialized() const { return isInitialized; }

  // Only reports a second initialisation; the manager goes on and reloads its record.
  virtual void Initialize();
  virtual void Deinitialize() = 0;
  virtual void SaveData() = 0;

 protected:
  bool isInitialized = false;
};

}  // namespace td
