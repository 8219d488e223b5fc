#pragma once
// A full disk, as far as this process can tell, while it lives: no file may grow past a few bytes.
// Works for root too, which a read-only mode does not stop.
#include <sys/resource.h>

namespace td::test {

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

}  // namespace td::test
