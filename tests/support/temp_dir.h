#pragma once
// A fresh directory under the system temp folder, removed with everything in it on destruction.
#include <string>

namespace td::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return dir; }
  std::string File(const std::string& name) const { return dir + "/" + name; }

 private:
  std::string dir;
};

}  // namespace td::test
