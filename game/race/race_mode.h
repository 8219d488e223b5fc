#pragma once
// What differs between the race modes, asked by the race flow at the few moments where the modes
// part ways: the loading screen, the rival, the result, leaving, and the pause panel's restart. The
// modes live a floor above the race (game/modes) and register themselves here by race type when the
// game boots; a race type nobody registered races by the plain rules of this base class.
#include <memory>
#include <optional>
#include <string>

namespace td {

class LoadingView;
class Opponent;
struct GhostRun;
struct RaceHud;
struct RaceStats;

// When each driver's start light drops; each driver's race clock runs from its own light. Once one
// light has dropped the countdown cannot start again, so an early press after it is a red light
// without the warning.
struct StartLights {
  // Seconds the rival's light drops after the player's (negative: before it).
  float rivalOffset = 0;
};

class RaceMode {
 public:
  virtual ~RaceMode() = default;

  // The loading screen while the race scene is set up: by default the mode's background and name.
  virtual void ShowLoading(LoadingView& view, const std::string& raceType) const;
  // Once the loading screen is filled: what the mode adds to the race's HUD (nothing by default).
  virtual void DecorateHud(RaceHud& /*hud*/) {}
  // The rival raced, given the one the race data names.
  virtual const Opponent* ChooseOpponent(const Opponent* named) const { return named; }
  // Once, when the result is decided and the HUD has shown it: the mode books the outcome.
  virtual void OnResult(bool /*isLocalPlayerWinner*/) {}
  // After the result has been on screen for a while: true when the mode keeps the player in the race
  // scene (with a popup of its own) instead of leaving for the menus.
  virtual bool HoldAfterResult() { return false; }
  // When the race scene is left, with or without a result: the mode may still change the winner.
  virtual void OnLeave() {}
  // The energy a restart from the pause panel costs; none when this mode allows no restart.
  virtual std::optional<int> RestartCost() const { return std::nullopt; }
  // The start lights: by default both drop together at "GO!".
  virtual StartLights Lights() const { return {}; }
  // A run for the rival's car to replay instead of driving: a ghost, which is also drawn as one.
  virtual const GhostRun* Ghost() const { return nullptr; }
  // True when the winner can only be named once the rival's race has ended too.
  virtual bool WaitsForRival() const { return false; }
  // The winner, given who the line saw first: by default that one.
  virtual bool DecideWinner(bool playerFirstToLine, const RaceStats& /*stats*/) const { return playerFirstToLine; }
};

// The modes by race type ("CAREER", "TOURNAMENT", ...).
class RaceModes {
 public:
  static void Register(const std::string& raceType, std::unique_ptr<RaceMode> mode);
  // The mode of the current race (RaceManager::raceType); the plain rules when none is registered.
  static RaceMode& Current();
  static RaceMode& Of(const std::string& raceType);
};

}  // namespace td
