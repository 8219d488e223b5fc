#pragma once
// "Paint": the paint shop over the hangar. One swatch per paint on sale; choosing one paints the
// hangar's car at once as a preview and, unless the car already wears it, slides in the buy panel
// with the paint's cash and gem prices. Buying goes through the customisation manager (charged
// once, the car then wears the paint); a wallet that cannot pay opens the not-enough-currency
// popup and charges nothing. Leaving without buying puts the car's own paint back.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/car_variables.h"
#include "game/data/currency.h"
#include "game/garage/paint/car_paint_selection_button.h"
#include "game/shell/view.h"

namespace td {

class CustomizationManager;
class Wallet;

class CarPaintCustomizationView : public View {
 public:
  static constexpr float kPanelOut = 1.3f;  // the buy panel's horizontal pivot when slid out
  static constexpr float kSlideTime = 0.3f;

  CarDataVariable* selectedCarInGarage = nullptr;
  CarModelVariable* loadedCarModelInGarage = nullptr;
  std::vector<Ref<CarPaintSelectionButton>> paintSelectionButtons;
  CustomizationManager* customizationManager = nullptr;
  Ref<Label> cashPriceLabel, premiumPriceLabel, paintName;
  Ref<RectTransform> buyButtons;
  Ref<Label> carName;
  std::string spraySound = "spray", notEnoughCurrencySound = "not enough currency";  // in "General"
  Ref<Button> buyForSoftButton, buyForPremiumButton;
  Wallet* wallet = nullptr;

  const CarPaintItem* selectedPaint = nullptr;  // the paint last chosen

  void BuyForSoftCurrency();
  void BuyForPremiumCurrency();
  // Whether the buy panel is in (or sliding in).
  bool buyButtonsShown() const { return panelIn; }

  // When created: one swatch per paint item, in order.
  void Awake() override;
  void OnShowStarted() override;
  void OnHideStarted() override;

 private:
  void PaintSelected(const CarPaintItem& item);
  void Buy(Currency currency);
  void SlideBuyButtons(bool in);
  bool panelIn = false;
};

}  // namespace td
