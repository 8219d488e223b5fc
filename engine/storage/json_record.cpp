#include "engine/storage/json_record.h"

#include <charconv>

namespace td::json_record_detail {

double ShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace td::json_record_detail
