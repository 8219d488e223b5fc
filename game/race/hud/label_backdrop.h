#pragma once
// The message plate: a dark pill behind a label that the race flow writes (the message line, the
// false-start line, the early-press warning), sized to the text, shown only while there is text and
// popping with it, so a white or coloured message stays readable over a bright sky and never spills
// past its plate.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class LabelBackdrop : public Component {
 public:
  Ref<Label> label;
  glm::vec2 padding{60, 18};
  float opacity = 0.8f;
  // Texts shorter than this stand without a plate (the countdown's digits and "GO!" have their own
  // shade; the early-press warning written into the same line gets the plate).
  size_t minLength = 0;

  // Every frame, after the game's updates wrote the text.
  void LateUpdate() override;

 private:
  std::string measured;  // the text the pill was last sized for (measuring lays the text out)
};

}  // namespace td
