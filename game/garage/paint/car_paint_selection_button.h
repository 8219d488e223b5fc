#pragma once
// A paint swatch of the paint shop: the paint's main colour in a disc, a frame while selected. The
// swatches share one toggle group; selecting one tells the view which paint was chosen.
#include <functional>

#include "engine/ui/shape.h"
#include "game/data/car_paint_item.h"
#include "game/shell/toggle_button.h"

namespace td {

class CarPaintSelectionButton : public ToggleButton {
 public:
  Ref<Shape> paintImage;
  Ref<GameObject> frame;
  const CarPaintItem* carPaintItem = nullptr;
  std::function<void(const CarPaintItem&)> OnPaintSelected;  // the view's one listener

  void SetColor(const CarPaintItem& item);
  void OnSelected() override;
  void OnDeselected() override;
};

}  // namespace td
