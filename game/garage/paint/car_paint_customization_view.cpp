#include "game/garage/paint/car_paint_customization_view.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/car_models/car_model.h"
#include "game/data/car_data.h"
#include "game/data/customization_manager.h"
#include "game/data/managers.h"
#include "game/data/paint_type.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "game/garage/hangar/garage.h"
#include "game/garage/hangar/hangar_manager.h"
#include "game/modes/popup_utils.h"
#include "game/shell/menu_backdrop.h"

namespace td {

namespace {
// "ElectricBlue" and Metallic as the player reads them: "ELECTRIC BLUE · METALLIC".
std::string PaintTitle(const CarPaintItem& item) {
  const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  std::string title;
  for (size_t i = 0; i < item.name.size(); ++i) {
    if (i > 0 && isUpper(item.name[i]) && !isUpper(item.name[i - 1])) title += ' ';
    title += upper(item.name[i]);
  }
  title += " \u00B7 ";
  for (const char* c = PaintTypeName(item.paintType); *c; ++c) title += upper(*c);
  return title;
}
}  // namespace

void CarPaintCustomizationView::Awake() {
  View::Awake();
  if (!customizationManager) return;
  const size_t n = std::min(paintSelectionButtons.size(), customizationManager->carPaintItems.size());
  for (size_t i = 0; i < paintSelectionButtons.size(); ++i) {
    CarPaintSelectionButton* button = paintSelectionButtons[i].get();
    if (!button) continue;
    if (i >= n) {
      // More swatches than paints: the rest keep their look and cannot be chosen.
      if (Button* b = button->GetComponent<Button>()) b->interactable = false;
      continue;
    }
    button->SetColor(*customizationManager->carPaintItems[i]);
    button->OnPaintSelected = [this](const CarPaintItem& item) { PaintSelected(item); };
  }
}

void CarPaintCustomizationView::OnShowStarted() {
  if (HangarManager* hangar = HangarManager::Instance()) hangar->SetGaragePostion(true);
  MenuBackdrop::Clear(true);
  // The player has found the paint shop: the hint that points to it is never needed again.
  if (ProgressManager* progress = Managers::FindManager<ProgressManager>()) progress->Data().wasCustomizationVisited = true;
  const std::shared_ptr<CarData> car = selectedCarInGarage ? selectedCarInGarage->Value() : nullptr;
  if (Label* name = carName.get()) name->text = car ? car->carAssetKey : "";
  CarPaintSelectionButton* current = nullptr;
  if (car)
    for (const Ref<CarPaintSelectionButton>& b : paintSelectionButtons)
      if (b && b->carPaintItem && b->carPaintItem->name == car->paintKey) {
        current = b.get();
        break;
      }
  if (current) {
    current->OnClick();
    return;
  }
  // A paint that is not on sale: no swatch is the car's, and nothing is offered until one is chosen.
  for (const Ref<CarPaintSelectionButton>& b : paintSelectionButtons)
    if (b) b->Deselect();
  selectedPaint = nullptr;
  SlideBuyButtons(false);
}

void CarPaintCustomizationView::OnHideStarted() {
  // A preview that was not bought goes: the car shows its own paint again.
  if (Garage* garage = Garage::Instance()) garage->RestorePaint();
  MenuBackdrop::Clear(false);
}

void CarPaintCustomizationView::PaintSelected(const CarPaintItem& item) {
  selectedPaint = &item;
  if (loadedCarModelInGarage)
    if (CarModel* model = loadedCarModelInGarage->Value().get()) model->Paint(item.material);
  if (Label* name = paintName.get()) name->text = PaintTitle(item);
  const std::shared_ptr<CarData> car = selectedCarInGarage ? selectedCarInGarage->Value() : nullptr;
  if (!car || car->paintKey == item.name) {
    SlideBuyButtons(false);
    return;
  }
  if (Label* cash = cashPriceLabel.get()) cash->text = std::to_string(item.cashPrice);
  if (Label* gems = premiumPriceLabel.get()) gems->text = std::to_string(item.premiumPrice);
  const auto soundFor = [this](Currency c, int price) {
    return wallet && wallet->GetCurrencyVariable(c).Value() < price ? notEnoughCurrencySound : spraySound;
  };
  if (Button* b = buyForSoftButton.get()) b->clickSoundName = soundFor(Currency::Soft, item.cashPrice);
  if (Button* b = buyForPremiumButton.get()) b->clickSoundName = soundFor(Currency::Premium, item.premiumPrice);
  SlideBuyButtons(true);
}

void CarPaintCustomizationView::BuyForSoftCurrency() { Buy(Currency::Soft); }
void CarPaintCustomizationView::BuyForPremiumCurrency() { Buy(Currency::Premium); }

void CarPaintCustomizationView::Buy(Currency currency) {
  const std::shared_ptr<CarData> car = selectedCarInGarage ? selectedCarInGarage->Value() : nullptr;
  // A second tap while the panel slides out finds the paint on the car already and buys nothing.
  if (!selectedPaint || !customizationManager || !car || car->paintKey == selectedPaint->name || !panelIn) return;
  if (customizationManager->TryUnlockItem(*selectedPaint, currency))
    SlideBuyButtons(false);
  else
    PopupUtils::ShowNoCurrencyPopup(currency);
}

void CarPaintCustomizationView::SlideBuyButtons(bool in) {
  panelIn = in;
  RectTransform* panel = buyButtons.get();
  if (!panel) return;
  Tweens::KillTweensOf(panel);
  if (in) panel->pivot.x = kPanelOut;
  TweenPivotX(*panel, in ? 0.0f : kPanelOut, kSlideTime).SetEase(Ease::OutCubic);
}

}  // namespace td
