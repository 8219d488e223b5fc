#pragma once
// The key-value preference store that holds all saved progress: strings, ints and floats by key,
// in one JSON file in the data directory.
//
// Reading and writing go to memory; Save() writes the file, atomically and durably: the contents
// go to a temporary file with a name of its own ("<file>.tmp-PID-N"), which is synced; the current
// file becomes the previous generation "<file>.bak"; the temp file is renamed over the live one and
// the directory is synced. A crash or power loss at any instant leaves the old or the new contents
// (a kill between the two renames leaves only the backup, which loading then uses).
//
// One game per profile: opening takes the lock "<file>.lock". A store that finds it held by another
// game reads the files but never writes them (Save() fails with an error line saying why).
//
// Opening reads the live file and never blocks. A live file that cannot be read (an I/O or
// permission error) or does not parse, and anything at the store's names that is not a regular file
// (a directory, a FIFO), is set aside as "<file>.corrupt-N" (never deleted, never overwritten) with a
// log line, and the backup is read instead; when neither can be used the store starts empty with an
// error line. A live file that could be neither read nor set aside is never overwritten: saving
// fails until it is dealt with. A value nested more deeply than any record needs is dropped with a
// warning, the file it came from copied aside first. A save that cannot be written logs an error
// and returns false; the contents stay in memory and the next Save() tries again.
//
// GameApp opens the game's store at boot and makes it Current(); the game reaches it only so.
// Main thread only.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/file_ops.h"

namespace td {

class ProfileLock;

class PreferenceStore {
 public:
  // Deeper values are dropped at load: saving them would recurse once per level.
  static constexpr int kMaxNesting = 64;

  // A store that lives in memory only (Save() reports false); for tests that need no file.
  PreferenceStore();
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
  bool HasString(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Copies the value under `key` to "<key>.corrupt-N", kept and saved like any other entry, before
  // its owner replaces a value it could not use. Keeping the same value twice reuses its copy.
  // Returns the copy's key (empty when there is nothing under `key`).
  std::string KeepAside(const std::string& key);

  // Writes the contents to the file if they changed since the last successful save. True when the
  // file holds the contents afterwards.
  bool Save();

  // Another game holds this profile: nothing is ever written.
  bool inUseElsewhere() const { return profileInUse; }
  const std::string& path() const { return filePath; }
  std::string backupPath() const { return filePath + ".bak"; }

 private:
  enum class ReadResult { Loaded, Missing, Unreadable, Corrupt, NotAFile };
  void Load();
  ReadResult ReadFile(const std::string& file, std::string& problem);
  // Moves a bad file aside; false (with an error line) when it cannot be moved.
  bool SetAside(const std::string& file, std::string& aside);
  // Before a save: whatever stands at the name and is not a regular file goes aside.
  bool ClearTheWay(const std::string& file, std::string& problem);
  void DropDeepValues(const std::string& file, const std::string& text);
  void RemoveStaleTemporaries();
  void Put(const std::string& key, nlohmann::json value);

  std::string filePath;
  FileOps* files = &FileOps::Posix();
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
  std::unique_ptr<ProfileLock> lock;
  bool profileInUse = false;
  // A live file that could be neither read nor set aside: saving would destroy it.
  bool liveMustStay = false;
  // The same for the backup: saves then go straight to the live file.
  bool backupMustStay = false;
};

}  // namespace td
