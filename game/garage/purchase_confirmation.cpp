/*
 * Lets a tester decide how a purchase in the development store ends. Update looks each frame for a
 * purchase awaiting a decision and opens one popup for it, built from the template registered
 * here. Each button passes its outcome to the store and hides the popup, and hiding it any other
 * way cancels the purchase. The template must be registered before Update can get a popup.
 */
#include "game/garage/purchase_confirmation.h"

#include <algorithm>

#include "engine/services/development_store.h"
#include "engine/ui/ui_factory.h"
#include "game/garage/iap_controller.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"
#include "game/shell/utils.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

namespace {

constexpr const char* kPopup = "StorePurchaseConfirmation";

// Null unless the controller's service is a DevelopmentStore with a purchase waiting, so with any
// other service the popup does not appear. Callers look it up again each time instead of keeping
// the pointer.
DevelopmentStore* WaitingStore() {
  IAPController* iap = IAPController::Instance();
  auto* store = iap ? dynamic_cast<DevelopmentStore*>(iap->controller) : nullptr;
  return store && store->awaitingDecision ? store : nullptr;
}

// "1,500 GEMS FOR $9.99"
std::string WhatIsBought(const std::string& productId) {
  const IAPController* iap = IAPController::Instance();
  if (!iap) return productId;
  const auto it = std::find(iap->gemPackIDs.begin(), iap->gemPackIDs.end(), productId);
  if (it == iap->gemPackIDs.end()) return productId;
  // The two arrays run in parallel: the second pack's id is at index 1, which gives 1500 gems. An
  // id not in the list is shown as it is.
  const int amount = iap->gemPackAmounts[static_cast<size_t>(it - iap->gemPackIDs.begin())];
  const std::string price = iap->GetProductPrice(productId);
  return Utils::FormatAmount(amount) + " GEMS" + (price.empty() ? "" : " FOR " + price);
}

// The buttons are 290 wide and the callers place them 320 apart, which leaves gaps of 30.
Button* DecisionButton(GameObject* panel, const char* name, const char* caption, glm::vec4 top, glm::vec4 bottom,
                       float x) {
  Button* b = ui::CreateButton(panel, name, caption, {290, 100}, top, bottom);
  b->GetComponent<RectTransform>()->anchoredPosition = {x, -215};
  if (Label* label = b->GetComponentInChildren<Label>()) label->fontSize = 36;
  return b;
}

void Build(UIPopup& popup) {
  RectTransform* box = popup.container();
  box->sizeDelta = {1020, 640};
  Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", {1020, 640});
  panel->GetComponent<RectTransform>()->Stretch();
  panel->borderColor = WithAlpha(palette::gems, 0.6f);
  panel->borderWidth = 3;
  GameObject* p = panel->gameObject();
  Caption(p, "Title", "TEST PURCHASE", 44, {860, 64}, {0, 245}, true, palette::text, TextAlign::Center);

  Shape* note = ui::CreateShape(p, "Note", Shape::Kind::Rect, {820, 80}, WithAlpha(palette::attention, 0.16f), {0, 160});
  note->cornerRadius = 20;
  note->borderColor = palette::attention;
  note->borderWidth = 3;
  note->raycastTarget = false;
  Caption(note->gameObject(), "Text", "Development store: no money is charged", 32, {780, 60}, {0, 0}, true,
          palette::attention, TextAlign::Center);

  widgets::AddIcon(p, "Gem", IconKind::Gem, 90, palette::gems, {0, 50});
  Label* product = Caption(p, "Product", "", 40, {860, 60}, {0, -30}, true, palette::gems, TextAlign::Center);
  Caption(p, "Question", "How should this purchase end?", 28, {860, 44}, {0, -95}, false, palette::textDim,
          TextAlign::Center);
  Button* complete = DecisionButton(p, "Complete", "COMPLETE", theme().go, theme().goDark, -320);
  Button* fail = DecisionButton(p, "Fail", "FAIL", theme().stop, theme().stopDark, 0);
  Button* cancel = DecisionButton(p, "Cancel", "CANCEL", palette::raised, palette::panel, 320);
  Button* close = widgets::IconButton(p, "Close", IconKind::Close, 72);
  Place(close, {1, 1}, {-24, -24});
  // Texts and callbacks are matched to these lists by position, so their order must agree with the
  // calls in Update.
  popup.labels = {Ref<Label>(product)};
  popup.buttons = {Ref<Button>(complete), Ref<Button>(fail), Ref<Button>(cancel), Ref<Button>(close)};
}

}  // namespace

void RegisterPurchaseConfirmation() { UIPopup::RegisterTemplate(kPopup, Build); }

void PurchaseConfirmation::Update() {
  DevelopmentStore* store = WaitingStore();
  // One popup at a time: while the last one is still referenced, a waiting purchase gets no second
  // popup.
  if (!store || popup) return;
  UIPopup* p = UIPopup::GetPopup(kPopup);
  // Nothing has been remembered yet, so the next frame simply tries again.
  if (!p) return;
  popup = Ref<UIPopup>(p);
  const std::string productId = *store->awaitingDecision;
  p->SetLabelsTexts({WhatIsBought(productId)});
  const auto decide = [p](DevelopmentStore::Outcome outcome) {
    return [p, outcome] {
      // Decides before hiding: the hide handler below cancels whatever is still waiting, so the
      // other order could turn Complete into Cancel.
      if (DevelopmentStore* waiting = WaitingStore()) waiting->Decide(outcome);
      p->Hide();
    };
  };
  // In the order of popup.buttons; the fourth is the close button, which cancels like the third.
  p->SetButtonsCallbacks({decide(DevelopmentStore::Outcome::Complete), decide(DevelopmentStore::Outcome::Fail),
                          decide(DevelopmentStore::Outcome::Cancel), decide(DevelopmentStore::Outcome::Cancel)});
  // However else it goes (the back key), a purchase left undecided is cancelled.
  p->OnHideStarted.Subscribe(p->SharedFromThis<UIPopup>(), [] {
    if (DevelopmentStore* waiting = WaitingStore()) waiting->Decide(DevelopmentStore::Outcome::Cancel);
  });
  // Shown last, once the text, the callbacks and the hide handler are in place.
  p->Show();
}

}  // namespace td
