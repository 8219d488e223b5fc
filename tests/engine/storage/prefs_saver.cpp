// Saves a preference store in a loop until it is killed; the kill test's subject. It starts from
// what the file holds and prints "N" on a line of its own once generation N is saved.
#include <unistd.h>

#include <cstdio>

#include "tests/engine/storage/saver_generation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_saver FILE\n");
    return 2;
  }
  td::PreferenceStore store(argv[1]);
  int generation = td::test::WholeGeneration(store);
  if (generation < 0) return 3;
  for (;;) {
    td::test::FillGeneration(store, ++generation);
    if (!store.Save()) return 4;
    char line[24];
    const int n = std::snprintf(line, sizeof line, "%d\n", generation);
    if (::write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) return 5;
  }
}
