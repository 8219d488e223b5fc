/*
 * Plain number-to-text formatting without shared state.
 */
#include "game/shell/utils.h"

#include <cstdio>

namespace td::Utils {

std::string GetTimeString_MM_SS(int time) {
  if (time < 0) time = 0;
  char text[8];
  // Minutes wrap at the hour: 3725 s is 62 minutes, shown as "02:05".
  std::snprintf(text, sizeof text, "%02d:%02d", (time / 60) % 60, time % 60);
  return text;
}

std::string GetTimeString_Thousandths(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(seconds));
  return text;
}

}  // namespace td::Utils

namespace td::Utils {

std::string FormatAmount(int amount) {
  // Widened first, because negating the lowest int would overflow.
  const long long value = amount;
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 17000 the comma falls at i = 2, with three digits left; i > 0 stops 170000 from starting
    // with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace td::Utils
