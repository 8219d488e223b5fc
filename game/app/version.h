/*
 * Holds the version text that --version and the crash reporter show.
 */
#pragma once
namespace td {
inline constexpr const char* kGameVersion = "0.1.0";
}
