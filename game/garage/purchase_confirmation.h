#pragma once
// The development store's confirmation: while it waits for the player's decision on a purchase,
// the popup "StorePurchaseConfirmation" says what is bought, says plainly that no money is charged,
// and lets the player complete the purchase, make it fail or cancel it. Closing the popup any other
// way (its close button, the back key) cancels. A real store shows its own dialog, so with any
// other purchase service this does nothing. Sits on the store view.
#include "engine/core/game_object.h"
#include "engine/ui/ui_popup.h"

namespace td {

class PurchaseConfirmation : public Component {
 public:
  // Every frame, also while paused: opens the popup when a purchase waits for a decision.
  void Update() override;

 private:
  Ref<UIPopup> popup;
};

// Registers the popup's template.
void RegisterPurchaseConfirmation();

}  // namespace td
