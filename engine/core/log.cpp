/*
 * Passes each log line to every live capture, then decides whether it also reaches stderr. Write
 * and Notice both store the line first, so the verbose and quiet switches affect printing only. A
 * capture joins the shared list in its constructor and leaves it in its destructor.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace td {
namespace {
bool verbose = false;
bool quiet = false;
// Built on first use, so a capture made during static initialisation finds the list ready. The
// pointers in it are not owned.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

void Print(LogLevel level, std::string_view text) {
  if (quiet) return;
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace Log {
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetVerbose(bool v) { verbose = v; }
bool Verbose() { return verbose; }
void SetQuiet(bool q) { quiet = q; }

void Write(LogLevel level, std::string_view text) {
  for (LogCapture* c : Captures()) c->lines.push_back({level, std::string(text)});
  if (level != LogLevel::Info || verbose) Print(level, text);
}

void Notice(std::string_view text) {
  for (LogCapture* c : Captures()) c->lines.push_back({LogLevel::Info, std::string(text)});
  Print(LogLevel::Info, text);
}
}  // namespace Log

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// An empty fragment is found at position 0 of every text, so the default argument counts all lines
// of the level.
int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace td
