/*
 * Passes each file operation straight to POSIX and keeps no state, so short reads, short writes
 * and EINTR are left for the caller to handle.
 */
#include "engine/storage/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace td {
namespace {

class PosixFileOps final : public FileOps {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override { return ::open(path.c_str(), flags, mode); }
  ssize_t Read(int fd, void* buffer, size_t size) override { return ::read(fd, buffer, size); }
  ssize_t Write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const std::string& from, const std::string& to) override { return std::rename(from.c_str(), to.c_str()); }
  int Unlink(const std::string& path) override { return ::unlink(path.c_str()); }
  bool Exists(const std::string& path) override {
    struct stat st{};
    // lstat examines the link itself; stat would follow a dangling one, fail and report a taken
    // name as free.
    return ::lstat(path.c_str(), &st) == 0;
  }
};

}  // namespace

FileOps& FileOps::Posix() {
  // Built on the first call and shared by every caller.
  static PosixFileOps posix;
  return posix;
}

}  // namespace td
