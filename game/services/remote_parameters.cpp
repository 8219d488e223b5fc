#include "game/services/remote_parameters.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace td {

std::optional<RemoteParameters> ParseRemoteParameters(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next test.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) {
    Log::Warning("Remote parameters: the document is not a JSON object; ignored");
    return std::nullopt;
  }
  const auto response = document.find("response");
  if (response == document.end() || !response->is_object()) {
    Log::Warning("Remote parameters: the document has no \"response\" object; ignored");
    return std::nullopt;
  }
  RemoteParameters parameters;
  const auto value = response->find("globalOpponentsAcceleration");
  if (value == response->end()) return parameters;
  if (!value->is_number()) {
    Log::Warning("Remote parameters: globalOpponentsAcceleration is not a number; 1 is used");
    return parameters;
  }
  const double scale = value->get<double>();
  // Tested before the clamp, because comparisons with NaN are false and std::clamp would hand it
  // back unchanged.
  if (!std::isfinite(scale)) {
    Log::Warning("Remote parameters: globalOpponentsAcceleration is not finite; 1 is used");
    return parameters;
  }
  // With limits 0.5 and 2, a value of 3.5 becomes 2 and 0.1 becomes 0.5, each with a warning; 1.3
  // passes unchanged.
  const double clamped = std::clamp(scale, double{kMinOpponentsAcceleration}, double{kMaxOpponentsAcceleration});
  if (clamped != scale)
    Log::Warning("Remote parameters: globalOpponentsAcceleration " + std::to_string(scale) + " is clamped to " +
                 std::to_string(clamped));
  parameters.globalOpponentsAcceleration = static_cast<float>(clamped);
  return parameters;
}

std::string ToDocument(const RemoteParameters& parameters) {
  return nlohmann::json{{"response", {{"globalOpponentsAcceleration", parameters.globalOpponentsAcceleration}}}}.dump();
}

}  // namespace td
