#pragma once
// The content folder of the checkout the tests were built from, named by TD_SOURCE_DIR (ctest sets
// it). Throws with a message that says what to do when it is not set or holds no content, rather
// than letting a test run on other content or crash on a null name.
#include <string>

namespace td::test {

std::string SourceContentDir();

}  // namespace td::test
