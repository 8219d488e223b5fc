#pragma once
// The player's sound, music and vibration switches (the settings menu writes them; the audio mixer
// and the haptics read them).
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"

namespace td {

struct PlayerSettingsManagerData : SOManagerData {
  bool soundEnabled = true;
  bool vibrationsEnabled = true;
  bool musicEnabled = true;
};
TD_JSON_RECORD(PlayerSettingsManagerData, soundEnabled, vibrationsEnabled, musicEnabled)

class PlayerSettingsManager : public SOManager<PlayerSettingsManagerData> {};

}  // namespace td
