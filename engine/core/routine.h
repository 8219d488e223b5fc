#pragma once
// Resumable routines: C++20 coroutines owned by the component that started them.
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);      // seconds of game time (stops while the time scale is 0)
//     co_await WaitForSecondsRealtime(2); // seconds of real time (goes on while paused)
//     co_await NextFrame();               // resumes in the next frame, after Update
//     co_await EndOfFrame();              // resumes after the frame was drawn
//     co_await WaitUntil([&] { return ready; });
//     co_await WaitWhile([&] { return busy; });
//     co_await OtherRoutine();            // runs it to its end first
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. Member coroutines capture `this`; routines
// end when their owner is destroyed or its object deactivated, so `this` is always alive inside.
// Lambdas that are coroutines must not capture by reference what dies before the routine does.
#include <coroutine>
#include <functional>
#include <memory>
#include <variant>

namespace td {

class Component;
struct RoutineEntry;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

// What a suspended routine waits for; the scheduler checks it.
struct RoutineWait {
  enum class Kind { Ready, NextFrame, EndOfFrame, GameTime, RealTime, Until, While };
  Kind kind = Kind::Ready;
  long frame = 0;      // the frame in which the wait began
  double target = 0;   // game or real time at which it ends
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<promise_type> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class W>
    auto await_transform(W&& w);
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle = o.handle;
      o.handle = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle); }
  std::coroutine_handle<promise_type> Handle() const { return handle; }

 private:
  void Destroy() {
    if (handle) handle.destroy();
    handle = {};
  }
  std::coroutine_handle<promise_type> handle;
};

// One started routine, as the scheduler keeps it.
struct RoutineEntry {
  Routine root;
  std::coroutine_handle<Routine::promise_type> leaf;  // the innermost running routine
  RoutineWait wait;
  std::weak_ptr<Component> owner;
  Component* ownerObject = nullptr;  // the same, to read while owner has not expired
  bool done = false;
  bool stopped = false;
  bool resuming = false;  // on the call stack right now: its frame must not be destroyed
};

// What StartRoutine returns; StopRoutine takes it. Empty when the routine already ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry(std::move(e)) {}
  bool Running() const {
    auto e = entry.lock();
    return e && !e->done && !e->stopped;
  }
  explicit operator bool() const { return Running(); }
  std::shared_ptr<RoutineEntry> Lock() const { return entry.lock(); }

 private:
  std::weak_ptr<RoutineEntry> entry;
};

namespace routine_detail {
// Stores the wait in the entry; defined in routine.cpp where the clock is known.
void Suspend(RoutineEntry& e, const NextFrame&);
void Suspend(RoutineEntry& e, const EndOfFrame&);
void Suspend(RoutineEntry& e, const WaitForSeconds&);
void Suspend(RoutineEntry& e, const WaitForSecondsRealtime&);
void Suspend(RoutineEntry& e, WaitUntil&&);
void Suspend(RoutineEntry& e, WaitWhile&&);

template <class W>
struct WaitAwaiter {
  W wait;
  RoutineEntry* entry;
  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type>) {
    entry->wait = {};
    Suspend(*entry, std::move(wait));
  }
  void await_resume() {}
};

struct ChildAwaiter {
  Routine child;
  RoutineEntry* entry;
  bool await_ready() { return !child.Valid(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Routine::promise_type> parent) {
    auto& p = child.Handle().promise();
    p.entry = entry;
    p.continuation = parent;
    entry->leaf = child.Handle();
    entry->wait = {};
    return child.Handle();
  }
  void await_resume() {}
};
}  // namespace routine_detail

template <class W>
auto Routine::promise_type::await_transform(W&& w) {
  using T = std::decay_t<W>;
  if constexpr (std::is_same_v<T, Routine>) {
    return routine_detail::ChildAwaiter{std::move(w), entry};
  } else {
    return routine_detail::WaitAwaiter<T>{std::forward<W>(w), entry};
  }
}

}  // namespace td
