#pragma once
// A persistent manager with its record type T: loads T from the preference store (or builds a new
// player's record), and saves it back as JSON under the manager's name.
//
// A stored record is read over a new player's record, so a field that is missing or cannot be used
// keeps the new player's value; a number out of range is clamped to the range the game allows
// (RepairRecord), never zeroed. Whatever had to be mended is logged, field by field, and the text as
// it was saved is kept aside in the store first ("<name>.corrupt-N"), as is an entry that is not a
// string or a text that is not a JSON object, which give a new player's record.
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
bool RecordFromText(std::string_view text, T& record, RecordRepairs& repairs) {
  return FromJsonText(text, record, repairs);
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
    PreferenceStore& store = PreferenceStore::Current();
    if (store.HasKey(name) && !store.HasString(name)) {
      Replace(store, "is not a text");
      return;
    }
    const std::string text = store.GetString(name, "");
    if (text.empty() || text == "null") {
      data = NewDataConstructor();
      return;
    }
    T loaded = NewDataConstructor();
    RecordRepairs repairs;
    if (!RecordFromText(text, loaded, repairs)) {
      Replace(store, "is not a JSON object");
      return;
    }
    RepairRecord(loaded, repairs);
    if (!repairs.empty()) {
      const std::string aside = store.KeepAside(name);
      for (const std::string& note : repairs.Notes()) Log::Warning(name + " record: " + note);
      Log::Warning(name + " record was mended; the text it was saved as is kept under " + aside);
    }
    data = std::move(loaded);
  }
  // Brings saved values the game cannot use into its range (a negative balance to 0), noting each.
  virtual void RepairRecord(T& record, RecordRepairs& repairs) {
    (void)record;
    (void)repairs;
  }
  virtual T NewDataConstructor() { return T{}; }

  T data{};

 private:
  // A record the game cannot read at all is treated like a missing one rather than stopping the game.
  void Replace(PreferenceStore& store, const std::string& why) {
    const std::string aside = store.KeepAside(name);
    Log::Error(name + " record " + why + "; kept under " + aside + ", starting from a new player's record");
    data = NewDataConstructor();
  }
};

}  // namespace td
