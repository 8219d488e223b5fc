#pragma once
// The engine: owns the clock, time, scenes, the component lists, the routine scheduler and the
// engine systems (renderer, physics, audio, tweens, UI), and runs one frame at a time.
//
// One frame (Step):
//   1. time: read the clock, advance unscaled and scaled time (a frame is cut at maximumDeltaTime
//      and at the time maxStepsPerFrame physics steps cover, so frame time and physics time agree)
//   2. systems BeginFrame (input is read here)
//   3. Start of components that have not started
//   4. physics steps: while the accumulator holds a fixedDeltaTime of scaled time (at most
//      maxStepsPerFrame): FixedUpdate of every component, then systems FixedStep (the physics world)
//   5. Update
//   6. routines waiting for the next frame, for seconds or for a condition; real-time delayed calls
//   7. LateUpdate
//   8. systems LateFrame (tweens, UI layout)
//   9. systems Render
//  10. routines waiting for the end of the frame
//  11. destruction of the objects destroyed during the frame
//  12. pending scene loads
// There is one Engine at a time, reached through Engine::Current(); tests make their own. A nested
// engine interrupts the current one for a short headless run of its own (see Engine::Nested).
#include <atomic>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace td {

// A part of the engine that takes part in the frame (renderer, physics, audio, tweens, UI).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void LateFrame() {}
  virtual void Render() {}
  // Once per frame after the destroyed objects are gone.
  virtual void EndFrame() {}
  // Lower runs first.
  virtual int order() const { return 0; }
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
  // An engine run inside the current one's frame, such as a driving model stepped headless to
  // predict a time: it is Current() from here until it is destroyed, and then the engine it
  // interrupted is again. The two never share objects: everything made in between belongs to the
  // nested engine and goes with it.
  struct Nested {};
  Engine(std::unique_ptr<Clock> clock, Nested);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // ---- Frame ----
  void Step();
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }

  Clock& clock() { return *clockSource; }
  // The clock as a ManualClock, or nullptr.
  ManualClock* manualClock();
  TimeState time;
  SceneManager scenes;

  // ---- Systems ----
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    const size_t slot = SystemSlot<T>();
    if (systemsBySlot.size() <= slot) systemsBySlot.resize(slot + 1, nullptr);
    systemsBySlot[slot] = raw;
    systems.push_back(std::move(system));
    SortSystems();
    return raw;
  }
  // Called many times a frame (Input::Get, UISystem::Get...): an index, not a look-up by type name.
  template <class T>
  T* GetSystem() const {
    const size_t slot = SystemSlot<T>();
    return slot < systemsBySlot.size() ? static_cast<T*>(systemsBySlot[slot]) : nullptr;
  }

  // ---- Application state ----
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  // OnApplicationQuit to every component, then every scene is unloaded.
  void Quit();
  // Asks the main loop to stop after this frame (Application.Quit in game code).
  void RequestQuit() { quitRequested = true; }
  bool quitRequestedFlag() const { return quitRequested; }
  bool hasFocus = true;
  bool isPaused = false;
  bool headless = true;

  // ---- Used by objects and components ----
  void OnComponentAttached(Component* c);
  void OnActiveChanged(GameObject* root);
  void OnEnabledChanged(Component* c);
  void RequestDestroy(Object* o);
  void ReleaseNow(GameObject* o);  // scene unload: no end-of-frame wait
  void BeginBuild() { ++buildDepth; }
  void EndBuild();
  bool building() const { return buildDepth > 0; }
  RoutineHandle StartRoutine(Component* owner, Routine r);
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines(Component* owner);
  void InvokeRealtime(Component* owner, int ms, std::function<void()> call);

  // Enabled components on active objects, in run order.
  const std::vector<Component*>& enabledComponents() {
    SweepEnabled();
    return enabled;
  }

 private:
  void ActivateComponent(Component* c);   // Awake (once) and OnEnable when it is now live
  void DeactivateComponent(Component* c); // OnDisable when it was live
  void RefreshHierarchy(GameObject& g);
  void RunStarts();
  void RunFixedSteps();
  void RunRoutines(bool endOfFrame);
  void RunRealtimeCalls();
  void DestroyPending();
  void DestroyObjectTree(GameObject& g);
  void DestroyComponent(Component& c);
  void Resume(const std::shared_ptr<RoutineEntry>& e);
  void DropRoutinesOf(Component* owner);
  void SortSystems();
  template <class F>
  void ForEachEnabled(int step, F&& fn);
  // Drops the entries of components disabled since the last sweep (one pass for a whole unload).
  void SweepEnabled();

  std::unique_ptr<Clock> clockSource;
  double lastReal = 0;
  double accumulator = 0;
  std::vector<std::unique_ptr<EngineSystem>> systems;
  // Each system type gets a slot number of its own the first time it is asked for.
  static size_t NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
  }
  template <class T>
  static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  std::vector<EngineSystem*> systemsBySlot;

  std::vector<Component*> enabled;
  // Per step (FixedUpdate, Update, LateUpdate): the enabled components not yet found to lack it, in
  // run order, so a pass reads a short list instead of every component.
  static constexpr unsigned char kStepBits[3] = {Component::kNoFixedUpdate, Component::kNoUpdate,
                                                 Component::kNoLateUpdate};
  std::vector<Component*> stepLists[3];
  bool stepLearned[3] = {false, false, false};  // a component of that list turned out to lack the step
  // ForEachEnabled's copy of each list, taken again only when its list has changed since.
  std::vector<Component*> passSnapshots[3];
  long stepListChanges[3] = {0, 0, 0};
  long snapshotOfChange[3] = {-1, -1, -1};
  bool enabledNeedsSweep = false;        // the lists hold entries of components no longer enabled
  std::vector<Component*> toStart;
  std::vector<std::weak_ptr<Component>> buildQueue;
  int buildDepth = 0;
  long enableCounter = 0;
  std::vector<std::shared_ptr<Object>> destroyQueue;

  std::vector<std::shared_ptr<RoutineEntry>> routines;
  RoutineEntry* running = nullptr;
  struct RealtimeCall {
    std::weak_ptr<Component> owner;
    double due;
    std::function<void()> call;
  };
  std::vector<RealtimeCall> realtimeCalls;
  bool quitRequested = false;
  bool quitting = false;
  Engine* interrupted = nullptr;  // the engine a nested one stands in for
};

// ---- Scene searches (the game's singletons use these) ----
// Every loaded scene, the surviving one included, in load order.
std::vector<Scene*> AllLoadedScenes();

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* s : AllLoadedScenes())
    for (auto& root : s->rootObjects())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* s : AllLoadedScenes())
    for (auto& root : s->rootObjects())
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace td
