/*
 * Builds the validators that main() hangs on its options, plus the window size parser. A CLI11
 * validator returns an empty string to accept a value and an error text to refuse it. Each one
 * captures its bound or wording by value, because it runs during the parse, long after the
 * function that made it has returned.
 */
#include "game/app/option_checks.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace td::option_checks {
namespace {

// The whole text as a number, or false.
template <class N>
bool ParseWhole(const std::string& text, N& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  // "12abc" stops short of the end and is refused; a number too large for the type sets the error.
  return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

CLI::Validator WholeNumberFrom(int least) {
  const std::string expected = "a whole number of at least " + std::to_string(least);
  return CLI::Validator(
      [least, expected](std::string& text) -> std::string {
        int value = 0;
        if (!ParseWhole(text, value) || value < least) return "expected " + expected + ", got \"" + text + "\"";
        return {};
      },
      "INT>=" + std::to_string(least));
}

CLI::Validator NumberFrom(double least) {
  // The stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
  std::ostringstream bound;
  bound << least;
  const std::string expected = "a number of at least " + bound.str();
  return CLI::Validator(
      [least, expected](std::string& text) -> std::string {
        double value = 0;
        // Written as a negated >= so that "nan", which from_chars accepts, is refused too.
        if (!ParseWhole(text, value) || !(value >= least)) return "expected " + expected + ", got \"" + text + "\"";
        return {};
      },
      "NUMBER>=" + bound.str());
}

CLI::Validator NotEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string { return text.empty() ? "expected " + what + ", got nothing" : ""; },
      "TEXT");
}

CLI::Validator OneOf(const std::string& commaList) {
  std::vector<std::string> names;
  std::stringstream list(commaList);
  for (std::string name; std::getline(list, name, ',');) {
    // ", " leaves a space before each later name: " night" becomes "night".
    name.erase(0, name.find_first_not_of(' '));
    names.push_back(name);
  }
  return CLI::Validator(
      [names, commaList](std::string& text) -> std::string {
        for (const std::string& name : names)
          if (name == text) return {};
        return "expected one of " + commaList + ", got \"" + text + "\"";
      },
      "{" + commaList + "}");
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  // Written only once both sides have passed, so a refused size leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

}  // namespace td::option_checks
