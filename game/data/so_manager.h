#pragma once
// A persistent manager with its record type T: loads T from the preference store (or builds a new
// player's record), and saves it back as JSON under the manager's name.
//
// Fields missing from a stored text keep the record's declared defaults; text that is not a JSON
// object is logged and replaced by a new player's record.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/preference_store.h"
#include "game/data/so_manager_base.h"
#include "game/data/so_manager_data.h"

namespace td {

// A record's saved text. Records declared with TD_JSON_RECORD use the JSON record helpers; a record
// that holds records writing themselves declares its own overloads next to it.
template <JsonRecord T>
std::string RecordToText(const T& record) {
  return ToJsonText(record);
}
template <JsonRecord T>
bool RecordFromText(std::string_view text, T& record) {
  return FromJsonText(text, record);
}

template <class T>
class SOManager : public SOManagerBase {
  static_assert(std::is_base_of_v<SOManagerData, T> && std::is_default_constructible_v<T>);

 public:
  // The record. Others read it (and a few views set flags in it); only the manager replaces it.
  T& Data() { return data; }
  const T& Data() const { return data; }

  void Initialize() override {
    SOManagerBase::Initialize();
    Load();
    isInitialized = true;
  }
  void Deinitialize() override { isInitialized = false; }
  void SaveData() override { PreferenceStore::Current().SetString(name, RecordToText(data)); }

 protected:
  // Overrides call this first, then derive their run-time state from Data.
  virtual void Load() {
    const std::string text = PreferenceStore::Current().GetString(name, "");
    if (text.empty() || text == "null") {
      data = NewDataConstructor();
      return;
    }
    T loaded;
    if (RecordFromText(text, loaded)) {
      data = std::move(loaded);
    } else {
      // A record the game cannot read is treated like a missing one rather than stopping the game.
      Log::Error(name + " record could not be read, starting from defaults");
      data = NewDataConstructor();
    }
  }
  virtual T NewDataConstructor() { return T{}; }

  T data{};
};

}  // namespace td
