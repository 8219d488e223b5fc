#pragma once
// The engine log: info, warning and error lines with the exact texts the game writes.
// Lines go to stderr (info only when verbose) and to every active LogCapture, which tests use.
#include <string>
#include <string_view>
#include <vector>

namespace td {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// An info line the player needs even without --verbose: printed like a warning, captured as info
// (the game runs silent, draws in software, crashed last time).
void Notice(std::string_view text);
// Info lines are printed only when verbose; warnings and errors always (unless silenced).
void SetVerbose(bool verbose);
bool Verbose();
// Stops printing to stderr (captures still see every line); tests that provoke errors use it.
void SetQuiet(bool quiet);
}  // namespace Log

// Collects every line written while it lives. Captures nest; each sees all lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines; }
  bool Contains(LogLevel level, std::string_view text) const;
  // Lines of a level whose text contains the fragment.
  int Count(LogLevel level, std::string_view fragment = {}) const;
  void Clear() { lines.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  friend void Log::Notice(std::string_view);
  std::vector<LogLine> lines;
};

}  // namespace td
