#include "engine/audio/backend_logs.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace td {
namespace {

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAudioBackendLogs() {
  if (Log::Verbose()) return;
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  // ALSA prints through a handler of libasound's own, which OpenAL Soft loads on demand. Loading it
  // here shares the one instance; it stays loaded, as the handler must outlive the device's search.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
}

}  // namespace td
