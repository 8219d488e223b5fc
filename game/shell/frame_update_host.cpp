/*
 * Update and AddListener meet in one function-local static event, built on first use, so listeners
 * can subscribe before any host exists.
 */
#include "game/shell/frame_update_host.h"

namespace td {

Event<>& FrameUpdateHost::FrameUpdate() {
  static Event<> event;
  return event;
}

Subscription FrameUpdateHost::AddListener(std::function<void()> listener) {
  return FrameUpdate().Subscribe(std::move(listener));
}

void FrameUpdateHost::Update() { FrameUpdate().Invoke(); }

}  // namespace td
