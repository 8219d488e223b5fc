#pragma once
// Where the game's analytics events end up. The game reports through AnalyticsManager; this is the
// outside service behind it, so an Android build can put the real SDKs here. Each event names the
// service it was meant for ("ads" for the advertising SDK's tagged events, "attribution" for the
// attribution SDK's in-app events), its name, its value and its parameters.
#include <nlohmann/json.hpp>

namespace td {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Record(const nlohmann::ordered_json& event) = 0;
  // Main thread, every frame: finishes background work (uploads).
  virtual void Update() {}
};

}  // namespace td
