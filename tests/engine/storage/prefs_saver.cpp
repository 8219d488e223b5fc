// The kill tests' subject. It starts from what the file holds and prints "loaded N" with the
// generation it found. Then:
//   prefs_saver FILE        saves generation after generation until it is killed, printing
//                           "saving N" before and "saved N" after each save;
//   prefs_saver FILE STEP   saves the next generation once, but stops just before the operation
//                           numbered STEP (from 0) of that save, prints "stopped <operation>" and
//                           waits to be killed; a save with fewer operations prints "saved N".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/storage/saver_generation.h"
#include "tests/support/recording_file_ops.h"

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: prefs_saver FILE [STEP]\n");
    return 2;
  }
  // Opening after a kill between the renames warns; the test opens the store itself and looks.
  td::Log::SetQuiet(true);
  const std::string file = argv[1];
  td::test::RecordingFileOps files(std::filesystem::path(file).parent_path().string());
  td::PreferenceStore store(file, argc == 3 ? static_cast<td::FileOps&>(files) : td::FileOps::Posix());
  int generation = td::test::WholeGeneration(store);
  if (generation < 0) return 3;
  Say("loaded " + std::to_string(generation));
  if (argc == 3) {
    const size_t stopAt = std::strtoul(argv[2], nullptr, 10);
    files.Clear();
    files.before = [&](const std::string& op) {
      if (files.Ops().size() == stopAt + 1) {
        Say("stopped " + op);
        for (;;) ::pause();
      }
      return 0;
    };
    td::test::FillGeneration(store, ++generation);
    if (!store.Save()) return 4;
    Say("saved " + std::to_string(generation));
    return 0;
  }
  for (;;) {
    td::test::FillGeneration(store, ++generation);
    Say("saving " + std::to_string(generation));
    if (!store.Save()) return 4;
    Say("saved " + std::to_string(generation));
  }
}
