#include "engine/storage/preference_store.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace td {
namespace {

PreferenceStore* current = nullptr;

std::string ErrorText(int error) { return std::strerror(error); }

std::string DirectoryOf(const std::string& file) {
  const std::string dir = std::filesystem::path(file).parent_path().string();
  return dir.empty() ? "." : dir;
}

// Reads a whole file; false with errno set when it cannot be opened or read.
bool ReadAll(FileOps& files, const std::string& file, std::string& out) {
  const int fd = files.Open(file, O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  out.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = files.Read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      files.Close(fd);
      errno = error;
      return false;
    }
  }
  files.Close(fd);
  return true;
}

// Writes and syncs a new file; on failure `step` says what failed and errno why.
bool WriteDurably(FileOps& files, const std::string& file, const std::string& text, const char*& step) {
  step = "create";
  const int fd = files.Open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  step = "write";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = files.Write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      files.Close(fd);
      errno = error;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  step = "sync";
  if (files.Fsync(fd) != 0) {
    const int error = errno;
    files.Close(fd);
    errno = error;
    return false;
  }
  step = "close";
  return files.Close(fd) == 0;
}

bool SyncDirectory(FileOps& files, const std::string& dir) {
  const int fd = files.Open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = files.Fsync(fd) == 0;
  const int error = errno;
  files.Close(fd);
  errno = error;
  return ok;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path, FileOps& fileOps) : filePath(std::move(path)), files(&fileOps) {
  Load();
}

PreferenceStore::~PreferenceStore() {
  if (current == this) current = nullptr;
}

PreferenceStore& PreferenceStore::Current() {
  if (current) return *current;
  static PreferenceStore standIn;
  static bool reported = false;
  if (!reported) {
    reported = true;
    Log::Error("No preference store is open; preferences are kept in memory only");
  }
  return standIn;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { current = store; }

// ---- Values ----

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values.find(key);
  if (it == values.end() || !it->is_number_integer()) return defaultValue;
  if (it->is_number_unsigned()) {
    const uint64_t v = it->get<uint64_t>();
    return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
  }
  const int64_t v = it->get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(v);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values.find(key);
  return it != values.end() && it->is_number_float() ? static_cast<float>(it->get<double>()) : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }
void PreferenceStore::SetInt(const std::string& key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Put(key, static_cast<double>(value)); }

void PreferenceStore::Put(const std::string& key, nlohmann::json value) {
  const auto it = values.find(key);
  // Numbers compare by value across their JSON types; an int and an equal float are still a change.
  if (it != values.end() && *it == value && it->is_number_float() == value.is_number_float()) return;
  values[key] = std::move(value);
  dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) dirty = true;
}

void PreferenceStore::DeleteAll() {
  if (values.empty()) return;
  values = nlohmann::json::object();
  dirty = true;
}

// ---- Saving ----

bool PreferenceStore::Save() {
  if (filePath.empty()) return false;
  if (!dirty) return true;
  // Invalid UTF-8 in a string is replaced rather than failing the whole save; a float that is not
  // finite is written as null and reads back as missing.
  const std::string text = values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  const std::string temp = filePath + ".tmp";
  const char* step = "";
  auto fail = [&](const std::string& what) {
    Log::Error("Cannot save preferences to " + filePath + ": " + what);
    files->Unlink(temp);
    return false;
  };
  if (!WriteDurably(*files, temp, text, step)) return fail(std::string(step) + " " + temp + ": " + ErrorText(errno));
  if (files->Rename(filePath, backupPath()) != 0 && errno != ENOENT)
    return fail("keep " + backupPath() + ": " + ErrorText(errno));
  if (files->Rename(temp, filePath) != 0) return fail("rename " + temp + ": " + ErrorText(errno));
  if (!SyncDirectory(*files, DirectoryOf(filePath))) return fail("sync the directory: " + ErrorText(errno));
  dirty = false;
  return true;
}

// ---- Loading ----

PreferenceStore::ReadResult PreferenceStore::ReadFile(const std::string& file, std::string& problem) {
  std::string text;
  if (!ReadAll(*files, file, text)) {
    if (errno == ENOENT) return ReadResult::Missing;
    problem = ErrorText(errno);
    return ReadResult::Unreadable;
  }
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    problem = text.empty() ? "it is empty" : "it is not valid JSON";
    return ReadResult::Corrupt;
  }
  if (!parsed.is_object()) {
    problem = "it does not hold an object";
    return ReadResult::Corrupt;
  }
  values = std::move(parsed);
  return ReadResult::Loaded;
}

std::string PreferenceStore::SetAside(const std::string& file) {
  for (int n = 1;; ++n) {
    const std::string aside = file + ".corrupt-" + std::to_string(n);
    if (files->Exists(aside)) continue;
    if (files->Rename(file, aside) == 0) return aside;
    Log::Error("Cannot set aside " + file + ": " + ErrorText(errno));
    return file;
  }
}

void PreferenceStore::Load() {
  std::string problem;
  const ReadResult live = ReadFile(filePath, problem);
  if (live == ReadResult::Loaded) return;
  if (live == ReadResult::Corrupt) {
    const std::string aside = SetAside(filePath);
    Log::Warning("Preferences file " + filePath + " does not parse (" + problem + "); kept as " + aside +
                 ", reading the backup");
  } else if (live == ReadResult::Unreadable) {
    Log::Error("Cannot read preferences file " + filePath + ": " + problem + "; reading the backup");
  }

  const std::string backup = backupPath();
  const ReadResult previous = ReadFile(backup, problem);
  if (previous == ReadResult::Loaded) {
    if (live == ReadResult::Missing) Log::Warning("Preferences file " + filePath + " is missing; read the backup");
    // The live file is gone or bad: the next save writes it again even if nothing changes.
    dirty = true;
    return;
  }
  if (previous == ReadResult::Missing && live == ReadResult::Missing) return;  // a first start
  if (previous == ReadResult::Corrupt) {
    const std::string aside = SetAside(backup);
    Log::Warning("Preferences backup " + backup + " does not parse (" + problem + "); kept as " + aside);
  }
  Log::Error("No readable preferences in " + filePath + " or its backup; starting with empty preferences");
  values = nlohmann::json::object();
}

}  // namespace td
