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

// A whole file as bytes (empty when it cannot be read), and a file replaced by `text`.
std::string ReadText(const std::string& file);
void WriteText(const std::string& file, const std::string& text);

}  // namespace td::test
