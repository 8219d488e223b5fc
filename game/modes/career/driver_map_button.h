#pragma once
// One driver on the career's city map. Open: yellow, badged and pulsing; tapping it picks the race
// and opens its details. Beaten: white; tapping it says so. Locked: grey with a padlock and the
// portrait shaded; tapping it names the driver to beat first.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/driver_portrait.h"

namespace td {

class CareerManager;
class CareerRaceData;

class DriverMapButton : public Component {
 public:
  // ---- Scene references ----
  std::vector<Ref<Shape>> driverSkillImages;  // one per skill mark
  Ref<DriverPortrait> driverImage;
  Ref<Shape> driverShade;  // greys the portrait of a locked driver
  Ref<Shape> bkg;
  Ref<Label> driverNameText;
  Ref<GameObject> badge, padlock;
  Ref<Button> uiButton;

  // ---- Run-time state ----
  CareerManager* careerManager = nullptr;
  const CareerRaceData* raceData = nullptr;
  int index = 0;
  bool isActive = false;    // the open race
  bool isUnlocked = false;  // open or beaten

  void SetButton(CareerManager& manager, int raceIndex);
  void OnClick();
  void ShowIsBeatenUpAlready();
  void ShowIsLockedPopup();

  void Awake() override;

 private:
  Subscription clicks;
};

}  // namespace td
