#pragma once
// With no sound card, OpenAL Soft and ALSA each write their own error lines straight to stderr while
// the device is looked for. The game says it once in its own words instead, so before the device
// opens both libraries are asked to keep quiet: unless the game is verbose, and never over an
// ALSOFT_LOGLEVEL the player set themselves.
namespace td {

void QuietAudioBackendLogs();

}  // namespace td
