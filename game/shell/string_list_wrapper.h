#pragma once
// A list of strings as a record of its own, so that a saved record can hold a list of string lists
// (saved records keep lists of records, not lists of lists): {"wrappedList":["a","b"]}. The
// tournament record keeps its per-phase race results as a list of these.
#include <string>
#include <vector>

#include "engine/storage/json_record.h"

namespace td {

struct StringListWrapper {
  std::vector<std::string> wrappedList;
  bool operator==(const StringListWrapper&) const = default;
};
TD_JSON_RECORD(StringListWrapper, wrappedList)

}  // namespace td
