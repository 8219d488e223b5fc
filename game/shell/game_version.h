#pragma once
// The application version: the settings popup shows it and `tarmacdash --version` prints it.
namespace td {
inline constexpr const char* kGameVersion = "0.1.0";
}
