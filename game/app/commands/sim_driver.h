#pragma once
// A bot at the pedals of the player's car. It presses and releases the on-screen gas and nitro
// pedals with pointer events at their centres, the way a finger does, so everything downstream (the
// pedals' notifications, the race flow, the driving model) runs as in a player's race. Its skill
// sets how fast it reacts at "GO!", how well it times its shifts, when it fires nitro and how often
// it holds the gas too long in a gear.
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace td {

struct DriverSkill {
  std::string name;
  float reactionMin = 0, reactionMax = 0;  // seconds from "GO!" to the launch press
  float shiftAimError = 0;                 // spread (degrees of needle) around the perfect window's centre
  float repressMin = 0, repressMax = 0;    // seconds off the gas at a shift
  int nitroFromGear = 4;                   // holds nitro from this gear on...
  float nitroChance = 1;                   // ...in this share of races
  float overholdChance = 0;                // per gear: keeps the gas down past the top of the gear
  float sixthGearNoseLimit = -42;          // in sixth gear, lets go when the nose is this far up

  // "perfect", "good", "average" or "beginner"; none for another name.
  static std::optional<DriverSkill> Named(const std::string& name);
};

class SimDriver : public Component {
 public:
  DriverSkill skill;

  // Every frame, after the race flow: reads the car and the clock and moves the fingers. The
  // pointer events take effect at the start of the next frame, as a touch does.
  void Update() override;
  int executionOrder() const override { return 100; }

 private:
  void Gas(bool down);
  void Nitro(bool down);
  void PlanGear(int gear);

  bool gasDown = false;
  bool nitroDown = false;
  bool launched = false;
  bool useNitro = false;
  float launchAt = 0;      // race clock of the launch press
  int plannedGear = 0;     // the gear the shift plan below is for
  float releaseAngle = 0;  // needle angle to let go at
  bool overhold = false;   // this gear: hold past the top
  float overholdUntil = 0; // race clock at which the held-too-long gas goes
  float repressAt = -1;    // race clock of the next press after a release
};

}  // namespace td
