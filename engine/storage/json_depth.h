#pragma once
// How deeply a JSON value nests, measured without recursion: the serialiser, comparison and copy of
// nlohmann::json recurse, so a value nested deeper than a limit must be found and dropped before
// any of them touches it.
#include <nlohmann/json.hpp>

namespace td {

// Arrays and objects count one level each; a scalar is depth 0.
bool NestsDeeperThan(const nlohmann::json& value, int limit);

}  // namespace td
