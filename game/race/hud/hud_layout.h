#pragma once
// Fits the race HUD and its loading screen to the window's shape. The builder places everything for
// a landscape window; this keeps those places from 4:3 to 21:9 and, in a window taller than wide,
// switches both canvases to a portrait reference (1080 units across) and moves the widgets that
// would collide there: the progress bar and the shift lamps below the pause button, the nitro
// button above the gas pedal, the launch prompt beside it, a smaller dial, the messages and the
// banner higher up, and the two driver cards one above the other. On a landscape window too narrow
// for the two cards side by side, the cards shrink to fit around the "VS".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace td {

class HudLayout : public Component {
 public:
  // Where a node stands in a portrait window; the builder's landscape place is remembered.
  struct Portrait {
    std::optional<glm::vec2> anchor;  // anchors and pivot there; none: as built
    glm::vec2 offset{0.0f};           // anchoredPosition
    float scale = 1;
  };
  // Adds a node with its portrait place; call while building, after the node is placed.
  void Add(RectTransform* node, Portrait portrait);
  // A line of text whose box never reaches past the screen's sides (less `margin` units each).
  void FitWidth(RectTransform* node, float margin = 20);
  // A node that shrinks whenever the label in it (with `padding` units beside the text, its plate)
  // would be wider than the screen: a long sentence stays on one line and on the screen.
  void FitText(RectTransform* node, Label* label, float padding, float margin = 20);
  std::vector<Ref<Canvas>> canvases;
  // The loading screen's two driver cards and the "VS" between them.
  Ref<RectTransform> playerCard, opponentCard, versus;
  // Units between the cards and the edges or the "VS" when they must shrink.
  float cardGap = 24;

  // Once before the first frame, then every frame when the window changed shape, before the UI
  // lays out.
  void Start() override;
  void LateUpdate() override;

 private:
  struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, offset, scale, size;
  };
  struct Entry {
    Ref<RectTransform> node;
    Placement landscape;
    Portrait portrait;
  };
  struct Fitted {
    Ref<RectTransform> node;
    float width, margin;
  };
  struct FittedText {
    Ref<RectTransform> node;
    Ref<Label> label;
    float padding, margin;
    std::string measured;  // the text the scale was last worked out for
    bool fresh = false;    // worked out for the current window shape
  };
  void Apply(glm::vec2 screen);
  void FitCards(float canvasWidth);
  std::vector<Entry> entries;
  std::vector<Fitted> fitted;
  std::vector<FittedText> fittedTexts;
  float canvasWidth = 1920;
  glm::vec2 appliedFor{0.0f};
  bool isPortrait = false;
};

}  // namespace td
