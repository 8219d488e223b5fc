#pragma once
// The game's look in one place: dark glassy panels, saturated accents, white bold text. The
// factory functions use it, so every screen built with them matches.
#include <glm/glm.hpp>

namespace td::ui {

struct Theme {
  glm::vec4 panelTop{0.13f, 0.16f, 0.24f, 0.94f};
  glm::vec4 panelBottom{0.06f, 0.07f, 0.12f, 0.96f};
  glm::vec4 panelBorder{1.0f, 1.0f, 1.0f, 0.10f};
  float panelRadius = 28;
  glm::vec4 text{1, 1, 1, 1};
  glm::vec4 textDim{0.70f, 0.75f, 0.86f, 1};
  glm::vec4 accent{1.0f, 0.42f, 0.10f, 1};      // orange: the main call to action
  glm::vec4 accentDark{0.86f, 0.22f, 0.05f, 1};
  glm::vec4 go{0.22f, 0.85f, 0.35f, 1};          // green: confirm, perfect
  glm::vec4 goDark{0.09f, 0.60f, 0.22f, 1};
  glm::vec4 stop{0.95f, 0.20f, 0.28f, 1};        // red: cancel, danger
  glm::vec4 stopDark{0.68f, 0.08f, 0.16f, 1};
  glm::vec4 blue{0.16f, 0.62f, 1.0f, 1};
  glm::vec4 blueDark{0.07f, 0.36f, 0.85f, 1};
  glm::vec4 gold{1.0f, 0.80f, 0.20f, 1};
  glm::vec4 track{1, 1, 1, 0.12f};
  glm::vec4 dim{0.0f, 0.0f, 0.03f, 0.66f};       // behind popups
  float buttonRadius = 22;
};

// The theme every factory call uses; the game may adjust it at start-up.
Theme& theme();

}  // namespace td::ui
