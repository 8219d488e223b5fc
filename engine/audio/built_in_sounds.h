#pragma once
// The game's own sounds, synthesised once per run and registered in the SoundBank:
//   Sounds/countdown, Sounds/warning                 (the race's AudioManager folder "Sounds")
//   General/win, General/lose                        (the UI sound group "General")
//   General/click, General/enough currency, General/not enough currency,
//   General/spray, General/draw, General/opponent found
//   Example Alerts/Game Notification 1               (the popups' show sound)
//   Car/gear change, Car/nitro (loop), Car/scrape (loop)
//   Music/menu (stereo loop)
// The engine note is not here: EngineSound makes it live from the RPM.
namespace td {

// Starts synthesising the set on worker threads on the first call (a few tens of milliseconds of
// work) and registers the clips at once, still being made; a clip asked for before it is done is
// waited for. Later calls register the same clips again at no cost.
void RegisterBuiltInSounds();

}  // namespace td
