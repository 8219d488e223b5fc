/*
 * Builds the whole set of services in one go, with the settings loaded first because the URLs,
 * file, timeout and receipt key handed to the others come from them.
 */
#include "engine/services/outside_services.h"

#include "engine/services/desktop_analytics.h"
#include "engine/services/desktop_attribution.h"
#include "engine/services/desktop_remote_settings.h"
#include "engine/services/development_store.h"

namespace td {

std::unique_ptr<OutsideServices> OutsideServices::Desktop(const std::string& dataDir, const std::string& contentDir) {
  auto services = std::make_unique<OutsideServices>();
  services->settings = ServiceSettings::Load(dataDir);
  const ServiceSettings& s = services->settings;
  services->analytics = std::make_unique<DesktopAnalytics>(dataDir, s.analyticsUrl, s.requestTimeoutMs);
  services->remoteSettings =
      std::make_unique<DesktopRemoteSettings>(s.remoteConfigUrl, s.remoteConfigFile, s.requestTimeoutMs);
  services->attribution = std::make_unique<DesktopAttribution>(dataDir);
  services->notifications = std::make_unique<DesktopNotifications>();
  // A configured receipt key wins; InstallationKey is called only when the setting is empty, so a
  // run with its own key does not ask for one here.
  services->purchases = std::make_unique<DevelopmentStore>(
      DevelopmentStore::LoadCatalogue(contentDir + "/store/products.json"), dataDir,
      s.receiptKey.empty() ? DevelopmentStore::InstallationKey(dataDir) : s.receiptKey);
  return services;
}

}  // namespace td
