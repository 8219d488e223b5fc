#pragma once
// What the attribution service reports about this installation, and what the first-open report
// makes of it. Read leniently: a missing member keeps its default.
#include <string>

#include "engine/storage/json_record.h"

namespace td {

struct ConversionData {
  std::string af_status;
  std::string retargeting_conversion_type = "none";
  std::string campaign;
  std::string media_source;
  bool is_first_launch = false;
  bool iscache = false;
};
TD_JSON_RECORD(ConversionData, af_status, retargeting_conversion_type, campaign, media_source, is_first_launch, iscache)

struct UserConversionData {
  std::string source;
  std::string campaign;
};
TD_JSON_RECORD(UserConversionData, source, campaign)

}  // namespace td
