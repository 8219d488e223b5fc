/*
 * Drives the lesson from Update in two phases that follow the step's state. While the step is
 * Entered the hand follows the part's button, until EngineOnScreen sees that part selected and
 * executes the step. While it is Executed, Update waits for the buy button and puts the hand there
 * once. The money is handled in OnStepExecute, which tops up the wallet and subscribes to the
 * purchase, and the purchase callback pays back and ends the step. price and covered carry the
 * sums from the first to the second.
 */
#include "game/tutorial/menu_lessons/upgrade_lesson.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "game/garage/upgrade_stats_panel.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

// Asks for the part to be selected and a car to be chosen, where PointAtEngine asks just for the
// part's object to be active in the view. OnStepExecute relies on both selections to work out the
// price.
bool TutorialComponentUpgradeEngine::EngineOnScreen() const {
  const UIView* view = UIView::FindViewByName(viewName);
  const CarUpgradablePart* part = CarVariables::Instance().selectedPart.Value();
  return view && view->state() == VisibilityState::Visible && part && part->name == partName &&
         CarVariables::Instance().selectedCarInMenu.Value() && !UIPopup::AnyPopupVisible();
}

void TutorialComponentUpgradeEngine::Update() {
  TutorialStep* step = Step();
  if (step && step->CurrentState() == TutorialStep::State::Entered) {
    if (EngineOnScreen())
      TriggerStepExecute();
    else
      PointAtEngine();
  }
  // The state is read again here, so a step executed just above need not wait for the next frame
  // to get its hand.
  if (!step || step->CurrentState() != TutorialStep::State::Executed || handPlaced) return;
  // The buy button comes up with the part's price, after the step began: the hand goes onto it
  // once it is there.
  const UpgradeStatsPanel* panel = FindObjectOfType<UpgradeStatsPanel>();
  const Button* buy = panel ? panel->upgradeButton.get() : nullptr;
  // handPlaced is still false on this return, so the search is repeated next frame until the
  // button is active.
  if (!buy || !buy->gameObject()->activeInHierarchy() || !step->showHand) return;
  handPlaced = true;
  tutorialHand = FindObjectOfType<TutorialHand>(true);
  if (TutorialHand* hand = tutorialHand.get()) hand->SetPosition(RectTransform::Of(buy->gameObject()), false);
}

void TutorialComponentUpgradeEngine::PointAtEngine() {
  const UIView* view = UIView::FindViewByName(viewName);
  GameObject* engine = FindUnderView(viewName, partName);
  const bool onScreen = view && view->state() == VisibilityState::Visible && engine && engine->activeInHierarchy() &&
                        !UIPopup::AnyPopupVisible();
  // The hand is told to move or hide on a change alone. The flag also lets OnStepExecute know
  // whether there is a hand to take off the engine.
  if (onScreen == pointingAtEngine) return;
  pointingAtEngine = onScreen;
  if (!tutorialHand) tutorialHand = FindObjectOfType<TutorialHand>(true);
  TutorialHand* hand = tutorialHand.get();
  if (!hand) return;
  if (onScreen)
    hand->SetPosition(RectTransform::Of(engine), false);
  else
    hand->HideHand();
}

void TutorialComponentUpgradeEngine::OnStepExecute() {
  // The engine is chosen: the hand waits for the buy button.
  if (TutorialHand* hand = tutorialHand.get(); hand && pointingAtEngine) hand->HideHand();
  pointingAtEngine = false;
  UpgradeStatsPanel* panel = FindObjectOfType<UpgradeStatsPanel>();
  // Re-arms the one-time placement in Update for this run of the step.
  handPlaced = false;
  TutorialComponent::OnStepExecute();
  UpgradesManager* upgrades = Managers::FindManager<UpgradesManager>();
  Wallet* wallet = Managers::FindManager<Wallet>();
  CarData* car = CarVariables::Instance().selectedCarInMenu.Value().get();
  const CarUpgradablePart* part = CarVariables::Instance().selectedPart.Value();
  // With one of these absent there is no price to work from, so no cash is added, the label keeps
  // its text and no purchase is awaited.
  if (!upgrades || !wallet || !car || !part) return;
  price = upgrades->GetPriceOfUpgrade(*part, *car);
  const int cash = wallet->GetCurrencyVariable(Currency::Soft).Value();
  // The shortfall, never negative. With 300 cash and a price of 500 it is 200, and the wallet is
  // raised to 500; once the purchase has taken 500, the callback returns 500 - 200 = 300, what the
  // player began with. With 800 cash it is 0 and the whole 500 comes back.
  covered = cash < price ? price - cash : 0;
  if (covered > 0) wallet->AddSoftCurrency(covered);
  if (Label* label = panel ? panel->upgradePrice.get() : nullptr) label->SetText("FREE");
  purchaseSub = upgrades->CarPartUpdated.Subscribe([this, wallet] {
    // Only the engine's level is on the house.
    const CarUpgradablePart* bought = CarVariables::Instance().selectedPart.Value();
    // An update that arrives while another part is selected leaves the subscription in place, so
    // the lesson goes on waiting for its own part.
    if (!bought || bought->name != partName) return;
    purchaseSub.Reset();
    // What the cover already paid is not paid twice.
    wallet->AddSoftCurrency(price - covered);
    TriggerStepExit();
  });
}

// After this a purchase is no longer refunded, even if the step ended without one.
void TutorialComponentUpgradeEngine::OnStepExit() {
  purchaseSub.Reset();
  TutorialComponent::OnStepExit();
}

}  // namespace td
