/*
 * Helpers for the record templates: one picks the double that stands for a float, the other words
 * the repair notes.
 */
#include "engine/storage/json_record.h"

#include <charconv>

namespace td::json_record_detail {

double ShortestDouble(float value) {
  char text[32];
  // Going through text matters: widening 0.1f directly would give a double that prints as
  // 0.10000000149011612.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

const char* KindOf(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::null: return "null";
    case nlohmann::ordered_json::value_t::object: return "an object";
    case nlohmann::ordered_json::value_t::array: return "a list";
    case nlohmann::ordered_json::value_t::string: return "a string";
    case nlohmann::ordered_json::value_t::boolean: return "true or false";
    case nlohmann::ordered_json::value_t::number_float: return "a fraction";
    // Signed and unsigned integers both end up here.
    default: return "a number";
  }
}

}  // namespace td::json_record_detail
