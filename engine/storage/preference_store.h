#pragma once
// The key-value preference store that holds all saved progress: strings, ints and floats by key,
// in one JSON file in the data directory.
//
// Reading and writing go to memory; Save() writes the file, atomically and durably: the contents
// go to "<file>.tmp", which is synced; the current file becomes the previous generation
// "<file>.bak"; the temp file is renamed over the live one and the directory is synced. A crash or
// power loss at any instant leaves the old or the new contents (a kill between the two renames
// leaves only the backup, which loading then uses).
//
// Opening reads the live file. One that does not parse is reported with a warning, set aside as
// "<file>.corrupt-N" (never deleted, never overwritten) and the backup is read instead; when neither
// can be used the store starts empty with an error line. A save that cannot be written logs an
// error and returns false; the contents stay in memory and the next Save() tries again.
//
// GameApp opens the game's store at boot and makes it Current(); the game reaches it only so.
// Main thread only.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/file_ops.h"

namespace td {

class PreferenceStore {
 public:
  // A store that lives in memory only (Save() reports false); for tests that need no file.
  PreferenceStore() = default;
  // Opens the store kept in `path`, reading it (or its backup) at once. Tests may pass their own
  // file operations; the store keeps a reference to them.
  explicit PreferenceStore(std::string path, FileOps& files = FileOps::Posix());
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The store the game uses. Without one (a set-up fault) an error line is written once and an
  // in-memory store stands in, so nothing crashes.
  static PreferenceStore& Current();
  static void SetCurrent(PreferenceStore* store);

  // A getter returns the default when the key is missing or holds another type.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the contents to the file if they changed since the last successful save. True when the
  // file holds the contents afterwards.
  bool Save();

  const std::string& path() const { return filePath; }
  std::string backupPath() const { return filePath + ".bak"; }

 private:
  enum class ReadResult { Loaded, Missing, Unreadable, Corrupt };
  void Load();
  ReadResult ReadFile(const std::string& file, std::string& problem);
  std::string SetAside(const std::string& file);
  void Put(const std::string& key, nlohmann::json value);

  std::string filePath;
  FileOps* files = &FileOps::Posix();
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
};

}  // namespace td
