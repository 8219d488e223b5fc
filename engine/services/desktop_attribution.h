#pragma once
// Attribution on the desktop: there is no install campaign, so every start reports an organic
// installation, and the first start of a data directory is its first launch (kept as the marker
// file `attribution_installed` there). A return from the background reports again. It logs what it
// does at info level.
#include <string>

#include "engine/services/attribution_service.h"

namespace td {

class DesktopAttribution : public AttributionService {
 public:
  explicit DesktopAttribution(std::string dataDir) : dataDir(std::move(dataDir)) {}
  void Start(const std::string& appId) override;
  void Resume() override;
  void Update() override;

 private:
  std::string dataDir;
  std::string pending;
};

}  // namespace td
