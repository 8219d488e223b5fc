#pragma once
// The file operations the preference store does, one call per system call, so that a test can put
// its own in place: to see the order of the writes, syncs and renames of a save, to make one of them
// fail, or to stop a process in the middle of a save. The game always uses Posix().
#include <sys/types.h>

#include <string>

namespace td {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Each returns what the system call of the same name returns and leaves errno as it sets it.
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buffer, size_t size) = 0;
  virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  // True when something, of any kind, is at `path` (a dangling link counts).
  virtual bool Exists(const std::string& path) = 0;

  // The real file system.
  static FileOps& Posix();
};

}  // namespace td
