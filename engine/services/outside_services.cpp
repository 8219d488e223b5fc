#include "engine/services/outside_services.h"

#include "engine/services/desktop_analytics.h"
#include "engine/services/desktop_attribution.h"
#include "engine/services/desktop_remote_settings.h"

namespace td {

std::unique_ptr<OutsideServices> OutsideServices::Desktop(const std::string& dataDir) {
  auto services = std::make_unique<OutsideServices>();
  services->settings = ServiceSettings::Load(dataDir);
  const ServiceSettings& s = services->settings;
  services->analytics = std::make_unique<DesktopAnalytics>(dataDir, s.analyticsUrl, s.requestTimeoutMs);
  services->remoteSettings =
      std::make_unique<DesktopRemoteSettings>(s.remoteConfigUrl, s.remoteConfigFile, s.requestTimeoutMs);
  services->attribution = std::make_unique<DesktopAttribution>(dataDir);
  services->notifications = std::make_unique<DesktopNotifications>();
  return services;
}

}  // namespace td
