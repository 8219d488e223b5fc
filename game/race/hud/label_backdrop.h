#pragma once
// A dark pill behind a label that the race flow writes (the message line), sized to the text and
// shown only while there is text, so a white or coloured message stays readable over a bright sky.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class LabelBackdrop : public Component {
 public:
  Ref<Label> label;
  glm::vec2 padding{60, 18};
  float opacity = 0.55f;

  // Every frame, after the game's updates wrote the text.
  void LateUpdate() override;

 private:
  std::string measured;  // the text the pill was last sized for (measuring lays the text out)
};

}  // namespace td
