#pragma once
// The desktop's analytics: every event is a JSON line in `analytics.jsonl` in the data directory
// (bounded and rotated, EventLogFile), printed with --verbose, and, when an endpoint is configured,
// uploaded in batches (EventUploader).
#include <memory>
#include <string>

#include "engine/services/analytics_sink.h"
#include "engine/services/event_log_file.h"
#include "engine/services/event_uploader.h"

namespace td {

class DesktopAnalytics : public AnalyticsSink {
 public:
  DesktopAnalytics(const std::string& dataDir, const std::string& endpoint, int timeoutMs);
  void Record(const nlohmann::ordered_json& event) override;
  void Update() override;
  const std::string& filePath() const { return file.path(); }

 private:
  EventLogFile file;
  std::unique_ptr<EventUploader> uploader;
};

}  // namespace td
