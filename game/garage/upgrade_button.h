#pragma once
// One upgradable part on the upgrade screen: its icon, a pip per level (white when reached), the
// padlock while the part is locked and, when selected, its name. The buttons form one toggle
// group, so at most one part is selected; the selection is the shared part variable.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/icon.h"
#include "engine/ui/shape.h"
#include "game/data/car_variables.h"
#include "game/shell/toggle_button.h"

namespace td {

class CarUpgradablePart;
class UpgradeData;

class UpgradeButton : public ToggleButton {
 public:
  static constexpr glm::vec2 kSelectedSize{209, 135};
  static constexpr glm::vec2 kDeselectedSize{209, 108};
  static constexpr float kSelectSeconds = 0.3f;

  // ---- Scene references ----
  CarUpgradablePartVariable* selectedPart = nullptr;
  const CarUpgradablePart* carUpgradablePart = nullptr;
  Ref<GameObject> padlock;
  std::vector<Ref<Shape>> progressImages;  // one pip per level of the part
  Ref<Shape> background;
  Ref<Icon> icon;
  glm::vec4 selectedColor{1, 1, 1, 1};
  glm::vec4 deselectedColor{0.12f, 0.15f, 0.19f, 1};
  glm::vec4 reachedPipColor{1, 1, 1, 1};
  glm::vec4 openPipColor{0.42f, 0.45f, 0.5f, 1};
  Ref<GameObject> nameLabel;

  UpgradeData* upgradeData = nullptr;  // the record shown; lives in the car's record

  // Shows the record (deselected), and takes over its callback to follow later purchases.
  void ShowUpgrade(UpgradeData& record);
  void UpdateUpgradeLevel(int level);
  // After each purchase of this part: the new level, and a punch of the icon.
  void OnUpgradeLevelChanged();
  void OnClick() override;
  void DeselectButton() { Deselect(); }
  void OnSelected() override;
  void OnDeselected() override;

  void Awake() override;

 private:
  void TweenLook(float scale, glm::vec4 backgroundColor, glm::vec2 size, glm::vec4 iconColor);
  Ref<RectTransform> rectTransform;
};

}  // namespace td
