#pragma once
// JSON for plain records: declare the saved fields once, after the struct, and get ToJson/FromJson.
//
//   struct WalletData {
//     int softCurrencyValue = 0;
//     int premiumCurrencyValue = 0;
//   };
//   TD_JSON_RECORD(WalletData, softCurrencyValue, premiumCurrencyValue)
//
//   struct QuickRaceData : RaceData { int cashReward = 0; };
//   TD_JSON_DERIVED_RECORD(QuickRaceData, RaceData, cashReward)   // the base's fields come first
//
//   struct CarsManagerData {};
//   TD_JSON_RECORD(CarsManagerData)                               // writes {}
//
// Writing puts the fields in declaration order (the macro's order): integers and enums as numbers,
// bools as true/false, floats as the shortest number that reads back to the same float, strings,
// lists as arrays, nested records as objects. Reading is lenient: a missing field, or one of the
// wrong type or out of range, keeps the value the record already has (its default); a list that is
// present replaces the old one, dropping elements of the wrong type. The macro goes in the
// record's namespace; it also lets nlohmann::ordered_json convert the record both ways.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace td {

namespace json_record_detail {

struct AnyFieldVisitor {
  template <class F>
  void operator()(std::string_view, F&) const {}
};

}  // namespace json_record_detail

template <class T>
concept JsonRecord = requires(T& record, json_record_detail::AnyFieldVisitor visit) {
  VisitJsonFields(record, visit);
};

template <JsonRecord T>
nlohmann::ordered_json ToJson(const T& record);
template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record);

// Compact text, the form the preference store keeps a record in.
template <JsonRecord T>
std::string ToJsonText(const T& record);
// False, with the record untouched, when the text is not a JSON object.
template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record);

namespace json_record_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A float as the double with the same shortest decimal form, so 0.1f is written as 0.1.
double ShortestDouble(float value);

template <class I>
bool ReadInteger(const nlohmann::ordered_json& json, I& out) {
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (!json.is_number_integer()) return false;
  const int64_t v = json.get<int64_t>();
  if constexpr (std::is_unsigned_v<I>) {
    if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<I>::max()) return false;
  } else {
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
  }
  out = static_cast<I>(v);
  return true;
}

template <class F>
nlohmann::ordered_json Write(const F& value) {
  if constexpr (std::is_same_v<F, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<F>) {
    return static_cast<std::underlying_type_t<F>>(value);
  } else if constexpr (std::is_integral_v<F>) {
    return value;
  } else if constexpr (std::is_same_v<F, float>) {
    return ShortestDouble(value);
  } else if constexpr (std::is_floating_point_v<F>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_same_v<F, std::string>) {
    return value;
  } else if constexpr (IsVector<F>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const typename F::value_type& element : value) array.push_back(Write(element));
    return array;
  } else {
    static_assert(JsonRecord<F>, "a saved field must be a number, bool, string, list or record");
    return ToJson(value);
  }
}

template <class F>
bool Read(const nlohmann::ordered_json& json, F& out) {
  if constexpr (std::is_same_v<F, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<F>) {
    std::underlying_type_t<F> raw{};
    if (!ReadInteger(json, raw)) return false;
    out = static_cast<F>(raw);
    return true;
  } else if constexpr (std::is_integral_v<F>) {
    return ReadInteger(json, out);
  } else if constexpr (std::is_floating_point_v<F>) {
    if (!json.is_number()) return false;
    out = static_cast<F>(json.get<double>());
    return true;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  } else if constexpr (IsVector<F>::value) {
    if (!json.is_array()) return false;
    F list;
    for (const auto& item : json) {
      typename F::value_type element{};
      if (Read(item, element)) list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
  } else {
    static_assert(JsonRecord<F>, "a saved field must be a number, bool, string, list or record");
    return FromJson(json, out);
  }
}

}  // namespace json_record_detail

template <JsonRecord T>
nlohmann::ordered_json ToJson(const T& record) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  VisitJsonFields(record, [&json](std::string_view name, const auto& field) {
    json[std::string(name)] = json_record_detail::Write(field);
  });
  return json;
}

template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record) {
  if (!json.is_object()) return false;
  VisitJsonFields(record, [&json](std::string_view name, auto& field) {
    const auto it = json.find(std::string(name));
    if (it != json.end()) json_record_detail::Read(*it, field);
  });
  return true;
}

template <JsonRecord T>
std::string ToJsonText(const T& record) {
  // Invalid UTF-8 in a string is replaced rather than failing the whole record.
  return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record) {
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  return FromJson(json, record);
}

}  // namespace td

#define TD_JSON_RECORD_VISIT_FIELD(field) visit(#field, record.field);

// One function for const and mutable records; the constraint keeps a derived record that did not
// declare its own fields from passing for its base.
#define TD_JSON_RECORD_FUNCTIONS(Type, VISIT_BASE, ...)                                          \
  template <class R, class Visitor>                                                              \
    requires std::is_same_v<std::remove_const_t<R>, Type>                                        \
  void VisitJsonFields(R& record, Visitor&& visit) {                                             \
    VISIT_BASE                                                                                   \
    (void)record;                                                                                \
    (void)visit;                                                                                 \
    __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TD_JSON_RECORD_VISIT_FIELD, __VA_ARGS__))) \
  }                                                                                              \
  inline void to_json(nlohmann::ordered_json& json, const Type& record) {                        \
    json = ::td::ToJson(record);                                                                 \
  }                                                                                              \
  inline void from_json(const nlohmann::ordered_json& json, Type& record) {                      \
    ::td::FromJson(json, record);                                                                \
  }

#define TD_JSON_RECORD(Type, ...) TD_JSON_RECORD_FUNCTIONS(Type, , __VA_ARGS__)
#define TD_JSON_DERIVED_RECORD(Type, Base, ...)                                                  \
  TD_JSON_RECORD_FUNCTIONS(                                                                      \
      Type,                                                                                      \
      VisitJsonFields(static_cast<std::conditional_t<std::is_const_v<R>, const Base, Base>&>(record), \
                      visit);                                                                    \
      , __VA_ARGS__)
