#pragma once
// Small vector icons of our own (cash, gem, energy, star, lock, gear, trophy, flag, play, back,
// close, check, plus), rasterised from shapes into bitmaps at the size they appear on screen and
// cached. Shades of white, so the icon's colour tints them.
#include <memory>

#include "engine/ui/graphic.h"

namespace td {

enum class IconKind { Cash, Gem, Energy, Star, Lock, Gear, Trophy, Flag, Play, Back, Close, Check, Plus };

class Icon : public Graphic {
 public:
  Icon() { raycastTarget = false; }
  IconKind kind = IconKind::Star;

  void Draw(DrawContext& ctx) override;
  // The icon as a square bitmap of the given side in pixels (cached).
  static std::shared_ptr<const Bitmap> Rasterize(IconKind kind, int pixels);
};

}  // namespace td
