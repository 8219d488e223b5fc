/*
 * Builds the content path from the environment and checks that the folder exists before handing it
 * out.
 */
#include "tests/support/source_content.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace td::test {

std::string SourceContentDir() {
  const char* source = std::getenv("TD_SOURCE_DIR");
  // An empty value counts as unset, or the path would become "/content" at the filesystem root.
  if (!source || !*source)
    throw std::runtime_error("TD_SOURCE_DIR is not set: run the tests through ctest, or set it to the checkout");
  const std::string content = std::string(source) + "/content";
  if (!std::filesystem::is_directory(content))
    throw std::runtime_error("TD_SOURCE_DIR=" + std::string(source) + " has no content folder");
  return content;
}

}  // namespace td::test
