/*
 * Keeps a pointer to its paint, not a copy, so the item must outlive the swatch.
 */
#include "game/garage/paint/car_paint_selection_button.h"

namespace td {

void CarPaintSelectionButton::SetColor(const CarPaintItem& item) {
  carPaintItem = &item;
  if (Shape* swatch = paintImage.get()) swatch->color = item.GetMainColor();
}

void CarPaintSelectionButton::OnSelected() {
  if (GameObject* f = frame.get()) f->SetActive(true);
  // A swatch not yet given a paint shows its frame but reports nothing.
  if (carPaintItem && OnPaintSelected) OnPaintSelected(*carPaintItem);
}

void CarPaintSelectionButton::OnDeselected() {
  if (GameObject* f = frame.get()) f->SetActive(false);
}

}  // namespace td
