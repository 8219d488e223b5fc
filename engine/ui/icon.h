#pragma once
// Small vector icons: shapes in a unit box (y down) painted in shades of white, rasterised at the
// size they appear on screen and cached per size, so the Icon's colour tints them. The game makes
// its own icons from the shape helpers in `icon_shapes`.
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace td {

// One shape of an icon, by signed distance (negative inside).
struct IconPrim {
  enum class Kind { Polygon, Circle, Ring, RoundRect } kind;
  std::vector<glm::vec2> points;  // polygon
  glm::vec2 a{0}, b{0};           // circle/ring centre in a; round rect min a, max b
  float r = 0, w = 0;             // radius; ring width; round rect corner
  float shade = 1;                // brightness painted
  bool cut = false;               // removes what is below instead of painting
  float clipBelowY = 2;           // drawn only where y < clipBelowY (a lock's shackle)
};

namespace icon_shapes {
IconPrim Poly(std::vector<glm::vec2> pts, float shade = 1);
IconPrim Circle(glm::vec2 c, float r, float shade = 1);
IconPrim Ring(glm::vec2 c, float r, float w, float shade = 1);
IconPrim Box(glm::vec2 a, glm::vec2 b, float r, float shade = 1);
IconPrim Cut(IconPrim p);
// A thick line as a polygon.
IconPrim Bar(glm::vec2 a, glm::vec2 b, float w, float shade = 1);
}  // namespace icon_shapes

// An icon's shapes, painted in order ("over" compositing).
class VectorIcon {
 public:
  explicit VectorIcon(std::vector<IconPrim> prims) : prims(std::move(prims)) {}
  // The icon as a square bitmap of the given side in pixels (cached per size).
  std::shared_ptr<const Bitmap> Rasterize(int pixels) const;

 private:
  std::vector<IconPrim> prims;
  mutable std::map<int, std::shared_ptr<const Bitmap>> cache;
};

// A UI graphic showing a vector icon, as large as fits its rect.
class Icon : public Graphic {
 public:
  Icon() { raycastTarget = false; }
  std::shared_ptr<const VectorIcon> icon;

  void Draw(DrawContext& ctx) override;
};

}  // namespace td
