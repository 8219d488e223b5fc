/*
 * Handles the points where a coroutine gives up control: a wait, and its end. Each Suspend
 * overload records the kind of wait, the current frame and, where needed, a deadline or condition
 * in the RoutineEntry, for the scheduler to check. When a nested routine ends, control passes to
 * its parent; when the outermost one ends, the entry is marked done.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace td {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // A nested routine ended: its parent goes on at once, in the same frame.
    if (p.entry) {
      p.entry->leaf = p.continuation;
      p.entry->wait = {};
    }
    // Returning the handle resumes the parent by symmetric transfer, without a nested resume()
    // call here.
    return p.continuation;
  }
  if (p.entry) p.entry->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception being handled so the catch clauses below can sort it by type.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine threw and was stopped: ") + e.what());
  } catch (...) {
    Log::Error("A routine threw and was stopped");
  }
  if (entry) entry->stopped = true;
}

namespace routine_detail {
namespace {
TimeState& T() { return Engine::Current().time; }
}  // namespace

void Suspend(RoutineEntry& e, const NextFrame&) {
  e.wait.kind = RoutineWait::Kind::NextFrame;
  e.wait.frame = T().frameCount;
}
void Suspend(RoutineEntry& e, const EndOfFrame&) {
  e.wait.kind = RoutineWait::Kind::EndOfFrame;
  e.wait.frame = T().frameCount;
  // Asked for during this frame's end-of-frame pass: that is the next frame's end.
  e.wait.target = T().inEndOfFrame ? 1 : 0;
}
void Suspend(RoutineEntry& e, const WaitForSeconds& w) {
  e.wait.kind = RoutineWait::Kind::GameTime;
  e.wait.frame = T().frameCount;
  // The deadline is absolute: a wait of 0.5 begun at game time 10 ends at 10.5.
  e.wait.target = T().time + w.seconds;
}
void Suspend(RoutineEntry& e, const WaitForSecondsRealtime& w) {
  e.wait.kind = RoutineWait::Kind::RealTime;
  e.wait.frame = T().frameCount;
  e.wait.target = T().realtimeSinceStartup + w.seconds;
}
void Suspend(RoutineEntry& e, WaitUntil&& w) {
  e.wait.kind = RoutineWait::Kind::Until;
  e.wait.frame = T().frameCount;
  e.wait.condition = std::move(w.condition);
}
void Suspend(RoutineEntry& e, WaitWhile&& w) {
  e.wait.kind = RoutineWait::Kind::While;
  e.wait.frame = T().frameCount;
  e.wait.condition = std::move(w.condition);
}
}  // namespace routine_detail

}  // namespace td
