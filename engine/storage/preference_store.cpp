#include "engine/storage/preference_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/json_depth.h"
#include "engine/storage/profile_lock.h"

namespace td {
namespace {

PreferenceStore* current = nullptr;

std::string ErrorText(int error) { return std::strerror(error); }

std::string DirectoryOf(const std::string& file) {
  const std::string dir = std::filesystem::path(file).parent_path().string();
  return dir.empty() ? "." : dir;
}

// What stands at a name: nothing, a regular file (a symlink to one counts), or something else.
enum class Kind { None, Regular, Other };

Kind KindAt(const std::string& file) {
  struct stat st{};
  if (::stat(file.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
  // A dangling symlink: rename replaces it like a missing file.
  return Kind::None;
}

// Reads a whole regular file; false with errno set when it cannot be opened or read. Opening does
// not block, whatever was put at the name since it was looked at.
bool ReadAll(FileOps& files, const std::string& file, std::string& out) {
  const int fd = files.Open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) return false;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    files.Close(fd);
    errno = EISDIR;
    return false;
  }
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

// Creates `file`, which must not exist, and writes and syncs `text` to it; on failure `step` says
// what failed and errno why.
bool WriteDurably(FileOps& files, const std::string& file, const std::string& text, const char*& step) {
  step = "create";
  const int fd = files.Open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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

// The first "<file>.corrupt-N" that is free.
std::string FreeAsideName(FileOps& files, const std::string& file) {
  for (int n = 1;; ++n) {
    std::string aside = file + ".corrupt-" + std::to_string(n);
    if (!files.Exists(aside)) return aside;
  }
}

// A temporary name no other process or save uses: this process's id and a count of its saves. It
// is created exclusively, so a leftover of a dead process with the same id fails one save, not two
// files; the next open with the lock held removes the leftover.
std::string NewTemporaryName(const std::string& file) {
  static unsigned long saves = 0;
  return file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++saves);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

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
  if (it == values.end() || !it->is_number_float()) return defaultValue;
  // A double beyond a float's range is no float the game wrote; converting it would be undefined.
  const double v = it->get<double>();
  return std::abs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : defaultValue;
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

bool PreferenceStore::HasString(const std::string& key) const {
  const auto it = values.find(key);
  return it != values.end() && it->is_string();
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) dirty = true;
}

void PreferenceStore::DeleteAll() {
  if (values.empty()) return;
  values = nlohmann::json::object();
  dirty = true;
}

std::string PreferenceStore::KeepAside(const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return {};
  for (int n = 1;; ++n) {
    std::string aside = key + ".corrupt-" + std::to_string(n);
    const auto kept = values.find(aside);
    if (kept == values.end()) {
      values[aside] = *it;
      dirty = true;
      return aside;
    }
    if (*kept == *it) return aside;
  }
}

// ---- Saving ----

bool PreferenceStore::ClearTheWay(const std::string& file, std::string& problem) {
  if (KindAt(file) != Kind::Other) return true;
  std::string aside;
  if (!SetAside(file, aside)) {
    problem = file + " is not a regular file and cannot be moved aside";
    return false;
  }
  Log::Warning(file + " was not a regular file; moved aside as " + aside);
  return true;
}

bool PreferenceStore::Save() {
  if (filePath.empty()) return false;
  auto refuse = [&](const std::string& why) {
    Log::Error("Cannot save preferences to " + filePath + ": " + why);
    return false;
  };
  if (profileInUse) return refuse("the profile is in use by another game");
  if (liveMustStay) return refuse("the file there could not be read or moved aside, so it is left untouched");
  if (!dirty) return true;
  // Invalid UTF-8 in a string is replaced rather than failing the whole save; a float that is not
  // finite is written as null and reads back as missing.
  const std::string text = values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  // A name of its own, so that no other writer (a game that ignored the lock, an old version) can
  // rename our half-written file into place, or we theirs.
  const std::string temp = NewTemporaryName(filePath);
  const char* step = "";
  auto fail = [&](const std::string& what) {
    // A file that could not be created is not ours to remove.
    if (std::string(step) != "create") files->Unlink(temp);
    return refuse(what);
  };
  if (!WriteDurably(*files, temp, text, step))
    return fail(std::string(step) + " " + temp + ": " + ErrorText(errno));
  std::string problem;
  if (!ClearTheWay(filePath, problem)) return fail(problem);
  if (!backupMustStay) {
    if (!ClearTheWay(backupPath(), problem)) return fail(problem);
    if (files->Rename(filePath, backupPath()) != 0 && errno != ENOENT)
      return fail("keep " + backupPath() + ": " + ErrorText(errno));
  }
  if (files->Rename(temp, filePath) != 0) return fail("rename " + temp + ": " + ErrorText(errno));
  if (!SyncDirectory(*files, DirectoryOf(filePath))) return refuse("sync the directory: " + ErrorText(errno));
  dirty = false;
  return true;
}

// ---- Loading ----

PreferenceStore::ReadResult PreferenceStore::ReadFile(const std::string& file, std::string& problem) {
  const Kind kind = KindAt(file);
  if (kind == Kind::None) return ReadResult::Missing;
  if (kind == Kind::Other) {
    problem = "it is not a regular file";
    return ReadResult::NotAFile;
  }
  std::string text;
  if (!ReadAll(*files, file, text)) {
    if (errno == ENOENT) return ReadResult::Missing;
    problem = errno == EISDIR ? "it is not a regular file" : ErrorText(errno);
    return errno == EISDIR ? ReadResult::NotAFile : ReadResult::Unreadable;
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
  DropDeepValues(file, text);
  return ReadResult::Loaded;
}

void PreferenceStore::DropDeepValues(const std::string& file, const std::string& text) {
  std::vector<std::string> deep;
  for (auto it = values.begin(); it != values.end(); ++it)
    if (NestsDeeperThan(it.value(), kMaxNesting)) deep.push_back(it.key());
  if (deep.empty()) return;
  std::string kept = "nowhere";
  if (!profileInUse) {
    kept = FreeAsideName(*files, file);
    const char* step = "";
    if (!WriteDurably(*files, kept, text, step)) {
      Log::Error("Cannot copy " + file + " aside as " + kept + ": " + ErrorText(errno));
      kept = "nowhere";
    }
  }
  for (const std::string& key : deep) {
    Log::Warning("Preference " + key + " in " + file + " nests more than " + std::to_string(kMaxNesting) +
                 " levels deep and is dropped; the file is kept as " + kept);
    values.erase(key);
  }
  dirty = true;
}

bool PreferenceStore::SetAside(const std::string& file, std::string& aside) {
  aside = FreeAsideName(*files, file);
  if (files->Rename(file, aside) == 0) return true;
  Log::Error("Cannot set aside " + file + ": " + ErrorText(errno));
  return false;
}

void PreferenceStore::RemoveStaleTemporaries() {
  // Temporary files of saves that a crash or kill interrupted; ours are unique, so nobody else
  // would ever replace them. The lock says no other game is saving now.
  const std::filesystem::path live(filePath);
  const std::string prefix = live.filename().string() + ".tmp";
  DIR* dir = ::opendir(DirectoryOf(filePath).c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string path = (live.parent_path() / name).string();
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files->Unlink(path);
  }
  ::closedir(dir);
}

void PreferenceStore::Load() {
  lock = std::make_unique<ProfileLock>(filePath + ".lock");
  // The owner says what a profile in use means for it (the game refuses to start).
  if (lock->state() == ProfileLock::State::InUse) {
    profileInUse = true;
  } else if (!lock->held()) {
    Log::Warning("Cannot lock the profile (" + lock->problem() + "); another game could use it at the same time");
  }
  if (lock->held()) RemoveStaleTemporaries();

  // A bad file that belongs to another game's profile is not ours to move.
  auto setAside = [this](const std::string& file, std::string& aside) {
    if (profileInUse) {
      aside = file;
      return false;
    }
    return SetAside(file, aside);
  };

  std::string problem;
  const ReadResult live = ReadFile(filePath, problem);
  if (live == ReadResult::Loaded) return;
  if (live != ReadResult::Missing) {
    std::string aside;
    if (!setAside(filePath, aside)) liveMustStay = !profileInUse;
    const std::string what = live == ReadResult::Corrupt ? "does not parse" : "cannot be read";
    const std::string line =
        "Preferences file " + filePath + " " + what + " (" + problem + "); kept as " + aside + ", reading the backup";
    if (live == ReadResult::Corrupt) Log::Warning(line);
    else Log::Error(line);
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
  if (previous != ReadResult::Missing) {
    std::string aside;
    if (!setAside(backup, aside)) backupMustStay = !profileInUse;
    const std::string what = previous == ReadResult::Corrupt ? "does not parse" : "cannot be read";
    Log::Warning("Preferences backup " + backup + " " + what + " (" + problem + "); kept as " + aside);
  }
  Log::Error("No readable preferences in " + filePath + " or its backup; starting with empty preferences");
  values = nlohmann::json::object();
}

}  // namespace td
