#pragma once
// The boundary between a car's driving model and everything around it in the race scene.
//
// A CarController reads and writes the race flow's state below and calls the operations below on
// the race flow, the HUD, the sound, the haptics, the camera, the tutorial and the feedback
// players. The race flow (GameManager) derives from CarRaceFlow, hands itself to both cars at spawn
// (CarController::gameManager) and overrides the operations it can serve, forwarding to its
// HUD, audio manager, tutorial manager and feedback players. Until something overrides them, the
// operations do nothing and the fields keep the initial values the race flow gives them, so a car
// can drive against a plain CarRaceFlow (tests, a simulator) and the race goes on as if every call
// had succeeded.
//
// To implement:
//   class GameManager : public Component, public CarRaceFlow {
//     void CheckStart() override;             // the player's first accelerating step after "GO!"
//     void UpdateRPM(int rpm) override { tachometer->UpdateRPM(rpm); }
//     void ShowDrivingEvent(DrivingEvent event) override;  // the HUD's words on the message line
//     ...
//   };
//   car->gameManager = this;  // at spawn, before the car starts
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/data/car_variables.h"
#include "game/race/driving_event.h"

namespace td {

class CarController;
class Opponent;

class CarRaceFlow {
 public:
  virtual ~CarRaceFlow() = default;

  // ---- Race flow state the cars read and write (initial values as the race flow has them) ----
  bool gameStarted = false;      // "GO!" was reached
  bool pause = false;
  bool pressGas = false;         // the gas pedal is held
  bool moved = false;            // set by every accelerating step, cleared by every judged release
  bool playerWarned = false;     // the one early-press warning was given
  bool playerFalstarted = false;
  int perfectShifts = 0;         // counted by the player's car
  float playerTime = 0;          // the player's race clock
  float opponentTime = -1;       // the opponent's race clock
  std::string loseReason = "time";
  const Opponent* currentOpponent = nullptr;  // the rival raced against
  Ref<CarController> opponentController;
  // The player's selected car; the bad-shift penalty reads its score.
  const CarDataVariable* selectedCar = &CarVariables::Instance().selectedCarForRace;

  // ---- Race flow ----
  // The rival's start light has dropped: at "GO!" unless the start is staggered.
  virtual bool RivalGreen() const { return gameStarted; }
  virtual void CheckStart() {}
  virtual void ShowWarning() {}   // first press before "GO!": the countdown stops and restarts
  virtual void ShowFalstart() {}  // second press before "GO!"
  virtual void GameOver() {}
  // The routine that clears the message line after a while; stopping it keeps the message.
  virtual void StartRoutineDisableGamePopup() {}
  virtual void StopRoutineDisableGamePopup() {}

  // ---- The message line (reactionTimer) and the countdown (preGameTimer) ----
  // A moment of the player's driving; the HUD says it in its own words.
  virtual void ShowDrivingEvent(DrivingEvent /*event*/) {}
  virtual void ClearMessage() {}
  virtual void ClearCountdownText() {}

  // ---- HUD ----
  virtual void UpdateRPM(int /*rpm*/) {}
  virtual void UpdateGear(int /*gear*/) {}
  virtual void UpdateSpeed(int /*speed*/) {}
  virtual void UpdateNitro(float /*fraction0to1*/) {}
  virtual void HideNitroPedal() {}

  // ---- Feedback players of the race scene (each optional) ----
  enum class Feedback { Start, Flip, Falstart, PerfectChangeGear, ChangeGear, StartNitro };
  virtual void PlayFeedback(Feedback /*feedback*/) {}
  virtual void StopFeedback(Feedback /*feedback*/) {}

  // ---- Sound, haptics, camera, tutorial ----
  // A sound of the audio manager by clip name ("warning" at volume 1).
  virtual void PlaySound(const std::string& /*clipName*/, float /*volume*/) {}
  // A UI sound of the UI sound player ("General"/"lose").
  virtual void PlayUISound(const std::string& /*group*/, const std::string& /*name*/) {}
  // The device vibrates, when vibrations are on in the player's settings.
  virtual void Vibrate() {}
  virtual void HapticPulse() {}    // the short vibration of the rollover warning
  virtual void HapticFailure() {}  // the haptic "failure" pattern of a flip
  virtual void StopFollowingPlayer() {}  // the follow camera lets the player's car go
  // Whether a tutorial part ("1_BasicSteeringPart") is finished; none is until the tutorial says so.
  virtual bool IsTutorialPartFinished(const std::string& /*part*/) const { return false; }
};

}  // namespace td
