#pragma once
// Small formatting helpers shared by the views.
#include <string>

namespace td::Utils {

// "MM:SS" of a whole number of seconds: minutes 0 to 59 (whole hours are dropped) and seconds,
// each with at least two digits. A countdown that has run past zero reads "00:00".
std::string GetTimeString_MM_SS(int time);
// Seconds to the thousandth ("12.417"), as race times, reaction times and early starts are shown.
std::string GetTimeString_Thousandths(float seconds);

}  // namespace td::Utils

namespace td::Utils {

// An amount with its thousands grouped: 17000 reads "17,000", -1500 reads "-1,500".
std::string FormatAmount(int amount);

}  // namespace td::Utils
