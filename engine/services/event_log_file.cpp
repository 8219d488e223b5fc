/*
 * Append drives the rest: it opens the file on demand, rotates when the next line would not fit,
 * then writes and flushes. Open measures the file each time it reopens it, so `size` starts from
 * what is on disk. Setting the handle to null is how both a rotation and a failed write force that
 * fresh start.
 */
#include "engine/services/event_log_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace td {

EventLogFile::EventLogFile(std::string path, std::size_t maxBytes) : filePath(std::move(path)), maxBytes(maxBytes) {}

EventLogFile::~EventLogFile() {
  if (file) std::fclose(file);
}

bool EventLogFile::Open() {
  if (file) return true;
  file = std::fopen(filePath.c_str(), "ab");
  if (!file) {
    Failed("cannot open it: " + std::string(std::strerror(errno)));
    return false;
  }
  struct stat info {};
  // Counts what earlier runs left in the file, so the cap holds across restarts.
  size = fstat(fileno(file), &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
  return true;
}

void EventLogFile::Rotate() {
  std::fclose(file);
  file = nullptr;
  if (std::rename(filePath.c_str(), (filePath + ".1").c_str()) != 0) {
    // Without the rename the file would only grow: start it again empty instead.
    std::FILE* truncated = std::fopen(filePath.c_str(), "wb");
    if (truncated) std::fclose(truncated);
  }
  size = 0;
}

void EventLogFile::Append(const std::string& line) {
  const std::size_t length = line.size() + 1;
  if (length > maxBytes) {
    Log::Warning("Analytics event of " + std::to_string(length) + " bytes is over the file's cap; dropped");
    return;
  }
  if (!Open()) return;
  // With a cap of 1000, 950 bytes present and a 60-character line, 950 + 61 is over, so the file
  // rotates first.
  if (size + length > maxBytes) {
    Rotate();
    if (!Open()) return;
  }
  // Flushing each line makes a full disk show up here, not on some later line.
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF &&
                       std::fflush(file) == 0;
  if (!written) {
    Failed(std::strerror(errno));
    // A partly written line stays behind; the next open measures the file again.
    std::fclose(file);
    file = nullptr;
    return;
  }
  size += length;
  warned = false;
}

void EventLogFile::Failed(const std::string& what) {
  if (warned) return;
  warned = true;
  Log::Warning("Analytics file " + filePath + ": " + what + "; events are dropped until it can be written");
}

}  // namespace td
