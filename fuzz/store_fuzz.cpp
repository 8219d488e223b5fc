// The preference store's load and save over any bytes at its two files: opening must never crash
// or block, and a save after it must succeed and read back as saved, whatever was there.
//
// Input: the live file's bytes; an "=== prefs.json.bak" line starts the backup's (and
// "=== prefs.json" may name the live file explicitly).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "fuzz/fuzz_support.h"

using namespace td;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetQuiet(true);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  auto files = fuzz::SplitFiles(input);
  if (files.empty()) files.emplace_back("prefs.json", std::string(input));
  const std::string dir = fuzz::ScratchDir() + "/store";
  fuzz::WriteFiles(dir, files);
  const std::string file = dir + "/prefs.json";

  {
    PreferenceStore store(file);
    // Whatever loaded is read the way the game reads it.
    for (const char* key : {"Wallet", "PlayerInventory", "AntiAliasingEnabled", "originalVersion"}) {
      store.GetString(key);
      store.GetInt(key);
      store.GetFloat(key);
      if (store.HasKey(key)) store.KeepAside(key);
    }
    store.SetString("Wallet", R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})");
    store.SetInt("AntiAliasingEnabled", 0);
    store.SetFloat("volume", 0.25f);
    if (!store.Save()) fuzz::Broken("a save into a writable folder failed");
  }
  LogCapture log;
  PreferenceStore reopened(file);
  // Only a lock file made unusable (a folder at its name) may still be reported.
  for (const LogLine& line : log.Lines())
    if (line.level != LogLevel::Info && line.text.find("Cannot lock the profile") == std::string::npos)
      fuzz::Broken("the store's own save did not read back cleanly: " + line.text);
  if (reopened.GetString("Wallet") != R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})" ||
      reopened.GetInt("AntiAliasingEnabled", 7) != 0 || reopened.GetFloat("volume") != 0.25f)
    fuzz::Broken("the saved values did not read back");
  return 0;
}
