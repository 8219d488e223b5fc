#pragma once
// One game per profile: an exclusive lock on a file next to the saves, held for as long as this
// object lives. The kernel drops it when the process ends, however it ends, so a killed game never
// leaves its profile locked.
//
// The preference store takes it when it opens; a second game on the same data directory finds it
// held and runs read-only.
#include <string>

namespace td {

class ProfileLock {
 public:
  enum class State { Held, InUse, Failed };

  // Tries once, without waiting.
  explicit ProfileLock(std::string path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  State state() const { return lockState; }
  bool held() const { return lockState == State::Held; }
  // Why the lock is not held (empty when it is).
  const std::string& problem() const { return why; }

 private:
  std::string lockPath;
  int fd = -1;
  State lockState = State::Failed;
  std::string why;
};

}  // namespace td
