#include "engine/services/desktop_analytics.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace td {

DesktopAnalytics::DesktopAnalytics(const std::string& dataDir, const std::string& endpoint, int timeoutMs)
    : file(dataDir + "/analytics.jsonl") {
  if (endpoint.empty()) return;
  EventUploader::Limits limits;
  limits.timeoutMs = timeoutMs;
  uploader = std::make_unique<EventUploader>(endpoint, limits);
}

void DesktopAnalytics::Record(const nlohmann::ordered_json& event) {
  // Replacing bad UTF-8 rather than throwing: a value from outside must not stop the game.
  const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  Log::Info("Analytics: " + line);
  file.Append(line);
  if (uploader) uploader->Add(event);
}

void DesktopAnalytics::Update() {
  if (uploader) uploader->Update(Time::realtimeSinceStartupAsDouble());
}

}  // namespace td
