#pragma once
// Plays a named clip of the AudioManager from any scene object, on demand or once when it starts.
#include <string>

#include "engine/core/game_object.h"

namespace td {

class PlaySoundComponent : public Component {
 public:
  std::string soundName;
  bool autoPlay = false;

  // Once, before the first frame: plays when autoPlay is set.
  void Start() override;
  void PlaySound();
};

}  // namespace td
