#include "engine/storage/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace td {

ProfileLock::ProfileLock(std::string path) : lockPath(std::move(path)) {
  // Non-blocking: a FIFO or a device someone put at the lock's name must not hang the start.
  fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
  if (fd < 0) {
    why = "cannot open " + lockPath + ": " + std::strerror(errno);
    return;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = lockPath + " is not a regular file";
    ::close(fd);
    fd = -1;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockState = State::Held;
    return;
  }
  const int error = errno;
  lockState = error == EWOULDBLOCK ? State::InUse : State::Failed;
  why = error == EWOULDBLOCK ? "another game is using it" : "cannot lock " + lockPath + ": " + std::strerror(error);
  ::close(fd);
  fd = -1;
}

ProfileLock::~ProfileLock() {
  // Closing drops the lock; the file stays, since removing it would race with a game taking it.
  if (fd >= 0) ::close(fd);
}

}  // namespace td
