#pragma once
// The install-attribution service: once started it reports how this installation came to be
// (its conversion data, a JSON object as text) or that it could not tell. The callbacks run on the
// main thread, from Update().
#include <functional>
#include <string>

namespace td {

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  std::function<void(const std::string& conversionData)> onConversionDataSuccess;
  std::function<void(const std::string& error)> onConversionDataFail;

  virtual void Start(const std::string& appId) = 0;
  // The app came back from the background: the services report the conversion data again, so
  // every app open is counted.
  virtual void Resume() {}
  virtual void Update() {}
};

}  // namespace td
