/*
 * Both senders go through one event shared by all scenes, so a listener subscribes once and tells
 * the messages apart by their kind.
 */
#include "engine/ui/messages.h"

#include "engine/core/log.h"

namespace td {

Event<const UIMessage&>& Messages::OnMessage() {
  static Event<const UIMessage&> event;
  return event;
}

void Messages::SendGameEvent(std::string_view name) {
  // The test spares building the log text when verbose logging is off.
  if (Log::Verbose()) Log::Info("Game event: " + std::string(name));
  OnMessage().Invoke(UIMessage{UIMessage::Kind::GameEvent, std::string(name)});
}

void Messages::SendButtonMessage(std::string_view name) {
  if (Log::Verbose()) Log::Info("Button message: " + std::string(name));
  OnMessage().Invoke(UIMessage{UIMessage::Kind::Button, std::string(name)});
}

}  // namespace td
