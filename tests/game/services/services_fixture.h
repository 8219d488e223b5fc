#pragma once
// A data directory with the outside services configured, and reading back the events the game
// wrote to its analytics file there.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/service_settings_file.h"
#include "tests/support/temp_dir.h"

namespace td::test {

inline std::vector<nlohmann::json> AnalyticsEvents(const std::string& dataDir) {
  std::vector<nlohmann::json> events;
  std::ifstream in(dataDir + "/analytics.jsonl");
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

inline std::vector<nlohmann::json> EventsNamed(const std::string& dataDir, const std::string& name) {
  std::vector<nlohmann::json> found;
  for (auto& e : AnalyticsEvents(dataDir))
    if (e.value("name", "") == name) found.push_back(e);
  return found;
}

}  // namespace td::test
