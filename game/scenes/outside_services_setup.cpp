/*
 * Connects the game to analytics, remote settings and purchases. The components go on the registry
 * object, game events are subscribed to the analytics component, and the race flow reaches both
 * managers through replaceable function links.
 */
#include "game/scenes/outside_services_setup.h"

#include "engine/core/game_object.h"
#include "engine/services/outside_services.h"
#include "game/data/progress_manager.h"
#include "game/data/upgrade_data.h"
#include "game/garage/iap_controller.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_result.h"
#include "game/scenes/scene_context.h"
#include "game/services/analytics_manager.h"
#include "game/services/remote_config_manager.h"

namespace td {

void AddOutsideServices(GameObject& registry, const SceneContext& context) {
  auto* remote = registry.AddComponent<RemoteConfigManager>();
  remote->cachePath = context.dataDir.empty() ? "" : context.dataDir + "/remote_config.json";
  auto* analytics = registry.AddComponent<AnalyticsManager>();
  analytics->appVersion = context.appVersion;
  // Without services the analytics component still exists and receives events, but gets no sink
  // here, and no purchase controller is added. The services keep ownership of what is passed on.
  if (OutsideServices* services = context.services) {
    analytics->sink = services->analytics.get();
    analytics->attribution = services->attribution.get();
    analytics->notifications = services->notifications.get();
    analytics->adSdk = services->remoteSettings.get();
    registry.AddComponent<IAPController>()->controller = services->purchases.get();
  }

  // The handlers below capture a bare pointer, so each subscription is also given its owner.
  const auto owner = analytics->SharedFromThis<AnalyticsManager>();
  UpgradeData::CustomEvent.Subscribe(owner, [analytics](const std::string& name, const std::string& value) {
    analytics->LogCustomEvent(name, value);
  });
  ProgressManager::CustomEvent.Subscribe(owner, [analytics](const std::string& name, int value) {
    analytics->LogCustomEvent(name, value);
  });

  // The links outlive the components; each call finds them again and does nothing once they are gone.
  RaceFlowLinks& links = RaceFlowLinks::Get();
  links.LogRaceResult = [](const std::string& mode, const std::string& result, const RaceResult& record) {
    if (AnalyticsManager* a = AnalyticsManager::Instance()) a->LogRaceResult(mode, result, record.ToJson());
  };
  // Read on every call, so a changed parameter counts from the next one; without a manager the
  // answer is 1.
  links.globalOpponentsAcceleration = [] {
    RemoteConfigManager* r = RemoteConfigManager::Instance();
    return r ? r->parameters.globalOpponentsAcceleration : 1.0f;
  };
}

}  // namespace td
