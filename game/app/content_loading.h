#pragma once
// Loads every content file of the game into its typed assets, once per run, before the first scene.
#include <string>

namespace td {

// False on broken content, after writing the error line (file, JSON path, problem). The assets of
// a run stay loaded: booting again on the same content folder keeps them.
bool LoadContent(const std::string& contentDir);

struct ManagerAssets;
// Adds the managers of the race modes and the car market, each read from its own content file, after
// the managers of the player's state; false on broken content, after the error line.
// With `tutorial`, the tutorial manager comes last (it reads the others' records).
bool AddModeManagers(ManagerAssets& managers, const std::string& contentDir, bool tutorial = true);

}  // namespace td
