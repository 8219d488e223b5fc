#pragma once
// For tests that need a display for a GL context. Without one a test is skipped on a developer's
// machine, but fails under CI=true: CI runs the suite under Xvfb, so a missing display there is a
// broken set-up, and GL tests must not vanish from a run that still reports 100 % passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace td::test {

inline bool DisplayRequired() {
  const char* ci = std::getenv("CI");
  return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace td::test

// Ends the current test (or its SetUp) with a skip, or with a failure under CI=true.
#define TD_NO_DISPLAY()                                                       \
  do {                                                                        \
    if (::td::test::DisplayRequired())                                        \
      GTEST_FAIL() << "no display for a GL context, and CI=true needs one";  \
    GTEST_SKIP() << "no display for a GL context";                            \
  } while (0)
