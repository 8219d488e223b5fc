/*
 * Runs a single lesson step from entry through execution to exit, pausing the game and showing a
 * popup on the way. Entering either executes at once, after a real-time delay, or on an outside
 * trigger; closing the popup exits the step, which hands over to the next one. The state field
 * guards each stage, so calls that come early or twice are ignored. The pause ticket, the list of
 * blocked buttons and the active popup are shared by all steps.
 */
#include "game/tutorial/tutorial_step.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/messages.h"
#include "game/modes/popup_utils.h"
#include "game/services/analytics_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_part.h"

namespace td {

namespace {

// The one smooth pause running; a newer one takes over from the time scale where it stands.
int pauseTicket = 0;

// The buttons a block made non-interactive. Unblocking gives back exactly these: a button that was
// off for its own reasons (a locked mode, a race with no stake yet) stays off.
std::vector<Ref<Button>>& BlockedButtons() {
  static std::vector<Ref<Button>> blocked;
  return blocked;
}

Routine SmoothPause(bool pause, int ticket) {
  float elapsed = 0;
  while (elapsed < 1 && ticket == pauseTicket) {
    // Unscaled time is needed because scaled time would slow down with the very scale being
    // changed. The clamp makes the last write exactly 0 or 1.
    elapsed = std::min(1.0f, elapsed + Time::unscaledDeltaTime());
    Time::SetTimeScale(pause ? 1 - elapsed : elapsed);
    co_await NextFrame();
  }
}

Routine CloseLater(Ref<UIPopup> popup) {
  co_await WaitForSecondsRealtime(0.5f);
  if (UIPopup* p = popup.get()) p->Hide();
}

std::string TemplateName(const TutorialStep& step) {
  return step.customPopupKey.empty() ? PopupName(step.popupKey) : step.customPopupKey;
}

}  // namespace

Ref<UIPopup>& TutorialStep::activePopup() {
  static Ref<UIPopup> popup;
  return popup;
}

bool TutorialStep::IsFinished() const { return state == State::Finished || !part || part->IsFinished; }

bool TutorialStep::FullyVisible(const UIPopup* popup) {
  return popup && popup->state() == VisibilityState::Visible;
}

void TutorialStep::Initialize(int stepIndex, TutorialPart* ownPart, TutorialManager* owner) {
  index = stepIndex;
  part = ownPart;
  manager = owner;
  state = State::NotReady;
  isActive = false;
  isWaitingForExecution = false;
  buttonsBlocked = false;
}

void TutorialStep::Prepare() {
  state = State::Idle;
  isWaitingForEnter = waitForTriggerToEnter;
}

// Lets a waiting step in. A trigger that comes before Prepare is not remembered, as Prepare sets
// the wait again. CurrentStep is moved here so that NextStep counts from this step.
void TutorialStep::TriggerEnter() {
  isWaitingForEnter = false;
  if (state != State::Idle) return;
  if (part) part->CurrentStep = this;
  Enter();
}

void TutorialStep::Enter() {
  // canBeRepeated lets a step in from any state, but a pending enter trigger still holds it back.
  if (!(state == State::Idle || canBeRepeated) || isWaitingForEnter) return;
  RunEntry();
}

void TutorialStep::RunEntry() {
  isActive = true;
  state = State::Entered;
  Pause(pauseGameBehaviour == PauseGameBehaviour::OnEnter, pauseTransition);
  // The previous step's popup may still be in its half-second wait before hiding, so it is put
  // away now.
  if (UIPopup* shown = activePopup().get(); FullyVisible(shown)) shown->Hide(true);
  Entered.Invoke();
  // Comes after Entered, so a button that a listener enables there is blocked too.
  if (blockAllButtonsOnEnter) BlockAllButtons(true);
  if (waitForTriggerToExecute) {
    isWaitingForExecution = true;
    return;
  }
  // A repeated entry takes a new number, so a delayed call left from the earlier entry does
  // nothing.
  const int ticket = ++entryTicket;
  auto execute = [this, ticket] {
    if (ticket == entryTicket) ExecuteStep();
  };
  Component* host = TutorialManager::RoutineHost();
  if (executionDelay > 0 && host)
    Engine::Current().InvokeRealtime(host, executionDelay, execute);
  else
    execute();
}

void TutorialStep::ExecuteStep() {
  if (state != State::Entered || !isActive) return;
  state = State::Executed;
  isWaitingForExecution = false;
  if (AnalyticsManager* analytics = AnalyticsManager::Instance(); analytics && part)
    analytics->LogCustomEvent("tut-" + part->eventName, name);
  // OnEnter is included because passing false here would release the pause made on entry.
  Pause(pauseGameBehaviour == PauseGameBehaviour::OnEnter || pauseGameBehaviour == PauseGameBehaviour::OnExecute,
        pauseTransition);
  if (popupKey != TutorialPopup::None) ShowPopup();
  Executed.Invoke();
}

// Acts only on an executed step. The state changes before Exited is raised, so a listener that
// calls Exit again gets no further.
void TutorialStep::Exit() {
  if (state != State::Executed) return;
  state = State::Finished;
  if (!isActive || isWaitingForExecution) return;
  Pause(false, pauseTransition);
  Exited.Invoke();
  if (uiPopup) ClosePopup();
  isActive = false;
  if (doNotTriggerNextStepOnExit || !part) return;
  // Steps between this one and the custom target are not entered. Going back to a finished step
  // works only if that step can be repeated, since Enter refuses it otherwise.
  if (customNextStep) {
    part->CurrentStep = customNextStep;
    customNextStep->Enter();
  } else {
    part->NextStep();
  }
}

// Marks the step executed only to pass Exit's check: no popup is shown and no analytics event is
// sent.
void TutorialStep::ExitWithoutExecution() {
  isWaitingForExecution = false;
  state = State::Executed;
  Exit();
}

void TutorialStep::ShowPopup() {
  if (UIPopup::AnyPopupVisible()) UIPopup::HideLastShown();
  UIPopup* popup = UIPopup::GetPopup(TemplateName(*this));
  if (!popup) return;
  // Labels and images are filled by position: the circle popup takes one text and one picture, the
  // others four texts and two pictures. Without a character popupText is not written.
  if (character) {
    const Sprite picture = PopupUtils::GetCharacterSprite(*character, popupKey);
    if (popupKey == TutorialPopup::Circle) {
      popup->SetLabelsTexts({popupText});
      popup->SetImagesSprites({picture});
      if (!popup->labels.empty() && popup->labels[0]) PopupUtils::ResizePopupContent(*popup->labels[0]);
    } else {
      popup->SetLabelsTexts({character->name, character->title, popupText, "Tutorial"});
      popup->SetImagesSprites({character->icon, picture});
    }
  }
  if (!customButtonText.empty()) popup->SetButtonsLabels({customButtonText});
  ShowPopupInstance(*popup);
}

void TutorialStep::ShowPopupInstance(UIPopup& popup) {
  uiPopup = &popup;
  popup.showSound = playSoundOnEnter ? UISoundRef{"Example Alerts", "Game Notification 1"} : UISoundRef{};
  // Its button answers Enter and the gamepad's A while it is up, also in the race, which otherwise
  // keeps the keys for the pedals.
  if (!popup.gameObject()->GetComponent<KeyboardNavigationScope>()) popup.gameObject()->AddComponent<KeyboardNavigationScope>();
  popup.Show();
  popupClosedSub = popup.OnHideFinished.Subscribe([this] { OnPopupClosed(); });
  activePopup() = &popup;
}

void TutorialStep::OnPopupClosed() {
  popupClosedSub.Reset();
  Exit();
}

void TutorialStep::ClosePopup() {
  // Dropped first, so the later Hide does not come back through OnPopupClosed.
  popupClosedSub.Reset();
  Ref<UIPopup> popup = uiPopup;
  uiPopup.reset();
  if (Component* host = TutorialManager::RoutineHost())
    Engine::Current().StartRoutine(host, CloseLater(popup));
  else if (UIPopup* p = popup.get())
    p->Hide();
}

void TutorialStep::BlockAllButtons(bool block) {
  buttonsBlocked = block;
  std::vector<Ref<Button>>& blocked = BlockedButtons();
  if (!block) {
    for (const Ref<Button>& button : blocked)
      if (Button* b = button.get()) b->interactable = true;
    blocked.clear();
    return;
  }
  // Only buttons that are on are taken, so a second block adds no duplicates and does not pick up
  // those already off.
  for (Button* button : FindObjectsOfType<Button>())
    if (button->interactable) {
      button->interactable = false;
      blocked.emplace_back(button);
    }
}

void TutorialStep::Pause(bool pause, PauseTransition transition) {
  // Raised for immediate changes as well, so a smooth pause still running stops instead of
  // overwriting the new scale.
  ++pauseTicket;
  Component* host = TutorialManager::RoutineHost();
  if (transition == PauseTransition::Immediate || !host) {
    Time::SetTimeScale(pause ? 0.0f : 1.0f);
    return;
  }
  Engine::Current().StartRoutine(host, SmoothPause(pause, pauseTicket));
}

// ---- Derived steps ----

void TutorialStepGDPR::Enter() {
  // Once consent is recorded the step passes straight through Exit, without its Entered event or
  // popup, so the part moves on.
  if (!manager || !manager->Data().GDPRAccepted) {
    TutorialStep::Enter();
    return;
  }
  state = State::Executed;
  isActive = true;
  Exit();
}

void TutorialStepGDPR::OnPopupClosed() {
  // Set before the base call, because the exit there can end the part, which saves the record.
  if (manager) manager->Data().GDPRAccepted = true;
  TutorialStep::OnPopupClosed();
}

// Uses its own template whatever popupKey says, yet ExecuteStep calls this only when popupKey is
// not None. "OK" hides the popup, and the step exits once it has closed.
void TutorialStepRestartDecision::ShowPopup() {
  UIPopup* popup = UIPopup::GetPopup("DecisionPopup");
  if (!popup) return;
  if (character) {
    const Sprite picture =
        character->panelAppearances.empty() ? Sprite{} : character->panelAppearances.front().picture;
    popup->SetLabelsTexts({character->name, character->title, popupText, "Tutorial"});
    popup->SetImagesSprites({character->icon, picture});
  }
  popup->SetButtonsLabels({"restart", "OK"});
  TutorialManager* owner = manager;
  popup->SetButtonsCallbacks({[owner] {
                                if (owner) owner->Reset();
                                Time::SetTimeScale(1);
                                Engine::Current().scenes.LoadScene(0);
                              },
                              [popup] { popup->Hide(); }});
  ShowPopupInstance(*popup);
}

// A "Back" press before the step has executed, or after it has finished, has no effect, because
// Exit checks the state.
void TutorialStepTrigeredByBackButton::Enter() {
  TutorialStep::Enter();
  backSub = Messages::OnMessage().Subscribe([this](const UIMessage& message) {
    if (message.kind == UIMessage::Kind::Button && message.name == "Back") Exit();
  });
}

}  // namespace td
