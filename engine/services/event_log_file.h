#pragma once
// The analytics events of this installation as JSON lines, one event a line, in a file of bounded
// size. When the next line would take the file past `maxBytes` the file becomes `<path>.1`
// (replacing the older generation) and a new file starts, so the two together never hold more than
// twice the cap. A write that fails (a full disk, a read-only directory) drops that line, writes one
// warning until a write works again, and the game goes on.
#include <cstddef>
#include <cstdio>
#include <string>

namespace td {

class EventLogFile {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;
  explicit EventLogFile(std::string path, std::size_t maxBytes = kDefaultMaxBytes);
  ~EventLogFile();
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  // One line; a newline is added. Lines longer than the cap are dropped with a warning.
  void Append(const std::string& line);
  const std::string& path() const { return filePath; }

 private:
  bool Open();
  void Rotate();
  void Failed(const std::string& what);
  std::string filePath;
  std::size_t maxBytes;
  std::FILE* file = nullptr;
  std::size_t size = 0;
  bool warned = false;
};

}  // namespace td
