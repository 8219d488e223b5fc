#pragma once
// The outside service that serves the game's remote settings as text (the stand-in for an
// advertising SDK's dynamic settings). A request ends in exactly one of the two callbacks, set
// beforehand, and always on the main thread, from Update(). Configured() is false when there is
// nowhere to ask: a request then fails at once.
#include <functional>
#include <string>

namespace td {

class RemoteSettingsSource {
 public:
  virtual ~RemoteSettingsSource() = default;
  std::function<void(const std::string& text)> onSuccess;
  std::function<void(const std::string& error)> onFailure;

  virtual bool Configured() const = 0;
  virtual void RequestSettings(const std::string& element) = 0;
  // Main thread, every frame: delivers a finished request.
  virtual void Update() {}
};

}  // namespace td
