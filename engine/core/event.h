#pragma once
// Events with subscriptions that end themselves.
//
// An Event is a list of listeners called in subscription order. Subscribe() returns a Subscription
// that unsubscribes when it goes out of scope (keep it as a member of the listening component and
// the listener ends with the component). Subscribe(owner, fn) ties the listener to an object's
// lifetime instead: once the owner is destroyed the listener is dropped.
//
// Class-wide events (one event for all instances of a type) are static Event members of the type.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace td {

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> list, std::function<void()> remove)
      : list(std::move(list)), remove(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept { *this = std::move(o); }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      list = std::move(o.list);
      remove = std::move(o.remove);
      o.remove = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove && !list.expired()) remove();
    remove = nullptr;
    list.reset();
  }
  bool Active() const { return remove && !list.expired(); }

 private:
  std::weak_ptr<void> list;
  std::function<void()> remove;
};

// A bag of subscriptions that all end together (a component's listeners).
class Subscriptions {
 public:
  void Add(Subscription s) { items.push_back(std::move(s)); }
  Subscriptions& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { items.clear(); }

 private:
  std::vector<Subscription> items;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler fn) {
    const uint64_t id = Add(std::move(fn), {}, false);
    std::weak_ptr<Slots> weak = slots;
    return Subscription(weak, [weak, id] {
      if (auto s = weak.lock()) RemoveFrom(*s, id);
    });
  }

  // The listener lives as long as `owner` (anything held by a shared_ptr, such as a component).
  template <class Owner>
  void Subscribe(const std::shared_ptr<Owner>& owner, Handler fn) {
    Add(std::move(fn), std::weak_ptr<void>(owner), true);
  }

  // Calls every listener. Listeners added during the call are not called this time; listeners
  // removed during the call are not called if they have not been yet.
  void Invoke(Args... args) {
    if (slots->empty()) return;
    std::vector<uint64_t> ids;
    ids.reserve(slots->size());
    for (auto& s : *slots) ids.push_back(s.id);
    auto keepAlive = slots;
    for (uint64_t id : ids) {
      Slot* slot = Find(*keepAlive, id);
      if (!slot) continue;
      if (slot->owned && slot->owner.expired()) {
        RemoveFrom(*keepAlive, id);
        continue;
      }
      Handler fn = slot->fn;  // a copy: the handler may unsubscribe itself
      fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  void Clear() { slots->clear(); }
  int ListenerCount() const { return static_cast<int>(slots->size()); }

 private:
  struct Slot {
    uint64_t id;
    Handler fn;
    std::weak_ptr<void> owner;
    bool owned;
  };
  using Slots = std::vector<Slot>;

  uint64_t Add(Handler fn, std::weak_ptr<void> owner, bool owned) {
    const uint64_t id = ++nextId;
    slots->push_back({id, std::move(fn), std::move(owner), owned});
    return id;
  }
  static Slot* Find(Slots& s, uint64_t id) {
    for (auto& slot : s)
      if (slot.id == id) return &slot;
    return nullptr;
  }
  static void RemoveFrom(Slots& s, uint64_t id) {
    for (auto it = s.begin(); it != s.end(); ++it)
      if (it->id == id) {
        s.erase(it);
        return;
      }
  }

  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  uint64_t nextId = 0;
};

}  // namespace td
