#include "tests/support/full_disk.h"

#include <csignal>

namespace td::test {

FullDisk::FullDisk() {
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // A write past the limit fails with EFBIG instead of ending the process.
  previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() {
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
}

}  // namespace td::test
