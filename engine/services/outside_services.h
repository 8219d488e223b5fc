#pragma once
// The outside services of one run, made by the app at boot from the settings and handed to the
// components that talk to them (AnalyticsManager, RemoteConfigManager, the store). They live as long
// as the app, longer than every scene.
#include <memory>
#include <string>

#include "engine/services/analytics_sink.h"
#include "engine/services/attribution_service.h"
#include "engine/services/local_notifications.h"
#include "engine/services/purchase_service.h"
#include "engine/services/remote_settings_source.h"
#include "engine/services/service_settings.h"

namespace td {

struct OutsideServices {
  ServiceSettings settings;
  std::unique_ptr<AnalyticsSink> analytics;
  std::unique_ptr<RemoteSettingsSource> remoteSettings;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<PurchaseService> purchases;

  // The desktop's services for a data directory, configured by ServiceSettings::Load; the store's
  // catalogue is `store/products.json` in the content directory.
  static std::unique_ptr<OutsideServices> Desktop(const std::string& dataDir, const std::string& contentDir);
};

}  // namespace td
