#pragma once
// Gives assets and other objects that have no Update of their own a per-frame tick: while a host
// is active in a loaded scene it raises one class-wide event every frame (in the Update pass).
// Listeners are added and removed through the class, so no one needs to find the host. Every
// active host raises the event, so the scene set-up keeps exactly one alive in the menu and race
// scenes (the energy refill ticks only while one runs).
#include <functional>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace td {

class FrameUpdateHost : public Component {
 public:
  // The listener runs every frame until the returned subscription ends or is removed.
  [[nodiscard]] static Subscription AddListener(std::function<void()> listener);
  static void RemoveListener(Subscription& listener) { listener.Reset(); }

  // Every frame while active: raises the event.
  void Update() override;

 private:
  static Event<>& FrameUpdate();
};

}  // namespace td
