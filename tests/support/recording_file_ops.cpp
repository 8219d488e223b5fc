/*
 * Every operation goes through Step first, which writes down its line and asks the hook, and
 * reaches Posix() only when the answer is 0. Open ties the new descriptor to its file's name in
 * openFiles, so that Read, Write and Fsync, which get only a number, can still be recorded by
 * name. Close ends that tie.
 */
#include "tests/support/recording_file_ops.h"

#include <fcntl.h>

#include <cerrno>

namespace td::test {

bool RecordingFileOps::Step(const std::string& op) {
  ops.push_back(op);
  const int error = before ? before(op) : 0;
  if (error == 0) return true;
  errno = error;
  return false;
}

std::string RecordingFileOps::Name(const std::string& path) const {
  if (path == rootDir) return "<dir>";
  // The slash belongs to the prefix: with root "/tmp/a", "/tmp/a/x" reads "x" while "/tmp/ab/x"
  // stays whole.
  if (path.rfind(rootDir + "/", 0) == 0) return path.substr(rootDir.size() + 1);
  return path;
}

std::string RecordingFileOps::NameOf(int fd) const {
  const auto it = openFiles.find(fd);
  // A descriptor that Open did not record here, or that was closed since, reads as its number,
  // such as "fd 7".
  return it == openFiles.end() ? "fd " + std::to_string(fd) : it->second;
}

int RecordingFileOps::Open(const std::string& path, int flags, mode_t mode) {
  if (!Step(std::string(flags & O_CREAT ? "create " : "open ") + Name(path))) return -1;
  const int fd = Posix().Open(path, flags, mode);
  // Assignment replaces any older entry, since the system hands out closed numbers again.
  if (fd >= 0) openFiles[fd] = Name(path);
  return fd;
}

ssize_t RecordingFileOps::Read(int fd, void* buffer, size_t size) {
  if (!Step("read " + NameOf(fd))) return -1;
  return Posix().Read(fd, buffer, size);
}

ssize_t RecordingFileOps::Write(int fd, const void* data, size_t size) {
  if (!Step("write " + NameOf(fd))) return -1;
  return Posix().Write(fd, data, size);
}

int RecordingFileOps::Fsync(int fd) {
  if (!Step("fsync " + NameOf(fd))) return -1;
  return Posix().Fsync(fd);
}

int RecordingFileOps::Close(int fd) {
  // Taken before the erase, after which the line would show only the number.
  const std::string name = NameOf(fd);
  openFiles.erase(fd);
  // A close that fails still releases the descriptor, as the system's does.
  if (!Step("close " + name)) {
    // The real close may change errno, and the caller must see the hook's error.
    const int error = errno;
    Posix().Close(fd);
    errno = error;
    return -1;
  }
  return Posix().Close(fd);
}

int RecordingFileOps::Rename(const std::string& from, const std::string& to) {
  if (!Step("rename " + Name(from) + " " + Name(to))) return -1;
  return Posix().Rename(from, to);
}

int RecordingFileOps::Unlink(const std::string& path) {
  if (!Step("unlink " + Name(path))) return -1;
  return Posix().Unlink(path);
}

bool RecordingFileOps::Exists(const std::string& path) {
  if (!Step("exists " + Name(path))) return false;
  return Posix().Exists(path);
}

}  // namespace td::test
