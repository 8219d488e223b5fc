/*
 * Stores the anti-aliasing switch as an integer preference: the setter writes 1 or 0, and the
 * getter falls back to 1 when asking for the key.
 */
#include "game/race/parameters.h"

#include "engine/storage/preference_store.h"

namespace td {

namespace {
constexpr const char* kAntiAliasingKey = "AntiAliasingEnabled";
}

bool Parameters::AntiAliasingEnabled() { return PreferenceStore::Current().GetInt(kAntiAliasingKey, 1) == 1; }

void Parameters::SetAntiAliasingEnabled(bool enabled) {
  PreferenceStore::Current().SetInt(kAntiAliasingKey, enabled ? 1 : 0);
}

}  // namespace td
