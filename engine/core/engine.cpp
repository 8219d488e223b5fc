/*
 * Drives the game one frame at a time and runs the life cycle of components and coroutines. Step
 * reads the clock, then goes through starts, fixed steps, Update, routines, delayed calls,
 * LateUpdate, drawing, end-of-frame routines, queued destruction and scene loads, in that order.
 * Activation calls Awake and OnEnable at once, queues Start and fills the per-step lists that the
 * passes walk. A disabled component's list entries are only flagged at first and swept out later,
 * so callbacks can switch components on and off while a pass runs.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace td {
namespace {
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock) : clockSource(std::move(clock)) {
  assert(!current && "one Engine at a time");
  current = this;
  Time::current = &time;
  lastReal = clockSource->RealSeconds();
  time.realtimeSinceStartup = 0;
}

// Takes over from the engine that is current and remembers it. The destructor hands control back,
// so a nested engine must go before the one it interrupted.
Engine::Engine(std::unique_ptr<Clock> clock, Nested) : clockSource(std::move(clock)), interrupted(current) {
  current = this;
  Time::current = &time;
  lastReal = clockSource->RealSeconds();
  time.realtimeSinceStartup = 0;
}

// After Quit the scenes are already unloaded and that step is skipped. The current engine is
// switched back last, so callbacks run by the unload still find this one.
Engine::~Engine() {
  if (!quitting) {
    quitting = true;
    scenes.UnloadAll();
  }
  routines.clear();
  realtimeCalls.clear();
  systems.clear();
  current = interrupted;
  Time::current = interrupted ? &interrupted->time : nullptr;
}

Engine& Engine::Current() {
  assert(current && "no Engine");
  return *current;
}
bool Engine::Exists() { return current != nullptr; }

// Null when the engine runs on any other kind of clock.
ManualClock* Engine::manualClock() { return dynamic_cast<ManualClock*>(clockSource.get()); }

// The sort is stable, so systems of equal order keep their relative places.
void Engine::SortSystems() {
  std::stable_sort(systems.begin(), systems.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

// ---- Frame ----

void Engine::Step() {
  const double now = clockSource->RealSeconds();
  // A clock that steps backwards gives a frame of zero length, not negative time.
  const float realDt = static_cast<float>(std::max(0.0, now - lastReal));
  lastReal = now;
  // This total takes the uncapped time, so after a long stall it moves further than unscaledTime
  // does.
  time.realtimeSinceStartup += realDt;
  // A frame never advances game time further than its physics steps can follow: otherwise the
  // race clocks, which count frame time, run ahead of cars that move only in physics steps.
  // Unscaled time (UI, sound) keeps up with the real clock.
  const float stepsCover = time.fixedDeltaTime > 0 ? time.fixedDeltaTime * time.maxStepsPerFrame : time.maximumDeltaTime;
  time.unscaledDeltaTime = std::min(realDt, time.maximumDeltaTime);
  // With steps of 0.02 s and at most 5 per frame, a frame gets no more than 0.1 s of game time,
  // however long it took.
  time.deltaTime = std::min(time.unscaledDeltaTime * time.timeScale, stepsCover);
  time.unscaledTime += time.unscaledDeltaTime;
  time.time += time.deltaTime;
  ++time.frameCount;

  for (auto& s : systems) s->BeginFrame();
  // Most frames start nothing and destroy nothing: those passes are skipped without a call.
  if (!toStart.empty()) RunStarts();
  RunFixedSteps();
  // A fixed step can activate components; starting them here lets them join this frame's Update,
  // since the passes skip whatever has not started.
  if (!toStart.empty()) RunStarts();
  ForEachEnabled(1, [](Component* c) { c->Update(); });
  RunRoutines(false);
  RunRealtimeCalls();
  ForEachEnabled(2, [](Component* c) { c->LateUpdate(); });
  for (auto& s : systems) s->LateFrame();
  for (auto& s : systems) s->Render();
  // End-of-frame routines run once drawing is done and before destruction, so they can still reach
  // objects that were marked for destruction this frame.
  RunRoutines(true);
  if (!destroyQueue.empty()) DestroyPending();
  scenes.ProcessPendingLoads();
  for (auto& s : systems) s->EndFrame();
}

// Step 0 is FixedUpdate, 1 is Update and 2 is LateUpdate. When a component's noStep bit for the
// step is found set after its call, the next pass drops it from that step's list, so it costs
// nothing from then on. The change counters tell when the snapshot is stale, and each edit of a
// list must raise its counter or the pass would walk old entries.
template <class F>
void Engine::ForEachEnabled(int step, F&& fn) {
  // Components enabled during the pass wait for the next one. The pass reads a copy of the list,
  // copied again only when the list has changed: most frames change no list.
  SweepEnabled();
  const unsigned char bit = kStepBits[step];
  std::vector<Component*>& list = stepLists[step];
  if (stepLearned[step]) {
    stepLearned[step] = false;
    std::erase_if(list, [bit](Component* c) { return (c->noStep & bit) != 0; });
    ++stepListChanges[step];
  }
  std::vector<Component*>& snapshot = passSnapshots[step];
  if (snapshotOfChange[step] != stepListChanges[step]) {
    snapshot.assign(list.begin(), list.end());
    snapshotOfChange[step] = stepListChanges[step];
  }
  // The flags are tested again for each component because one called earlier in the pass may have
  // disabled or destroyed it.
  for (Component* c : snapshot)
    if (c->enabledCalled && c->started && !c->destroyRequested) {
      fn(c);
      if (c->noStep & bit) stepLearned[step] = true;
    }
}

// Removes the entries of components disabled since the last sweep. It must run before such a
// component is freed or listed again, because the lists hold plain pointers.
void Engine::SweepEnabled() {
  if (!enabledNeedsSweep) return;
  enabledNeedsSweep = false;
  const auto gone = [](Component* c) { return !c->enabledCalled; };
  for (int step = 0; step < 3; ++step)
    if (std::erase_if(stepLists[step], gone) > 0) ++stepListChanges[step];
  std::erase_if(enabled, [](Component* c) {
    if (c->enabledCalled) return false;
    c->listed = false;
    return true;
  });
}

// Goes on until the queue is empty, so a component activated by another's Start is started in the
// same call. One that is disabled by its turn is passed over with startQueued cleared, so enabling
// it later queues it again.
void Engine::RunStarts() {
  while (!toStart.empty()) {
    const std::vector<Component*> batch = std::move(toStart);
    toStart.clear();
    for (Component* c : batch) {
      c->startQueued = false;
      if (c->destroyRequested || c->started || !c->enabledCalled) continue;
      c->started = true;
      c->Start();
    }
  }
}

void Engine::RunFixedSteps() {
  // With steps of 0.02 s, a frame of 0.05 s runs two steps and carries about 0.01 s over to the
  // next frame.
  accumulator += time.deltaTime;
  int steps = 0;
  // The frame's time is capped at what maxStepsPerFrame steps cover, so the remainder carried to
  // the next frame stays below one step and no time is dropped.
  while (accumulator >= time.fixedDeltaTime && time.fixedDeltaTime > 0 && steps < time.maxStepsPerFrame) {
    accumulator -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedStep = true;
    ForEachEnabled(0, [](Component* c) { c->FixedUpdate(); });
    for (auto& s : systems) s->FixedStep(time.fixedDeltaTime);
    time.inFixedStep = false;
    ++steps;
  }
  time.stepsThisFrame = steps;
}

// ---- Activation ----

void Engine::OnComponentAttached(Component* c) {
  if (!c->owner->activeInHierarchy()) return;
  // While a tree is being built, Awake and OnEnable wait for EndBuild, so they see the finished
  // tree and not a half-built one.
  if (building()) {
    buildQueue.push_back(c->SharedFromThis<Component>());
    return;
  }
  ActivateComponent(c);
}

// Only the outermost build drains the queue. The entries are weak, so a component dropped in the
// meantime is skipped, and the loop picks up whatever the callbacks queue.
void Engine::EndBuild() {
  if (--buildDepth > 0) return;
  while (!buildQueue.empty()) {
    auto batch = std::move(buildQueue);
    buildQueue.clear();
    for (auto& w : batch)
      if (auto c = w.lock())
        if (c->owner->activeInHierarchy()) ActivateComponent(c.get());
  }
}

void Engine::ActivateComponent(Component* c) {
  if (c->destroyRequested) return;
  // Awake runs once, even for a component that is itself disabled, as long as its object is
  // active. It may destroy the component or deactivate the object, hence the second test before
  // enabling.
  if (!c->awoken) {
    c->awoken = true;
    c->Awake();
    if (c->destroyRequested || !c->owner->activeInHierarchy()) return;
  }
  if (c->isEnabled && !c->enabledCalled) {
    // A component disabled and enabled again before a sweep still has its old entry. The sweep
    // must come while enabledCalled is false; otherwise the entry would survive and the component
    // would be called twice per pass.
    if (c->listed) SweepEnabled();  // its old entry goes before it is listed again
    c->enabledCalled = true;
    c->listed = true;
    c->enableSequence = ++enableCounter;
    const int order = c->executionOrder();
    const auto insert = [c, order](std::vector<Component*>& list) {
      // upper_bound places the component after others of the same execution order, so ties run in
      // the order they were enabled.
      auto pos = std::upper_bound(list.begin(), list.end(), c, [order](Component* a, Component* b) {
        (void)a;
        return order < b->executionOrder();
      });
      list.insert(pos, c);
    };
    insert(enabled);
    for (int step = 0; step < 3; ++step)
      if (!(c->noStep & kStepBits[step])) {
        insert(stepLists[step]);
        ++stepListChanges[step];
      }
    // startQueued keeps a component that is switched off and on before its Start from being queued
    // twice.
    if (!c->started && !c->startQueued) {
      c->startQueued = true;
      toStart.push_back(c);
    }
    // Called last, when the lists and flags are complete, so OnEnable may itself disable the
    // component.
    c->OnEnable();
  }
}

// The guard pairs each OnDisable with an earlier OnEnable. The list entries stay until the next
// sweep.
void Engine::DeactivateComponent(Component* c) {
  if (!c->enabledCalled) return;
  c->enabledCalled = false;
  enabledNeedsSweep = true;
  c->OnDisable();
}

void Engine::RefreshHierarchy(GameObject& root) {
  root.ForEachInHierarchy([this](GameObject& g) {
    const bool live = g.activeInHierarchy() && !g.destroyRequested;
    // A copy, because the callbacks below may add components to the object or remove them.
    auto comps = g.componentList;
    for (auto& c : comps) {
      if (live) {
        if (building() && !c->awoken)
          buildQueue.push_back(c);
        else
          ActivateComponent(c.get());
      } else {
        // Routines stop when the object goes inactive; disabling just the component leaves them
        // running.
        StopAllRoutines(c.get());
        DeactivateComponent(c.get());
      }
    }
  });
}

void Engine::OnActiveChanged(GameObject* root) { RefreshHierarchy(*root); }

void Engine::OnEnabledChanged(Component* c) {
  if (c->isEnabled) {
    if (c->owner && c->owner->activeInHierarchy()) ActivateComponent(c);
  } else {
    DeactivateComponent(c);
  }
}

// ---- Destruction ----

void Engine::RequestDestroy(Object* o) {
  // Marks the whole tree at once, so the passes skip it from here on, while the teardown waits for
  // DestroyPending. A second request for anything already marked does nothing.
  if (o->destroyRequested) return;
  o->destroyRequested = true;
  if (auto* g = dynamic_cast<GameObject*>(o))
    g->ForEachInHierarchy([](GameObject& x) {
      x.destroyRequested = true;
      for (auto& c : x.componentList) c->destroyRequested = true;
      ++x.componentChanges;
    });
  else if (auto* c = dynamic_cast<Component*>(o); c && c->owner)
    ++c->owner->componentChanges;
  // The queue holds a strong reference, so the object outlives other owners letting go of it
  // before then.
  destroyQueue.push_back(o->shared_from_this());
}

// OnDisable comes before OnDestroy, and OnDestroy is called only if Awake ran. The component also
// leaves the start queue, which holds plain pointers, and loses its delayed calls.
void Engine::DestroyComponent(Component& c) {
  c.destroyRequested = true;
  DropRoutinesOf(&c);
  if (c.enabledCalled) {
    c.enabledCalled = false;
    enabledNeedsSweep = true;
    c.OnDisable();
  }
  toStart.erase(std::remove(toStart.begin(), toStart.end(), &c), toStart.end());
  if (c.awoken) c.OnDestroy();
  realtimeCalls.erase(std::remove_if(realtimeCalls.begin(), realtimeCalls.end(),
                                     [&](const RealtimeCall& r) {
                                       auto o = r.owner.lock();
                                       return !o || o.get() == &c;
                                     }),
                      realtimeCalls.end());
}

void Engine::DestroyObjectTree(GameObject& g) {
  g.destroyRequested = true;
  // Children are torn down before the object's own components, from copies because the callbacks
  // may change both lists.
  auto kids = g.childObjects;
  for (auto& k : kids) DestroyObjectTree(*k);
  auto comps = g.componentList;
  for (auto& c : comps) DestroyComponent(*c);
}

void Engine::ReleaseNow(GameObject* g) {
  if (!g) return;
  // Keeps the object alive through its own teardown, until it has been taken out of its parent or
  // scene.
  auto keep = std::static_pointer_cast<GameObject>(g->shared_from_this());
  DestroyObjectTree(*g);
  SweepEnabled();  // before the components go
  if (g->parentObject) {
    auto& v = g->parentObject->childObjects;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  } else if (g->owningScene) {
    auto& v = g->owningScene->roots;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  }
}

void Engine::DestroyPending() {
  // Callbacks may request more destruction; the loop handles those requests in the same frame.
  while (!destroyQueue.empty()) {
    auto batch = std::move(destroyQueue);
    destroyQueue.clear();
    for (auto& o : batch) {
      if (auto* g = dynamic_cast<GameObject*>(o.get())) {
        ReleaseNow(g);
      } else if (auto* c = dynamic_cast<Component*>(o.get())) {
        auto keep = std::static_pointer_cast<Component>(o);
        DestroyComponent(*c);
        SweepEnabled();
        if (c->owner) {
          auto& v = c->owner->componentList;
          v.erase(std::remove(v.begin(), v.end(), keep), v.end());
          ++c->owner->componentChanges;
        }
      }
    }
  }
}

// ---- Routines ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine r) {
  if (!r.Valid()) return {};
  if (!owner->owner || !owner->owner->activeInHierarchy() || owner->destroyRequested) {
    Log::Error("Coroutine couldn't be started because the the game object '" +
               (owner->owner ? owner->owner->name : std::string("?")) + "' is inactive!");
    return {};
  }
  auto e = std::make_shared<RoutineEntry>();
  e->root = std::move(r);
  e->leaf = e->root.Handle();
  e->root.Handle().promise().entry = e.get();
  e->owner = owner->SharedFromThis<Component>();
  e->ownerObject = owner;
  routines.push_back(e);
  // Runs the body to its first wait inside this call. The entry is listed beforehand, so a stop
  // requested from within the body finds it.
  Resume(e);
  return RoutineHandle(e);
}

// One routine may start another, so the running entry is saved and restored. A routine stopped
// during its own resume is only marked, because a coroutine's frame must not be destroyed while it
// executes; the frame is freed at the end, once control is back.
void Engine::Resume(const std::shared_ptr<RoutineEntry>& e) {
  if (e->done || e->stopped) return;
  RoutineEntry* previous = running;
  running = e.get();
  e->resuming = true;
  e->wait = {};
  e->leaf.resume();
  e->resuming = false;
  running = previous;
  if (e->done || e->stopped) e->root = Routine();
}

void Engine::StopRoutine(const RoutineHandle& h) {
  auto e = h.Lock();
  if (!e) return;
  e->stopped = true;
  if (!e->resuming) e->root = Routine();
}

void Engine::StopAllRoutines(Component* owner) {
  for (auto& e : routines) {
    auto o = e->owner.lock();
    if (o.get() == owner && !e->done && !e->stopped) {
      e->stopped = true;
      if (!e->resuming) e->root = Routine();
    }
  }
}

void Engine::DropRoutinesOf(Component* owner) { StopAllRoutines(owner); }

void Engine::RunRoutines(bool endOfFrame) {
  if (routines.empty()) return;
  // Set for the length of the pass, so code run by the routines can tell an end-of-frame resume
  // from a normal one.
  time.inEndOfFrame = endOfFrame;
  // Routines started during the pass are appended and wait for the next one; nothing is removed
  // until the pass is over.
  const size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    // The list keeps the entry alive through the pass; only a resume, which may grow the list,
    // holds a reference of its own.
    RoutineEntry* e = routines[i].get();
    if (e->done || e->stopped || e->resuming) continue;
    // Expired or not is all the pass needs to know of the owner's lifetime: no reference is taken.
    if (e->owner.expired() || e->ownerObject->destroyRequested) {
      e->stopped = true;
      e->root = Routine();
      continue;
    }
    const RoutineWait& w = e->wait;
    bool ready = false;
    using K = RoutineWait::Kind;
    if (endOfFrame) {
      // With a target of 0, a wait made in frame 10 ends at the end of frame 10; with any other
      // target it ends at the end of frame 11.
      ready = w.kind == K::EndOfFrame && (w.target == 0 ? w.frame <= time.frameCount : w.frame < time.frameCount);
    } else if (w.frame < time.frameCount) {
      // Only waits made in an earlier frame get here, so even a delay of zero lasts until the next
      // frame.
      switch (w.kind) {
        case K::Ready:
        case K::NextFrame: ready = true; break;
        case K::EndOfFrame: ready = false; break;
        case K::GameTime: ready = time.time >= w.target; break;
        case K::RealTime: ready = time.realtimeSinceStartup >= w.target; break;
        // Without a condition, Until never ends, while While ends at once.
        case K::Until: ready = w.condition && w.condition(); break;
        case K::While: ready = !w.condition || !w.condition(); break;
      }
    }
    if (ready) {
      const std::shared_ptr<RoutineEntry> keep = routines[i];
      Resume(keep);
    }
  }
  time.inEndOfFrame = false;
  routines.erase(std::remove_if(routines.begin(), routines.end(),
                                [](const auto& e) { return (e->done || e->stopped) && !e->resuming; }),
                 routines.end());
}

void Engine::InvokeRealtime(Component* owner, int ms, std::function<void()> call) {
  // Due times use the uncapped real clock, so timeScale has no effect: 250 ms asked for at 3.0 s
  // falls due at 3.25 s.
  realtimeCalls.push_back({owner->SharedFromThis<Component>(), time.realtimeSinceStartup + ms / 1000.0,
                           std::move(call)});
}

void Engine::RunRealtimeCalls() {
  if (realtimeCalls.empty()) return;
  // Due calls are moved out before any of them runs, so a call may add new ones without upsetting
  // the loop over the list.
  std::vector<std::function<void()>> due;
  for (auto it = realtimeCalls.begin(); it != realtimeCalls.end();) {
    auto o = it->owner.lock();
    if (!o || o->destroyRequested) {
      it = realtimeCalls.erase(it);
    } else if (time.realtimeSinceStartup >= it->due) {
      due.push_back(std::move(it->call));
      it = realtimeCalls.erase(it);
    } else {
      ++it;
    }
  }
  // They run in the order they were registered, not by due time.
  for (auto& f : due) f();
}

// ---- Application state ----

void Engine::SendApplicationFocus(bool focus) {
  hasFocus = focus;
  // Handlers may enable components and so change the list; the copy keeps the loop valid, and
  // components enabled meanwhile are not told.
  const auto snapshot = enabled;
  for (Component* c : snapshot)
    if (c->enabledCalled && !c->destroyRequested) c->OnApplicationFocus(focus);
}

void Engine::SendApplicationPause(bool paused) {
  isPaused = paused;
  const auto snapshot = enabled;
  for (Component* c : snapshot)
    if (c->enabledCalled && !c->destroyRequested) c->OnApplicationPause(paused);
}

void Engine::Quit() {
  if (quitting) return;
  // Set before the callbacks, so a Quit from within one returns at once and the destructor does
  // not unload the scenes again.
  quitting = true;
  const auto snapshot = enabled;
  for (Component* c : snapshot)
    if (c->enabledCalled && !c->destroyRequested) c->OnApplicationQuit();
  scenes.UnloadAll();
  routines.clear();
}

}  // namespace td
