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
// lists as arrays, nested records as objects. Reading mends what it can and says what it mended in
// a RecordRepairs: a missing field, or one of the wrong type, keeps the value the record already
// has (its default); a number beyond the field's range is clamped to it (a balance of 1e300 reads
// as the largest int, not as 0); a list that is present replaces the old one, dropping elements of
// the wrong type. The macro goes in the record's namespace; it also lets nlohmann::ordered_json
// convert the record both ways.
#include <cmath>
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

// What reading a saved record had to mend, one note per field ("level: 1e+300 is out of range,
// read as 2147483647"), for the owner to log and to keep the original text aside.
class RecordRepairs {
 public:
  void Note(std::string_view field, const std::string& what) {
    notes.push_back(std::string(field) + ": " + what);
  }
  // A saved value below the least the game allows is raised to it.
  template <class I>
  void AtLeast(std::string_view field, I& value, I minimum) {
    if (value >= minimum) return;
    Note(field, std::to_string(value) + " is below " + std::to_string(minimum) + ", read as " + std::to_string(minimum));
    value = minimum;
  }
  bool empty() const { return notes.empty(); }
  const std::vector<std::string>& Notes() const { return notes; }

 private:
  std::vector<std::string> notes;
};

template <JsonRecord T>
nlohmann::ordered_json ToJson(const T& record);
// `prefix` names the record's place in an outer one, for the notes.
template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record, RecordRepairs& repairs, const std::string& prefix = "");
template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record);

// Compact text, the form the preference store keeps a record in.
template <JsonRecord T>
std::string ToJsonText(const T& record);
// False, with the record untouched, when the text is not a JSON object.
template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record, RecordRepairs& repairs);
// One field of a record that reads itself, read and noted as the generic reader does it; `prefix`
// names the record ("cars[2].", empty at the top).
template <class F>
void ReadField(const nlohmann::ordered_json& object, std::string_view key, F& out, RecordRepairs& repairs,
               const std::string& prefix);
template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record);

namespace json_record_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A float as the double with the same shortest decimal form, so 0.1f is written as 0.1.
double ShortestDouble(float value);

// What a JSON value is, for the notes.
const char* KindOf(const nlohmann::ordered_json& json);

template <class I>
bool ReadInteger(const nlohmann::ordered_json& json, I& out, RecordRepairs& repairs, const std::string& field) {
  using Limits = std::numeric_limits<I>;
  auto clamped = [&](I value, const std::string& saved) {
    repairs.Note(field, saved + " is out of range, read as " + std::to_string(value));
    out = value;
    return true;
  };
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(Limits::max())) return clamped(Limits::max(), std::to_string(v));
    out = static_cast<I>(v);
    return true;
  }
  if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (v < 0) return clamped(0, std::to_string(v));
      if (static_cast<uint64_t>(v) > Limits::max()) return clamped(Limits::max(), std::to_string(v));
    } else {
      if (v < Limits::min()) return clamped(Limits::min(), std::to_string(v));
      if (v > Limits::max()) return clamped(Limits::max(), std::to_string(v));
    }
    out = static_cast<I>(v);
    return true;
  }
  // A whole number written as a float (1e300) is a number still, only a large one.
  if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>()) {
    const double v = json.get<double>();
    const std::string saved = json.dump();
    if (v <= static_cast<double>(Limits::min())) return clamped(Limits::min(), saved);
    if (v >= static_cast<double>(Limits::max())) return clamped(Limits::max(), saved);
    out = static_cast<I>(v);
    return true;
  }
  repairs.Note(field, std::string("expected a whole number, found ") + KindOf(json) + ", kept the default");
  return false;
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
bool Read(const nlohmann::ordered_json& json, F& out, RecordRepairs& repairs, const std::string& field) {
  auto wrong = [&](const char* expected) {
    repairs.Note(field, std::string("expected ") + expected + ", found " + KindOf(json) + ", kept the default");
    return false;
  };
  if constexpr (std::is_same_v<F, bool>) {
    if (!json.is_boolean()) return wrong("true or false");
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<F>) {
    // An enumeration value out of its type's range means nothing; it is not clamped.
    using U = std::underlying_type_t<F>;
    const bool fits = (json.is_number_unsigned() && json.get<uint64_t>() <= static_cast<uint64_t>(
                                                                              std::numeric_limits<U>::max())) ||
                      (json.is_number_integer() && !json.is_number_unsigned() &&
                       json.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                       json.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<U>::max()));
    if (!fits) return wrong("one of its values");
    out = static_cast<F>(json.get<int64_t>());
    return true;
  } else if constexpr (std::is_integral_v<F>) {
    return ReadInteger(json, out, repairs, field);
  } else if constexpr (std::is_floating_point_v<F>) {
    if (!json.is_number()) return wrong("a number");
    const double v = json.get<double>();
    const double most = static_cast<double>(std::numeric_limits<F>::max());
    if (v > most || v < -most) {
      out = static_cast<F>(v > 0 ? most : -most);
      repairs.Note(field, json.dump() + " is out of range, read as " + std::to_string(out));
      return true;
    }
    out = static_cast<F>(v);
    return true;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (!json.is_string()) return wrong("a string");
    out = json.get<std::string>();
    return true;
  } else if constexpr (IsVector<F>::value) {
    if (!json.is_array()) return wrong("a list");
    F list;
    for (size_t i = 0; i < json.size(); ++i) {
      typename F::value_type element{};
      if (Read(json[i], element, repairs, field + "[" + std::to_string(i) + "]"))
        list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
  } else {
    static_assert(JsonRecord<F>, "a saved field must be a number, bool, string, list or record");
    if (!json.is_object()) return wrong("an object");
    return FromJson(json, out, repairs, field + ".");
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

template <class F>
void ReadField(const nlohmann::ordered_json& object, std::string_view key, F& out, RecordRepairs& repairs,
               const std::string& prefix) {
  const std::string path = prefix + std::string(key);
  const auto it = object.find(std::string(key));
  if (it == object.end())
    repairs.Note(path, "missing, kept the default");
  else
    json_record_detail::Read(*it, out, repairs, path);
}

template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record, RecordRepairs& repairs, const std::string& prefix) {
  if (!json.is_object()) return false;
  VisitJsonFields(record, [&](std::string_view name, auto& field) { ReadField(json, name, field, repairs, prefix); });
  return true;
}

template <JsonRecord T>
bool FromJson(const nlohmann::ordered_json& json, T& record) {
  RecordRepairs ignored;
  return FromJson(json, record, ignored);
}

template <JsonRecord T>
std::string ToJsonText(const T& record) {
  // Invalid UTF-8 in a string is replaced rather than failing the whole record.
  return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record, RecordRepairs& repairs) {
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  return FromJson(json, record, repairs);
}

template <JsonRecord T>
bool FromJsonText(std::string_view text, T& record) {
  RecordRepairs ignored;
  return FromJsonText(text, record, ignored);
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
