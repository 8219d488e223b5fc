#pragma once
// A driver's face drawn from shapes: a rival's authored portrait (skin, hair and its style, an
// accessory, a backdrop colour), or the unknown driver's grey silhouette with a question mark. The
// quick race card, its draw and the result screen's driver panels show it.
#include <optional>

#include "engine/ui/graphic.h"
#include "game/race/opponent.h"

namespace td {

class DriverPortrait : public Graphic {
 public:
  DriverPortrait() { raycastTarget = false; }

  // Empty: the silhouette of a driver not known yet.
  std::optional<OpponentPortrait> portrait;

  void Draw(DrawContext& ctx) override;
};

}  // namespace td
