#pragma once
// The remote tuning parameters and the document that carries them:
//   {"response": {"globalOpponentsAcceleration": 1.0}}
// Members the records do not declare are ignored; a declared member that is missing keeps its
// default. Everything is checked here, because the document comes from outside.
#include <optional>
#include <string>

namespace td {

struct RemoteParameters {
  // Scales every opponent car's acceleration. Kept within kMinOpponentsAcceleration and
  // kMaxOpponentsAcceleration: the value is a nudge to the game's difficulty, and outside that range
  // the strongest rival can no longer be beaten or the weakest no longer loses.
  float globalOpponentsAcceleration = 1;
};

struct Response {
  RemoteParameters response;
};

inline constexpr float kMinOpponentsAcceleration = 0.5f;
inline constexpr float kMaxOpponentsAcceleration = 2.0f;

// The parameters a document carries, or nothing when it is not a JSON object with a "response"
// object (the caller keeps what it has). A value of the wrong type or not finite is dropped for its
// default, and one out of range is clamped; each writes a warning.
std::optional<RemoteParameters> ParseRemoteParameters(const std::string& text);
std::string ToDocument(const RemoteParameters& parameters);

}  // namespace td
