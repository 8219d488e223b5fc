#pragma once
// Writes `services.json` into a data directory with owner-only permissions, as a player would
// configure the outside services.
#include <fstream>
#include <string>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

namespace td::test {

inline void WriteServiceSettings(const std::string& dataDir, const nlohmann::json& settings) {
  const std::string path = dataDir + "/services.json";
  std::ofstream(path) << settings.dump();
  chmod(path.c_str(), 0600);
}

}  // namespace td::test
