#pragma once
// Checks of command-line values that CLI11 lacks or words badly: each refuses a bad value with
// one line that names what was expected ("--runs: expected a whole number of at least 1, got 0").
#include <string>

#include <CLI/CLI.hpp>

namespace td::option_checks {

// A whole number no smaller than `least` (and within an int).
CLI::Validator WholeNumberFrom(int least);
// A number no smaller than `least`.
CLI::Validator NumberFrom(double least);
// Any text but the empty one; `what` says what it names ("a car's name", "a folder").
CLI::Validator NotEmpty(const std::string& what);
// One of the names in a list written "a, b, c".
CLI::Validator OneOf(const std::string& commaList);

// "1920x1080" exactly (no sign, no trailing text), each side 64 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace td::option_checks
