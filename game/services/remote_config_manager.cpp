/*
 * Keeps one current set of remote parameters, filled from the cache first and then from fetches.
 * Init reads the cache and calls RefreshConfig; the answer arrives in OnConfigSuccess, which
 * replaces and caches the parameters, or in OnConfigFailure, which schedules RefreshConfig again.
 * The refreshingConfig flag spans request to answer and keeps a second request from starting
 * meanwhile.
 */
#include "game/services/remote_config_manager.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/services/analytics_manager.h"

namespace td {

Ref<RemoteConfigManager> RemoteConfigManager::instance;

RemoteConfigManager* RemoteConfigManager::Instance() {
  if (!instance) instance = FindObjectOfType<RemoteConfigManager>(true);
  return instance.get();
}

void RemoteConfigManager::Awake() { instance = SharedFromThis<RemoteConfigManager>(); }

void RemoteConfigManager::ReadCache() {
  if (cachePath.empty()) return;
  std::ifstream in(cachePath);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // The cache passes the same checks as a fetched document; if it is rejected, the parameters stay
  // as they were.
  if (auto cached = ParseRemoteParameters(text.str())) parameters = *cached;
}

void RemoteConfigManager::Init(RemoteSettingsSource* source) {
  adSdk = source;
  initialized = true;
  // Read before the service is checked, so an offline run still gets the cached values.
  ReadCache();
  if (!adSdk || !adSdk->Configured()) {
    Log::Info("Remote parameters: none configured; playing offline with globalOpponentsAcceleration " +
              std::to_string(parameters.globalOpponentsAcceleration));
    return;
  }
  RefreshConfig();
}

void RemoteConfigManager::RefreshConfig() {
  // Also turns away a retry timer that fires while a fetch started on resume is in flight.
  if (refreshingConfig || !adSdk) return;
  refreshingConfig = true;
  ++configRefreshTries;
  // The flag, the counter and the callbacks are all set before the request, so even an immediate
  // answer finds them ready.
  adSdk->onSuccess = [this](const std::string& text) { OnConfigSuccess(text); };
  adSdk->onFailure = [this](const std::string& error) { OnConfigFailure(error); };
  adSdk->RequestSettings("config");
}

void RemoteConfigManager::OnConfigSuccess(const std::string& text) {
  refreshingConfig = false;
  warnedFailure = false;
  // Two failures followed by a success send the value "3"; a success at the first attempt sends
  // nothing.
  if (configRefreshTries > 1) TriggerCustomCodeTag("IS-get-config-failed", std::to_string(configRefreshTries), "");
  if (text.empty()) return;
  const auto fetched = ParseRemoteParameters(text);
  // An empty or rejected document keeps the current parameters and ends the attempt, since only
  // OnConfigFailure schedules a retry.
  if (!fetched) return;
  parameters = *fetched;
  // Stores the checked values rather than the received text, and listeners are told only after the
  // parameters are replaced.
  WriteCache(parameters);
  Log::Info("Remote parameters: globalOpponentsAcceleration " + std::to_string(parameters.globalOpponentsAcceleration));
  configRefreshed.Invoke(parameters);
}

void RemoteConfigManager::OnConfigFailure(const std::string& error) {
  // Cleared before the retry is scheduled; otherwise RefreshConfig would return at its guard.
  refreshingConfig = false;
  // A dead endpoint is retried for as long as the game runs: one warning, not one every 5 s.
  if (!warnedFailure) Log::Warning("Remote parameters: fetch failed (" + error + "); retrying every 5 s");
  warnedFailure = true;
  InvokeRealtime(kRetryMilliseconds, [this] { RefreshConfig(); });
}

void RemoteConfigManager::WriteCache(const RemoteParameters& accepted) const {
  if (cachePath.empty()) return;
  // Through a temporary file and a rename, so a crash leaves the old cache or the new one.
  const std::string temporary = cachePath + ".tmp";
  {
    // The inner scope closes the file before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << ToDocument(accepted);
    if (!out.flush()) {
      Log::Warning("Remote parameters: cannot write the cache " + cachePath);
      std::remove(temporary.c_str());
      return;
    }
  }
  if (std::rename(temporary.c_str(), cachePath.c_str()) != 0) std::remove(temporary.c_str());
}

void RemoteConfigManager::TriggerCustomCodeTag(const std::string& customCodeName, const std::string& customCodeValue,
                                               const std::string& eventParameters) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendTag(customCodeName, customCodeValue, eventParameters);
}

void RemoteConfigManager::Update() {
  if (adSdk) adSdk->Update();
}

void RemoteConfigManager::OnApplicationPause(bool paused) {
  if (paused || !adSdk || !adSdk->Configured()) return;
  if (Time::time() > kResumeRefetchAfterSeconds && !refreshingConfig) {
    // Starts a new count, so attempts from before the pause do not show up in the next tag.
    configRefreshTries = 0;
    RefreshConfig();
  }
}

void RemoteConfigManager::OnDestroy() {
  if (!adSdk) return;
  // These callbacks capture this and must not stay in a source that outlives the component.
  adSdk->onSuccess = nullptr;
  adSdk->onFailure = nullptr;
}

}  // namespace td
