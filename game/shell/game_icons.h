#pragma once
// The game's icons (cash, gem, energy, star, lock, gear, trophy, flag, play, back, close, check,
// plus, sound, music, vibration), drawn from vector shapes. Each is made once and shared by every
// Icon that shows it.
#include <memory>

#include "engine/ui/icon.h"

namespace td {

enum class IconKind { Cash, Gem, Energy, Star, Lock, Gear, Trophy, Flag, Play, Back, Close, Check, Plus, Sound, Music, Vibration };

std::shared_ptr<const VectorIcon> GameIcon(IconKind kind);

}  // namespace td
