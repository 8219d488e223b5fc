#pragma once
// Taps and key presses at given frames, for scripted screenshots of the menus:
//
//   tarmacdash --tap MenuCanvas/Safe/MainMenu/RaceButton@40 --key right@90 --frames 120 --screenshot F.png
//
// A tap goes through the UI's pointer routing at the node's centre, as a finger would; a key is
// held for one frame, or from one frame through another ("up@300-420": the gas held). Keys: up, down, left, right,
// enter, escape, w, a, d.
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace td {

class ScriptedInput {
 public:
  // Reads "PATH@FRAME" taps and "KEY@FRAME" presses; false with the reason on a malformed entry.
  bool Parse(const std::vector<std::string>& taps, const std::vector<std::string>& keys, std::string& error);
  // Before the frame `frame` runs: releases last frame's keys, then does what is due now.
  void BeforeFrame(long frame);
  bool empty() const { return steps.empty(); }

 private:
  struct Step {
    long frame;
    std::string tapPath;  // empty for a key
    Key key = Key::Enter;
    long until = 0;  // a key's last frame held
  };
  std::vector<Step> steps;
  std::vector<Step> held;
};

}  // namespace td
