/*
 * Start and Resume leave a JSON report in `pending`, and Update hands it to the success callback.
 * A second report made before that Update replaces the first.
 */
#include "engine/services/desktop_attribution.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace td {

void DesktopAttribution::Start(const std::string& appId) {
  const std::string marker = dataDir + "/attribution_installed";
  // A marker that opens means an earlier launch in this data directory.
  const bool firstLaunch = !std::ifstream(marker).good();
  if (firstLaunch) std::ofstream(marker) << appId << '\n';
  Log::Info("Attribution: desktop build of " + appId + ", an organic installation" +
            (firstLaunch ? " on its first launch" : ""));
  pending = nlohmann::json{{"af_status", "Organic"}, {"is_first_launch", firstLaunch}}.dump();
}

void DesktopAttribution::Resume() {
  Log::Info("Attribution: the app opened again from the background");
  pending = nlohmann::json{{"af_status", "Organic"}, {"is_first_launch", false}}.dump();
}

void DesktopAttribution::Update() {
  if (pending.empty()) return;
  const std::string data = std::move(pending);
  // Emptied before the callback, so a report queued from inside it survives until the next Update.
  pending.clear();
  if (onConversionDataSuccess) onConversionDataSuccess(data);
}

}  // namespace td
