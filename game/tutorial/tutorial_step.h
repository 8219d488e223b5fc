#pragma once
// One step of a tutorial part: a small state machine that is entered, executed and exited. On the
// way it may pause the game, block every button, show a popup spoken by a character and send an
// analytics event. Scene components (TutorialComponent) listen to its three events and push it on.
//
//   NotReady --part enabled--> Idle --Enter--> Entered --ExecuteStep--> Executed --Exit--> Finished
//
// Steps are content: they live with their manager for the whole run and keep their run-time state
// across scene loads; only the manager's record is saved. Their waits (an execution delay, a smooth
// pause, a popup closing) run in real time as routines of the manager registry, which survives every
// scene load.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_popup.h"
#include "game/modes/popup_character.h"

namespace td {

class TutorialManager;
class TutorialPart;

enum class PauseGameBehaviour { DoNotPause = 0, OnEnter = 1, OnExecute = 2 };
enum class PauseTransition { Immediate = 0, Smooth = 1 };

class TutorialStep {
 public:
  enum class State { NotReady = 0, Idle = 1, Entered = 2, Executed = 3, Finished = 4 };

  virtual ~TutorialStep() = default;

  // ---- Authored ----
  std::string name;  // the asset name; also the value of its analytics event
  std::string note;
  TutorialPopup popupKey = TutorialPopup::None;
  std::string popupText;
  std::string customButtonText;
  PauseGameBehaviour pauseGameBehaviour = PauseGameBehaviour::DoNotPause;
  PauseTransition pauseTransition = PauseTransition::Immediate;
  int executionDelay = 0;  // milliseconds of real time between entering and executing
  bool waitForTriggerToExecute = false;
  bool waitForTriggerToEnter = false;
  const PopupCharacter* character = nullptr;
  bool canBeRepeated = false;
  TutorialStep* customNextStep = nullptr;
  std::string customPopupKey;
  bool blockAllButtonsOnEnter = false;
  bool doNotTriggerNextStepOnExit = false;
  bool playSoundOnEnter = false;
  bool showHand = false;
  bool handHorizontalMove = false;

  // ---- Events ----
  Event<> Entered;
  Event<> Executed;
  Event<> Exited;

  // The popup most recently shown by any step.
  static Ref<UIPopup>& activePopup();

  // ---- Run-time state ----
  State CurrentState() const { return state; }
  bool IsFinished() const;
  bool IsActive() const { return isActive; }
  bool IsWaitingForEnter() const { return isWaitingForEnter; }
  bool IsWaitingForExecution() const { return isWaitingForExecution; }
  int Index() const { return index; }
  TutorialPart* Part() const { return part; }
  TutorialManager* Manager() const { return manager; }
  UIPopup* Popup() const { return uiPopup.get(); }

  // ---- Operations ----
  virtual void Initialize(int index, TutorialPart* part, TutorialManager* manager);
  // Entry; waits (the execution delay) continue as a routine.
  virtual void Enter();
  virtual void ExecuteStep();
  virtual void Exit();
  virtual void SetCustomNextStep(TutorialStep* next) { customNextStep = next; }
  virtual void ShowPopup();
  virtual void OnPopupClosed();
  // Every active button of the loaded scenes made non-interactive; buttons that are inactive at that
  // moment keep their state. Unblocking makes interactive again exactly the buttons blocks turned off.
  virtual void BlockAllButtons(bool block);
  // Whether this step has blocked the buttons and not let them go again: a lesson that keeps only
  // the one control it is about usable.
  bool BlocksButtons() const { return buttonsBlocked; }

  // Idle, waiting for its entry trigger when it has one.
  void Prepare();
  // A component's entry trigger: enters the step when it is idle.
  void TriggerEnter();
  // Finished without its execution (and without its popup).
  void ExitWithoutExecution();

  // The game's time scale to 0 (pause) or back to 1, at once or over a second of real time.
  static void Pause(bool pause, PauseTransition transition);

 protected:
  void ShowPopupInstance(UIPopup& popup);
  // Whether the popup is fully shown.
  static bool FullyVisible(const UIPopup* popup);

  State state = State::NotReady;
  bool isWaitingForEnter = false;
  bool isWaitingForExecution = false;
  bool isActive = false;
  int index = 0;
  TutorialPart* part = nullptr;
  TutorialManager* manager = nullptr;
  Ref<UIPopup> uiPopup;
  bool buttonsBlocked = false;

 private:
  void ClosePopup();
  void RunEntry();
  Subscription popupClosedSub;
  int entryTicket = 0;  // a re-entry cancels the delay of the previous one
};

// Skipped when the player has accepted the consent popup before.
class TutorialStepGDPR : public TutorialStep {
 public:
  void Enter() override;
  void OnPopupClosed() override;
};

// Offers "restart" (the tutorial over from its unfinished parts) or "OK".
class TutorialStepRestartDecision : public TutorialStep {
 public:
  void ShowPopup() override;
};

// Exits on the UI's "Back" button message.
class TutorialStepTrigeredByBackButton : public TutorialStep {
 public:
  void Enter() override;

 private:
  Subscription backSub;
};

}  // namespace td
