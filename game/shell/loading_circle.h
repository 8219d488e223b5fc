#pragma once
// The spinner of the start-up screen: turned a fixed step every frame by whoever waits for a load.
#include "engine/core/game_object.h"

namespace td {

class LoadingCircle : public Component {
 public:
  int rotateSpeed = -9;      // degrees added per frame (negative turns clockwise on screen)
  int currentRotation = 0;   // degrees

  // Sets the spinner's rotation about the view axis to currentRotation, then steps it on.
  void SpinCircle();
};

}  // namespace td
