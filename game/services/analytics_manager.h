#pragma once
// The one place the game's analytics events go: navigation, tutorial steps, upgrades, level-ups,
// race results, the first open and every app open with its traffic source. It starts the
// attribution service and the remote parameters, and hands every event to the analytics sink as
// the services would receive them: the advertising service's tagged events ("IS-" + name for a
// custom event) and the attribution service's in-app events (with "af_value"). One instance lives on
// the start-up scene's registry object for the whole run.
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/services/analytics_sink.h"
#include "engine/services/attribution_service.h"
#include "engine/services/local_notifications.h"
#include "engine/services/remote_settings_source.h"
#include "game/services/conversion_data.h"

namespace td {

class AnalyticsManager : public Component {
 public:
  static AnalyticsManager* Instance();

  // Set by the scene builder; any of them may be missing, and then its part does nothing.
  AnalyticsSink* sink = nullptr;
  AttributionService* attribution = nullptr;
  LocalNotifications* notifications = nullptr;
  RemoteSettingsSource* adSdk = nullptr;  // handed to the remote parameters at start
  std::string appVersion;                 // stored as "originalVersion" at the first open
  std::string appIdentifier = "com.velmora.tarmacdash";
  WallTime appOpenTime = WallTime::min();  // the last reported app open

  void LogCustomEvent(const std::string& name, const std::string& value);
  // "navigation" with the screen's name, sent by each view as it starts showing: "main-menu",
  // "quick-race", "career", "tournament", "bet-race", "carmarket", "garage-grid". Nothing without
  // an instance (a view shown on its own).
  static void LogNavigation(const std::string& screen);
  void LogCustomEvent(const std::string& name, int value);
  // `mode` is the race type lower-cased without spaces, `result` "win" or "lose".
  void LogRaceResult(const std::string& mode, const std::string& result, const nlohmann::ordered_json& raceResult);
  // A tagged event for the advertising service alone; `parameters` is JSON text or empty.
  void SendTag(const std::string& tag, const std::string& value, const std::string& parameters);

  // Attribution callbacks.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void LogFirstOpen(const ConversionData& conversionData);

  static constexpr std::chrono::minutes kAppOpenInterval{10};

  // Once, when created: becomes the instance.
  void Awake() override;
  // Once, before the first frame: starts attribution and the remote parameters (InitializeSDKs).
  void Start() override;
  // Every frame, also while paused: the services' finished work.
  void Update() override;
  // Back from the background: the attribution service reports the app open again.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Record(nlohmann::ordered_json event);
  static Ref<AnalyticsManager> instance;
};

}  // namespace td
