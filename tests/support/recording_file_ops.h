#pragma once
// File operations that do the real thing and write down each one, in order, as a line such as
// "create prefs.json.tmp", "fsync prefs.json.tmp" or "rename prefs.json.tmp prefs.json" (names
// relative to a root directory, which itself reads "<dir>"). A hook that runs before each operation
// can make it fail with an errno, or stop the process there.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/file_ops.h"

namespace td::test {

class RecordingFileOps final : public FileOps {
 public:
  explicit RecordingFileOps(std::string root) : rootDir(std::move(root)) {}

  // The operations since construction or the last Clear().
  const std::vector<std::string>& Ops() const { return ops; }
  // Forgets the operations so far.
  void Clear() { ops.clear(); }
  // Runs before every operation with its line, once that is recorded; a nonzero result makes the
  // operation fail with that errno instead of running.
  std::function<int(const std::string& op)> before;

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, size_t size) override;
  ssize_t Write(int fd, const void* data, size_t size) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  bool Exists(const std::string& path) override;

 private:
  // Records the line; false (errno set) when this operation is the one made to fail.
  bool Step(const std::string& op);
  std::string Name(const std::string& path) const;
  std::string NameOf(int fd) const;

  std::string rootDir;
  std::vector<std::string> ops;
  std::map<int, std::string> openFiles;
};

}  // namespace td::test
