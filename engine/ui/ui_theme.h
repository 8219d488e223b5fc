#pragma once
// The look the UI factory builds with: panel and button colours, radii, the dim behind popups. The
// engine's defaults are a plain grey look; the game sets its own at start-up, so every screen built
// with the factory matches it.
#include <glm/glm.hpp>

namespace td::ui {

struct Theme {
  glm::vec4 panelTop{0.20f, 0.20f, 0.20f, 0.95f};
  glm::vec4 panelBottom{0.12f, 0.12f, 0.12f, 0.95f};
  glm::vec4 panelBorder{1.0f, 1.0f, 1.0f, 0.10f};
  float panelRadius = 16;
  glm::vec4 text{1, 1, 1, 1};
  glm::vec4 textDim{0.75f, 0.75f, 0.75f, 1};
  glm::vec4 accent{0.45f, 0.45f, 0.45f, 1};  // the main call to action
  glm::vec4 accentDark{0.30f, 0.30f, 0.30f, 1};
  glm::vec4 go{0.40f, 0.75f, 0.40f, 1};      // confirm
  glm::vec4 goDark{0.25f, 0.55f, 0.25f, 1};
  glm::vec4 stop{0.80f, 0.35f, 0.35f, 1};    // cancel, danger
  glm::vec4 stopDark{0.55f, 0.20f, 0.20f, 1};
  glm::vec4 blue{0.40f, 0.55f, 0.80f, 1};
  glm::vec4 blueDark{0.25f, 0.35f, 0.60f, 1};
  glm::vec4 gold{0.85f, 0.75f, 0.40f, 1};
  glm::vec4 track{1, 1, 1, 0.12f};
  glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.6f};     // behind popups
  float buttonRadius = 12;
};

// The theme every factory call uses.
Theme& theme();

}  // namespace td::ui
