/*
 * Turns game moments into JSON events and hands them to the sink through Record, which adds the
 * time. Start launches the remote parameters and then the attribution service, whose two callbacks
 * come back here to report the app open and, on a first launch, the first open. The service, sink
 * and notification pointers are plain and not owned, so they are tested before use and the
 * callbacks are cleared on destruction.
 */
#include "game/services/analytics_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "game/services/remote_config_manager.h"

namespace td {

Ref<AnalyticsManager> AnalyticsManager::instance;

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A parameter text that is JSON goes in as its object; anything else as the text it is.
nlohmann::ordered_json Parameters(const std::string& text) {
  // Empty text becomes {}, and text that fails to parse becomes a JSON string. Any valid JSON
  // counts as parsed, so "12" goes in as the number 12.
  if (text.empty()) return nlohmann::ordered_json::object();
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  return parsed.is_discarded() ? nlohmann::ordered_json(text) : parsed;
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
  // Covers a call made before Awake has set the reference. The search may find nothing, so callers
  // must test the result for null.
  if (!instance) instance = FindObjectOfType<AnalyticsManager>(true);
  return instance.get();
}

void AnalyticsManager::Awake() { instance = SharedFromThis<AnalyticsManager>(); }

void AnalyticsManager::Start() {
  // Comes before the attribution check, so the remote parameters start even without an attribution
  // service.
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->Init(adSdk);
  if (!attribution) return;
  // Both callbacks are set before the service starts, so an early answer finds them in place.
  attribution->onConversionDataSuccess = [this](const std::string& data) { onConversionDataSuccess(data); };
  attribution->onConversionDataFail = [this](const std::string& error) { onConversionDataFail(error); };
  attribution->Start(appIdentifier);
}

void AnalyticsManager::Update() {
  if (attribution) attribution->Update();
  if (sink) sink->Update();
}

void AnalyticsManager::OnApplicationPause(bool paused) {
  if (!paused && attribution) attribution->Resume();
}

void AnalyticsManager::OnDestroy() {
  if (!attribution) return;
  // The callbacks capture this, so a service that outlives the component must not keep them.
  attribution->onConversionDataSuccess = nullptr;
  attribution->onConversionDataFail = nullptr;
}

// Takes the event by value because it adds to it: "time" is in milliseconds since the clock's
// epoch.
void AnalyticsManager::Record(nlohmann::ordered_json event) {
  if (!sink) return;
  const auto now = Engine::Current().clock().Now();
  event["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  sink->Record(event);
}

void AnalyticsManager::LogCustomEvent(const std::string& name, const std::string& value) {
  Record({{"service", "ads"}, {"name", "IS-" + name}, {"value", value}, {"params", nlohmann::ordered_json::object()}});
  Record({{"service", "attribution"}, {"name", name}, {"params", {{"af_value", value}}}});
}

void AnalyticsManager::LogNavigation(const std::string& screen) {
  if (AnalyticsManager* analytics = Instance()) analytics->LogCustomEvent("navigation", screen);
}

// The advertising event keeps the number while the attribution event carries it as text: 7 goes
// out as 7 and as "7".
void AnalyticsManager::LogCustomEvent(const std::string& name, int value) {
  Record({{"service", "ads"}, {"name", "IS-" + name}, {"value", value}, {"params", nlohmann::ordered_json::object()}});
  Record({{"service", "attribution"}, {"name", name}, {"params", {{"af_value", std::to_string(value)}}}});
}

void AnalyticsManager::LogRaceResult(const std::string& mode, const std::string& result,
                                     const nlohmann::ordered_json& raceResult) {
  Record({{"service", "ads"}, {"name", "ISM-" + mode}, {"value", result}, {"params", raceResult}});
}

void AnalyticsManager::SendTag(const std::string& tag, const std::string& value, const std::string& parameters) {
  Record({{"service", "ads"}, {"name", tag}, {"value", value}, {"params", Parameters(parameters)}});
}

void AnalyticsManager::onConversionDataSuccess(const std::string& conversionData) {
  ConversionData data;
  FromJsonText(conversionData, data);
  // Runs ahead of the interval check, so a first launch is recorded even when the app open is
  // dropped.
  LogFirstOpen(data);
  const WallTime now = Engine::Current().clock().Now();
  // WallTime::min() means nothing has been reported yet. After a report at 12:00, one at 12:09 is
  // dropped and one at 12:10 goes out; a dropped one does not move appOpenTime.
  if (appOpenTime != WallTime::min() && now < appOpenTime + kAppOpenInterval) return;
  std::string source;
  // The order decides: an opened notification wins over whatever attribution says. Otherwise
  // "Organic" gives "organic", and a conversion type of "None" or a missing one with campaign
  // "spring" gives "install-spring".
  if (auto title = notifications ? notifications->OpenedNotificationTitle() : std::nullopt)
    source = "push-" + *title;
  else if (Lower(data.af_status) == "organic")
    source = "organic";
  else if (Lower(data.retargeting_conversion_type) == "none")
    source = "install-" + data.campaign;
  else
    source = "retargeting-" + data.campaign;
  SendTag("IS-app-open", source, "");
  appOpenTime = now;
}

void AnalyticsManager::onConversionDataFail(const std::string& error) {
  Log::Info("Attribution failed: " + error);
  SendTag("IS-app-open", "1", "");
}

void AnalyticsManager::LogFirstOpen(const ConversionData& conversionData) {
  if (!conversionData.is_first_launch) return;
  const bool organic = Lower(conversionData.af_status) == "organic";
  PreferenceStore::Current().SetString("originalVersion", appVersion);
  UserConversionData user;
  user.source = organic ? "organic" : conversionData.media_source;
  user.campaign = organic ? "none" : conversionData.campaign;
  // The record travels as JSON text, which SendTag parses back into an object. An organic install
  // sends source "organic" and campaign "none".
  SendTag("ISM-first-open", user.source, ToJsonText(user));
}

}  // namespace td
