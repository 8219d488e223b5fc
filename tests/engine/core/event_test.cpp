/*
 * Checks how long a subscription lasts and which handlers an invoke reaches. Handlers add to
 * counters that are compared afterwards, so a call too many or too few shows in the number. The
 * class-wide event outlives the engine of any one test, so it has to end without listeners.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/observable.h"

namespace td {
namespace {

struct Crasher {
  static inline Event<int> CarCrashed;  // class-wide
};

struct Listener : Component {
  int heard = 0;
  void Awake() override { Crasher::CarCrashed.Subscribe(SharedFromThis<Listener>(), [this](int v) { heard += v; }); }
};

TEST(Events, SubscriptionEndsWithScopeAndOwner) {
  Engine engine{std::make_unique<ManualClock>()};
  int sum = 0;
  {
    auto sub = Crasher::CarCrashed.Subscribe([&](int v) { sum += v; });
    Crasher::CarCrashed(2);
  }
  Crasher::CarCrashed(5);
  EXPECT_EQ(sum, 2);

  auto* l = GameObject::Create("L")->AddComponent<Listener>();
  Crasher::CarCrashed(3);
  EXPECT_EQ(l->heard, 3);
  Destroy(l->gameObject());
  engine.Step();
  Crasher::CarCrashed(3);  // the dead listener is dropped, not called
  EXPECT_EQ(Crasher::CarCrashed.ListenerCount(), 0);
}

TEST(Events, HandlerMayUnsubscribeItselfDuringInvoke) {
  Event<> e;
  int a = 0, b = 0;
  Subscription sa;
  // sa is declared before the handler that captures it, so the handler can drop its own
  // subscription mid-invoke; b must still be reached in that same invoke.
  sa = e.Subscribe([&] {
    ++a;
    sa.Reset();
  });
  auto sb = e.Subscribe([&] { ++b; });
  e();
  e();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST(Events, VariableNotifiesOnEverySet) {
  IntVariable cash(100);
  int notified = 0;
  auto s = cash.OnValueChanged.Subscribe([&](const int&) { ++notified; });
  // Setting the value it already holds notifies too.
  cash.SetValue(100);
  cash.SetValue(50);
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(cash.Value(), 50);
}

}  // namespace
}  // namespace td
