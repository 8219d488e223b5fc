#pragma once
// Fetches the remote tuning parameters from the remote settings service (element "config"),
// retries a failed fetch every 5 s of real time, and fetches again when the game comes back from the
// background after its first minute. The last good document is cached in the data directory, so a
// start without network plays with it. One instance lives on the start-up scene's registry object
// for the whole run; the race flow reads `parameters` when it builds the opponent's car.
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/services/remote_settings_source.h"
#include "game/services/remote_parameters.h"

namespace td {

class RemoteConfigManager : public Component {
 public:
  static RemoteConfigManager* Instance();

  RemoteSettingsSource* adSdk = nullptr;  // set by Init
  RemoteParameters parameters;             // replaced whole by each good fetch
  int configRefreshTries = 0;              // attempts since the last reset
  bool refreshingConfig = false;           // a fetch is in flight
  std::string cachePath;                   // the last good document; empty: no cache
  Event<const RemoteParameters&> configRefreshed;

  bool IsInitialized() const { return initialized; }
  // Reads the cached document, takes the service and starts the first fetch; with nothing
  // configured, plays offline.
  void Init(RemoteSettingsSource* source);
  void RefreshConfig();
  // A tagged event for the advertising service, as it stands.
  void TriggerCustomCodeTag(const std::string& customCodeName, const std::string& customCodeValue,
                            const std::string& eventParameters);

  // Once, when created: becomes the instance.
  void Awake() override;
  // Every frame, also while paused: hands over a finished fetch.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  static constexpr int kRetryMilliseconds = 5000;
  static constexpr float kResumeRefetchAfterSeconds = 60;

 private:
  void OnConfigSuccess(const std::string& text);
  void OnConfigFailure(const std::string& error);
  void ReadCache();
  void WriteCache(const RemoteParameters& accepted) const;
  static Ref<RemoteConfigManager> instance;
  bool initialized = false;
  bool warnedFailure = false;
};

}  // namespace td
