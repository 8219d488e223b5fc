#pragma once
// Game-event messages: named signals that any part of the game sends and any part listens to
// without holding a reference to the sender ("StartRace", "ShowCareer", a toggle group's name).
// Buttons of the UI flow send button messages ("Back"); listeners of all messages hear both kinds.
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace td {

struct UIMessage {
  enum class Kind { GameEvent, Button };
  Kind kind = Kind::GameEvent;
  std::string name;
};

class Messages {
 public:
  static void SendGameEvent(std::string_view name);
  static void SendButtonMessage(std::string_view name);
  // Every message, in the order sent. Listeners are called at once, inside the Send call.
  static Event<const UIMessage&>& OnMessage();
};

}  // namespace td
