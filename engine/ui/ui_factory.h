#pragma once
// Short ways to build UI nodes in the game's look. Each call creates a named GameObject with a
// RectTransform under `parent` (centred anchors, the given size) and the components that make the
// widget; the returned component leads to the rest (gameObject(), GetComponent<...>()).
//
//   Canvas* canvas = ui::CreateCanvas("Canvas");
//   Shape* panel = ui::CreatePanel(canvas->gameObject(), "Menu", {900, 600});
//   ui::CreateLabel(panel->gameObject(), "Title", "GARAGE", 64, {800, 90}, true);
//   Button* play = ui::CreateButton(panel->gameObject(), "PlayButton", "RACE", {360, 120});
//   play->onClick.Subscribe(...);
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_theme.h"

namespace td::ui {

Canvas* CreateCanvas(std::string name = "Canvas", int sortOrder = 0);
RectTransform* CreateNode(GameObject* parent, std::string name, glm::vec2 size = {100, 100},
                          glm::vec2 anchoredPosition = {0, 0});
// A node that fills its parent (insets: left, bottom, right, top).
RectTransform* CreateStretched(GameObject* parent, std::string name, glm::vec4 insets = glm::vec4(0.0f));
// A glassy rounded panel with a soft shadow.
Shape* CreatePanel(GameObject* parent, std::string name, glm::vec2 size, glm::vec2 anchoredPosition = {0, 0});
Shape* CreateShape(GameObject* parent, std::string name, Shape::Kind kind, glm::vec2 size, glm::vec4 color,
                   glm::vec2 anchoredPosition = {0, 0});
Image* CreateImage(GameObject* parent, std::string name, glm::vec2 size, Sprite sprite = {},
                   glm::vec4 color = glm::vec4(1.0f));
Label* CreateLabel(GameObject* parent, std::string name, std::string text, float fontSize, glm::vec2 size,
                   bool bold = false, glm::vec4 color = glm::vec4(1.0f));
// A gradient pill with a bold caption in a child "Label".
Button* CreateButton(GameObject* parent, std::string name, std::string caption, glm::vec2 size,
                     glm::vec4 top = theme().accent, glm::vec4 bottom = theme().accentDark);
// Track, "Fill" and round "Handle".
Slider* CreateSlider(GameObject* parent, std::string name, glm::vec2 size, float minValue, float maxValue,
                     bool wholeNumbers);
// Track and "Fill".
ProgressBar* CreateProgressBar(GameObject* parent, std::string name, glm::vec2 size,
                               glm::vec4 fillColor = theme().go);

}  // namespace td::ui
