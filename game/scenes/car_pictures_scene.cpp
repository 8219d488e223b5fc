/*
 * Lays out a grid of the catalogue's cars, each cell holding a caption and two pictures of the
 * same car in different paints. The cars manager must be present and initialised before it is
 * asked for pictures; without one the scene stays empty and an error is logged. Each picture is
 * filled by the manager from a CarData that differs only in its paint key.
 */
#include "game/scenes/car_pictures_scene.h"

#include "engine/core/log.h"
#include "engine/ui/ui_factory.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/manager_assets.h"
#include "game/scenes/scene_context.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

namespace {
constexpr int kCarsPerRow = 3;
constexpr glm::vec2 kPicture{280, 140};
// Two pictures plus 40 across and one plus 44 down: 600 by 184.
constexpr glm::vec2 kCell{2 * kPicture.x + 40, kPicture.y + 44};
}  // namespace

void BuildCarPicturesScene(Scene&, const SceneContext& context) {
  CarsManager* cars = context.managers ? context.managers->Find<CarsManager>() : nullptr;
  if (!cars) {
    Log::Error("car pictures: the content has no cars manager");
    return;
  }
  // Outside the start-up scene nobody has initialised the manager; that makes its rig.
  if (!cars->IsInitialized()) cars->Initialize();

  Canvas* canvas = ui::CreateCanvas("CarPicturesCanvas");
  GameObject* root = canvas->gameObject();
  ui::CreateShape(root, "Backdrop", Shape::Kind::Rect, {0, 0}, palette::backdrop)
      ->GetComponent<RectTransform>()
      ->Stretch({0, 0, 0, 0});
  const auto& assets = CarCatalogue::Current().availableCars;
  // Rounds up, so 7 cars take 3 rows.
  const int rows = (static_cast<int>(assets.size()) + kCarsPerRow - 1) / kCarsPerRow;
  const glm::vec2 origin{-(kCarsPerRow - 1) * 0.5f * kCell.x, (rows - 1) * 0.5f * kCell.y};
  const auto& paints = cars->availableCarPaints;
  for (size_t i = 0; i < assets.size(); ++i) {
    // The row is subtracted because y points up. With three rows, car 4 is in column 1, row 1, and
    // lands on (0, 0).
    const glm::vec2 centre = origin + glm::vec2(static_cast<float>(i % kCarsPerRow) * kCell.x,
                                                -static_cast<float>(i / kCarsPerRow) * kCell.y);
    widgets::Caption(root, assets[i]->carName + "Name", assets[i]->carName, 22, {kCell.x, 30},
                     centre + glm::vec2(0, kPicture.y * 0.5f + 8), true, palette::text, TextAlign::Center);
    CarData car(*assets[i]);
    // The second paint steps through the list so that the sheet shows every kind of paint.
    CarData repainted = car;
    // The paint list must not be empty, as its size is the divisor. If the step lands on the car's
    // own paint, the next entry is taken.
    repainted.paintKey = paints[(i * 5 + 3) % paints.size()]->name;
    if (repainted.paintKey == car.paintKey) repainted.paintKey = paints[(i * 5 + 4) % paints.size()]->name;
    int side = -1;
    for (const CarData* shown : {&car, &repainted}) {
      GameObject* frame = ui::CreateShape(root, assets[i]->carName + shown->paintKey, Shape::Kind::Rect, kPicture,
                                          WithAlpha(palette::text, 0.06f),
                                          centre + glm::vec2(side * (kPicture.x * 0.5f + 6), -8))
                              ->gameObject();
      Image* picture = ui::CreateImage(frame, "Picture", kPicture);
      picture->preserveAspect = true;
      cars->SetSpriteOnImage(picture, *shown);
      side = 1;
    }
  }
}

}  // namespace td
