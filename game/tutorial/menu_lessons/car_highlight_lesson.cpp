/*
 * Leads the player through one purchase on the market's list. Update drives it: an entered step is
 * executed once the list is on screen, the first offer is pointed at on the second frame in a row
 * there, and the pointing is undone when the list goes, so that coming back points again.
 * OnStepExecute listens for the purchase, which exits the step; the exit releases what was blocked
 * and runs the back action a frame later.
 */
#include "game/tutorial/menu_lessons/car_highlight_lesson.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"
#include "game/garage/car_market_offer_button.h"
#include "game/garage/car_offers_panel.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

namespace {

const char* StateName(TutorialStep::State state) {
  switch (state) {
    case TutorialStep::State::NotReady: return "NotReady";
    case TutorialStep::State::Idle: return "Idle";
    case TutorialStep::State::Entered: return "Entered";
    case TutorialStep::State::Executed: return "Executed";
    case TutorialStep::State::Finished: return "Finished";
  }
  return "";
}

void SetInteractable(const Ref<Button>& button, bool on) {
  if (Button* b = button.get()) b->interactable = on;
}

// The back action once the purchase has settled: it leaves the market (or closes a popup on top).
Routine BackAfterAFrame() {
  co_await NextFrame();
  // Lifted before the back action runs, so that the last popup's own block does not stand in its
  // way.
  if (UIPopup* top = UIPopup::LastShown()) top->blockBackButton = false;
  BackButton::Execute();
}

}  // namespace

void TutorialComponentCarHighlight::OnStart() {
  // The step must be assigned by the time this runs, as its state is read at once.
  Log::Info(std::string("TutorialComponentCarHighlight ") + StateName(Step()->CurrentState()));
  if (!offersParent) offersParent = FindObjectOfType<CarOffersPanel>(true);
  if (!carMarket) carMarket = Managers::FindManager<CarMarket>();
}

bool TutorialComponentCarHighlight::ListOnScreen() const {
  const UIView* view = UIView::FindViewByName(viewName);
  // A popup over the market counts as the list being off screen, so it also ends the pointing.
  return view && view->state() == VisibilityState::Visible && !UIPopup::AnyPopupVisible();
}

void TutorialComponentCarHighlight::Update() {
  TutorialStep* step = Step();
  if (!step) return;
  const bool onScreen = ListOnScreen();
  if (step->CurrentState() == TutorialStep::State::Entered && onScreen) TriggerStepExecute();
  if (step->CurrentState() != TutorialStep::State::Executed) return;
  // The list binds its cards as it shows; two frames on screen and they are in place.
  framesOnScreen = onScreen ? framesOnScreen + 1 : 0;
  // Testing for exactly 2 gives one attempt per showing: the count runs on past it and returns to
  // 0 only when the list leaves the screen.
  if (framesOnScreen == 2 && !pointing) PointAtFirstOffer();
  if (!onScreen && pointing) Release();
}

void TutorialComponentCarHighlight::OnStepExecute() {
  TutorialComponent::OnStepExecute();
  if (!carMarket) return;
  purchaseSub = carMarket->CarPurchased.Subscribe([this](const std::shared_ptr<CarData>&) {
    Log::Info("OnCarPurchased");
    // Dropped at the first purchase, so a later one cannot exit the step again.
    purchaseSub.Reset();
    TriggerStepExit();
  });
}

void TutorialComponentCarHighlight::PointAtFirstOffer() {
  CarOffersPanel* panel = offersParent.get();
  if (!panel) return;
  CarMarketOfferButton* first = panel->StartTutorialAnimation();
  if (!first || !first->carData) {
    // Every car is sold already: nothing left to teach here.
    panel->StopTutorialAnim();
    TriggerStepExit();
    return;
  }
  pointing = true;
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(first->carData->CarAsset);
  Wallet* wallet = Managers::FindManager<Wallet>();
  const int cash = wallet ? wallet->GetCurrencyVariable(Currency::Soft).Value() : 0;
  const int price = asset ? asset->price : 0;
  // With 5000 cash and a price of 4200 the buttons around this card are blocked; with 3000 the log
  // says 1200 short and nothing is. A missing wallet counts as 0 cash, and a car that is no
  // PlayerCarAsset as price 0.
  if (cash >= price) {
    // The general block comes first, because the loop after it turns the first card's cash button
    // back on and the other card buttons off.
    Step()->BlockAllButtons(true);
    blocked = true;
    for (CarMarketOfferButton* card : FindObjectsOfType<CarMarketOfferButton>()) {
      SetInteractable(card->buyPremiumButton, false);
      SetInteractable(card->detailsButton, false);
      SetInteractable(card->buySoftButton, card == first);
    }
  } else {
    Log::Info("TutorialComponentCarHighlight: " + std::to_string(price - cash) + " cash short of the " +
              first->carData->CarAsset->carName + "; the market stays open");
  }
  tutorialHand = FindObjectOfType<TutorialHand>(true);
  if (TutorialHand* hand = tutorialHand.get(); hand && first->buySoftButton)
    hand->SetPosition(RectTransform::Of(first->buySoftButton->gameObject()), false);
}

void TutorialComponentCarHighlight::Release() {
  pointing = false;
  if (CarOffersPanel* panel = offersParent.get()) panel->StopTutorialAnim();
  // Reached from the step's exit as well as from leaving the list, so the step's block is lifted
  // only if this lesson set it.
  if (blocked) Step()->BlockAllButtons(false);
  blocked = false;
  if (TutorialHand* hand = tutorialHand.get()) hand->HideHand();
}

void TutorialComponentCarHighlight::OnStepExit() {
  purchaseSub.Reset();
  Release();
  TutorialComponent::OnStepExit();
  // Run on the tutorial manager's host, so the wait for the next frame does not hang on this
  // component.
  if (Component* host = TutorialManager::RoutineHost()) Engine::Current().StartRoutine(host, BackAfterAFrame());
}

}  // namespace td
