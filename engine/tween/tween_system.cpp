/*
 * Steps the registered nodes once a frame and answers kills and queries by target id. LateFrame
 * advances nodes through Goto, then kills the finite ones that completed. Killed nodes stay listed
 * until the sweep at its end, so KillTweensOf and the queries skip them themselves, along with
 * nodes that a sequence owns.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/tween/sequence_node.h"

namespace td {

TweenSystem& TweenSystem::Get() {
  if (TweenSystem* s = Find()) return *s;
  return *Engine::Current().AddSystem(std::make_unique<TweenSystem>());
}

TweenSystem* TweenSystem::Find() {
  return Engine::Exists() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::Add(std::shared_ptr<TweenNode> node) { running.push_back(std::move(node)); }

void TweenSystem::LateFrame() {
  const TimeState& time = Engine::Current().time;
  // By index: callbacks may start new tweens, which take their first update in this same pass.
  for (size_t i = 0; i < running.size(); ++i) {
    // Copies the pointer, because a callback that adds a tween can reallocate the list and
    // invalidate a reference into it.
    const std::shared_ptr<TweenNode> node = running[i];
    if (node->killed || node->parent || node->paused) continue;
    if (!node->target.Alive()) {
      node->KillNow(false);
      continue;
    }
    double step = 0;
    if (node->fresh)
      node->fresh = false;
    else
      step = static_cast<double>(node->unscaled ? time.unscaledDeltaTime : time.deltaTime) * node->timeScale;
    // A 0.02 s frame at speed factor 3 moves the position by 0.06 s.
    node->Goto(node->position + step, true);
    if (node->completeFired && !node->Infinite()) node->KillNow(true);
  }
  // Erasing waits until the loop is over, so its indices stay valid while callbacks kill tweens.
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](const auto& n) { return n->killed || n->parent; }),
                running.end());
}

int TweenSystem::KillTweensOf(const void* id, bool complete) {
  if (!id) return 0;
  int count = 0;
  // A snapshot: completing a tween runs its callbacks, which may start others.
  const auto snapshot = running;
  for (const auto& node : snapshot) {
    if (node->killed || node->parent) continue;
    // A sequence that matches by its own target is killed whole and counts as one; otherwise its
    // items are searched.
    if (node->target.id == id) {
      ++count;
      if (complete && node->target.Alive())
        node->CompleteNow();
      else
        node->KillNow(node->target.Alive());
    } else if (auto* sequence = dynamic_cast<SequenceNode*>(node.get())) {
      count += sequence->KillItemsOf(id);
    }
  }
  return count;
}

bool TweenSystem::IsTweening(const void* id) const {
  if (!id) return false;
  for (const auto& node : running) {
    if (node->killed || node->parent) continue;
    if (node->target.id == id && node->target.Alive()) return true;
    if (auto* sequence = dynamic_cast<const SequenceNode*>(node.get()); sequence && sequence->HasItemOf(id))
      return true;
  }
  return false;
}

int TweenSystem::ActiveCount() const {
  return static_cast<int>(std::count_if(running.begin(), running.end(), [](const auto& n) {
    return !n->killed && !n->parent && n->target.Alive();
  }));
}

}  // namespace td
