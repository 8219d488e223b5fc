#pragma once
// Small helpers shared by the fuzz targets: a scratch folder of their own, splitting an input into
// named files, and stopping on a broken promise so that the fuzzer reports it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace td::fuzz {

// A folder for this process's files, in memory when the system offers it; made once.
const std::string& ScratchDir();

// Files of one input: "=== relative/path" on a line of its own starts a file, whose text runs to
// the next such line. Bytes before the first marker are ignored.
std::vector<std::pair<std::string, std::string>> SplitFiles(std::string_view input);
// The inverse, for writing seeds.
std::string JoinFiles(const std::vector<std::pair<std::string, std::string>>& files);

// Writes the files under dir after emptying it; names that would leave it are skipped.
void WriteFiles(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& files);

// A promise of the code under test did not hold: print it and abort, which the fuzzer and the
// corpus replay both report with the input.
[[noreturn]] void Broken(const std::string& what);

}  // namespace td::fuzz
