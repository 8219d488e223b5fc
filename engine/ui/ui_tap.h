#pragma once
// Playing the UI by node path, the way a finger would: the press and the release go through the
// UI system's pointer routing at the node's centre, so a covered node or a disabled button reacts
// exactly as on a real screen. Used by tests, tools and the debug options.
#include <glm/glm.hpp>
#include <string_view>

namespace td {
class GameObject;
}

namespace td::ui {

// A node by path over every loaded scene: "Canvas/Menu/PlayButton" (the first name is a root).
GameObject* FindNode(std::string_view path);
// The node's centre in window pixels.
glm::vec2 ScreenCenter(const GameObject* node);
// Taps the node's centre. Returns whether the tap landed on the node (or inside it): false when
// the node is missing, inactive or covered by another node (which then got the tap).
bool Tap(std::string_view path);
bool ClickNode(GameObject* node);
// Presses at the node's centre, moves by `canvasDelta` (canvas units, y up) in `steps` moves and
// releases. Returns whether the press landed on the node.
bool DragNode(GameObject* node, glm::vec2 canvasDelta, int steps = 8);
// Press and release at a window position.
void TapScreen(glm::vec2 screenPoint);

}  // namespace td::ui
