/*
 * Checks the order in which the engine calls component methods, and how creation, destruction,
 * activation, time scale and scene loading change it. Probes append their tag and the step to one
 * shared list; a test clears it, moves the manual clock by a known amount, steps the engine and
 * compares the entries. Calls made outside a frame, such as Awake when a component is added to an
 * active object, land in the list at once, so tests clear it again before the part they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace td {
namespace {

std::vector<std::string> calls;

struct Probe : Component {
  // Read at the moment of each call: a tag set after AddComponent comes too late for Awake and
  // OnEnable, unless those are deferred.
  std::string tagName = "p";
  void Awake() override { calls.push_back(tagName + ".Awake"); }
  void OnEnable() override { calls.push_back(tagName + ".OnEnable"); }
  void Start() override { calls.push_back(tagName + ".Start"); }
  void FixedUpdate() override { calls.push_back(tagName + ".FixedUpdate"); }
  void Update() override { calls.push_back(tagName + ".Update"); }
  void LateUpdate() override { calls.push_back(tagName + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tagName + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tagName + ".OnDestroy"); }
};

struct Fixture : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  void SetUp() override { calls.clear(); }
  // Runs one frame after moving the clock by dt seconds. The expectations rest on a physics step
  // of 0.02 s: the default brings one FixedUpdate, 0.01 needs a second such frame, and 0 still
  // runs Update and LateUpdate.
  void Frame(double dt = 0.02) {
    engine.manualClock()->Advance(dt);
    engine.Step();
  }
};

using Lifecycle = Fixture;

TEST_F(Lifecycle, OrderOfOneFrameAndDestruction) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  calls.clear();
  Frame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  calls.clear();
  Ref<Probe> ref(p);
  Destroy(p->gameObject());
  EXPECT_TRUE(ref);  // still there until the end of the frame
  // No time passes, yet the frame carries out the pending destruction. The probe gets no further
  // Update before its OnDisable and OnDestroy.
  Frame(0.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, BuildScopeDefersAwakeUntilWired) {
  Probe* b = nullptr;
  {
    // Holds back Awake and OnEnable until the scope closes, so the tags set inside are already in
    // place when they run. Each component then gets both calls before the next one, in the order
    // of creation.
    BuildScope scope;
    auto* a = GameObject::Create("A")->AddComponent<Probe>();
    a->tagName = "a";
    b = GameObject::Create("B")->AddComponent<Probe>();
    b->tagName = "b";
    EXPECT_TRUE(calls.empty());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

struct Spawner : Component {
  Probe* spawned = nullptr;
  Probe* victim = nullptr;
  void Update() override {
    if (!spawned) {
      spawned = GameObject::Create("late")->AddComponent<Probe>();
      spawned->tagName = "late";  // (Awake already ran with the default name)
    }
    // Clearing the pointer makes the destruction happen once, in the first Update.
    if (victim) {
      Destroy(victim->gameObject());
      victim = nullptr;
    }
  }
};

TEST_F(Lifecycle, CreatedDuringFrameStartsNextFrameDestroyedDuringFrameGetsNoMoreCalls) {
  auto* victim = GameObject::Create("V")->AddComponent<Probe>();
  victim->tagName = "v";
  // The spawner runs before the victim (lower execution order does not apply: same order, enabled
  // earlier), so the victim's Update in this frame must not run once it is destroyed.
  struct EarlySpawner : Spawner {
    // Puts the spawner's Update ahead of the victim's although the victim was enabled first.
    int executionOrder() const override { return -10; }
  };
  auto* s = GameObject::Create("S")->AddComponent<EarlySpawner>();
  s->victim = victim;
  calls.clear();
  Frame(0.01);  // no physics step yet
  // Start runs before any Update, so the victim still gets it. The spawner's Update then adds a
  // probe, which logs under its default tag, and destroys the victim before its turn; the victim's
  // last two calls come at the end of the frame. The new probe's Start waits for the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"v.Start", "p.Awake", "p.OnEnable", "v.OnDisable", "v.OnDestroy"}));
  calls.clear();
  // The two frames of 0.01 s add up to one physics step, hence the FixedUpdate here.
  Frame(0.01);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingDisablesChildrenAndInactiveAwakesLater) {
  auto* root = GameObject::Create("Root");
  root->SetActive(false);
  auto* child = GameObject::Create("Child", root);
  // Under an inactive parent the probe gets neither Awake nor OnEnable; both come when the root is
  // first switched on.
  child->AddComponent<Probe>();
  EXPECT_TRUE(calls.empty());
  root->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  calls.clear();
  root->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable"}));
  EXPECT_EQ(root->Find("Child"), child);
  EXPECT_EQ(child->Path(), "Root/Child");
}

// Switched off and on again before the next pass, by either switch: one entry, so one Update a
// frame, and it runs after the others as a newly enabled component does. Destroying a whole tree
// in between leaves the rest running.
TEST_F(Lifecycle, SwitchedOffAndOnBetweenPassesRunsOnceAtTheBack) {
  const std::pair<const char*, void (*)(Probe&, bool)> switches[] = {
      {"object", [](Probe& p, bool on) { p.gameObject()->SetActive(on); }},
      {"component", [](Probe& p, bool on) { p.SetEnabled(on); }},
  };
  for (const auto& [name, flip] : switches) {
    SCOPED_TRACE(name);
    std::vector<Probe*> probes;
    for (const char* tag : {"a", "b", "c"}) {
      probes.push_back(GameObject::Create(tag)->AddComponent<Probe>());
      probes.back()->tagName = tag;
    }
    GameObject* doomed = GameObject::Create("Doomed");
    // The leaves are tagged x, so a leaf that outlived its tree would show up in the compared
    // list.
    for (int i = 0; i < 3; ++i) GameObject::Create("Leaf", doomed)->AddComponent<Probe>()->tagName = "x";
    Frame(0.0);
    // Off and on with no frame in between: if the old entry stayed beside the new one, b would be
    // updated twice a frame.
    flip(*probes[1], false);
    flip(*probes[1], true);
    Destroy(doomed);
    // Lets the destruction and the re-enabling settle; only the frame after it is compared.
    Frame(0.0);
    calls.clear();
    Frame(0.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "c.Update", "b.Update", "a.LateUpdate", "c.LateUpdate",
                                               "b.LateUpdate"}));
    // The second round creates its own a, b and c, so these must be gone or they would add calls
    // to its list.
    for (Probe* p : probes) Destroy(p->gameObject());
    Frame(0.0);
  }
}

// Components with one step each: every frame reaches each of them in its own step, however long
// the others have been passed by.
struct OnlyFixed : Component {
  void FixedUpdate() override { calls.push_back("fixed"); }
};
struct OnlyUpdate : Component {
  void Update() override { calls.push_back("update"); }
};
struct OnlyLate : Component {
  void LateUpdate() override { calls.push_back("late"); }
};

TEST_F(Lifecycle, EachStepReachesTheComponentsThatHaveIt) {
  GameObject* g = GameObject::Create("Steps");
  // Added in the reverse of the order in which the steps run, so the expected list can only come
  // from the steps and not from the order of adding.
  g->AddComponent<OnlyLate>();
  g->AddComponent<OnlyUpdate>();
  g->AddComponent<OnlyFixed>();
  for (int frame = 0; frame < 3; ++frame) {
    calls.clear();
    Frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "late"})) << "frame " << frame;
  }
  // Switching off and on must put each component back into its own step.
  g->SetActive(false);
  g->SetActive(true);
  calls.clear();
  Frame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "late"})) << "after switching the object off and on";
}

TEST_F(Lifecycle, TimeScaleZeroStopsPhysicsStepsNotFrames) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  (void)p;
  Frame(0.02);
  calls.clear();
  Time::SetTimeScale(0);
  // The clock still moves by 0.1 s in all, but scaled time stands still: five Updates and no
  // physics step.
  for (int i = 0; i < 5; ++i) Frame(0.02);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.FixedUpdate"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.Update"), 5);
  Time::SetTimeScale(1);
  calls.clear();
  // 0.05 s holds two steps of 0.02 s, and the remaining 0.01 s is too short for a third.
  Frame(0.05);  // two whole steps fit
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.FixedUpdate"), 2);
}

struct Builder {
  // The tag is set after AddComponent, yet the test expects "scene.Awake": loading holds Awake
  // back until the build function has returned, as a build scope does.
  static void Build(Scene&) {
    auto* g = GameObject::Create("Thing");
    g->AddComponent<Probe>()->tagName = "scene";
  }
};

TEST_F(Lifecycle, ScenesLoadSingleAdditiveAndKeepSurvivors) {
  engine.scenes.Register("Menu", 1, Builder::Build);
  engine.scenes.Register("Extra", 2, [](Scene&) { GameObject::Create("Extra"); });
  engine.scenes.LoadSceneImmediate("Menu");
  auto* keeper = GameObject::Create("Keeper");
  // Moves the keeper out of the Menu scene, so it survives when Menu is unloaded below.
  DontDestroyOnLoad(keeper);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene.Awake", "scene.OnEnable"}));
  // The additive load is done by the next frame; it leaves Menu loaded and active.
  engine.scenes.LoadScene("Extra", LoadSceneMode::Additive);
  Frame();
  EXPECT_NE(engine.scenes.GetSceneByName("Menu"), nullptr);
  EXPECT_NE(engine.scenes.GetSceneByName("Extra"), nullptr);
  EXPECT_EQ(engine.scenes.GetActiveScene()->name, "Menu");
  // Without a mode the load replaces the loaded scenes. It takes two frames: the first stops at
  // 0.9 progress, the second swaps the scenes and reports it done.
  auto op = engine.scenes.LoadSceneAsync("Extra");
  Frame();
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes.GetSceneByName("Menu"), nullptr);
  EXPECT_EQ(engine.scenes.GetActiveScene()->name, "Extra");
  EXPECT_NE(engine.scenes.dontDestroyOnLoadScene()->Find("Keeper"), nullptr);
  // The only probe belonged to Menu, so finding none shows that unloading destroyed the scene's
  // objects.
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
}

}  // namespace
}  // namespace td
