/*
 * Moves fuzz inputs between one block of bytes and a folder on disk. SplitFiles cuts the bytes
 * into pairs of name and text, WriteFiles lays such pairs out under a folder, and JoinFiles packs
 * them into one text. ScratchDir gives the process its root folder and ends in Broken when it
 * cannot make one.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace td::fuzz {

const std::string& ScratchDir() {
  // Removed when the process ends; the folder outlives every input.
  struct Scratch {
    std::string path;
    ~Scratch() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Scratch dir{[] {
    const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/td-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) Broken("cannot make a scratch folder under " + base);
    return pattern;
  }()};
  return dir.path;
}

std::vector<std::pair<std::string, std::string>> SplitFiles(std::string_view input) {
  constexpr std::string_view kMarker = "=== ";
  std::vector<std::pair<std::string, std::string>> files;
  size_t at = input.rfind(kMarker, 0) == 0 ? 0 : input.find(std::string("\n") + std::string(kMarker));
  if (at != 0 && at != std::string_view::npos) ++at;
  while (at != std::string_view::npos && at < input.size()) {
    const size_t nameEnd = input.find('\n', at);
    if (nameEnd == std::string_view::npos) break;
    std::string name(input.substr(at + kMarker.size(), nameEnd - at - kMarker.size()));
    // The newline before a marker belongs to the marker, not to the text. In "=== a\nhi\n=== b\n"
    // nameEnd is 5 and next is 8, so the text is the 2 bytes "hi" and the next round starts at 9.
    const size_t next = input.find(std::string("\n") + std::string(kMarker), nameEnd);
    const size_t textEnd = next == std::string_view::npos ? input.size() : next;
    files.emplace_back(std::move(name), std::string(input.substr(nameEnd + 1, textEnd - nameEnd - 1)));
    at = next == std::string_view::npos ? next : next + 1;
  }
  return files;
}

std::string JoinFiles(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string out;
  for (const auto& [name, text] : files) out += "=== " + name + "\n" + text + "\n";
  return out;
}

void WriteFiles(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& files) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  for (const auto& [name, text] : files) {
    // Normalizing first moves any escape to the front: "a/../../x" becomes "../x", so checking the
    // first component is enough.
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") continue;
    const fs::path target = fs::path(dir) / relative;
    // When an earlier file already sits where a folder is needed, this fails quietly, the stream
    // does not open and the entry is dropped.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream(target, std::ios::binary | std::ios::trunc) << text;
  }
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "broken promise: %s\n", what.c_str());
  std::abort();
}

}  // namespace td::fuzz
