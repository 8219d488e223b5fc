/*
 * Checks how presses and releases that arrive between two frames turn into held, down and up
 * readings. A table feeds each sequence of events in one go, then reads the key in the frame that
 * takes them and again one frame later. The second test presses a key from inside a component's
 * update and records in which update the press shows.
 */
#include "engine/input/input.h"

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/engine/input/input_fixture.h"

namespace td::test {
namespace {

using InputEdges = InputFixture;

struct Reading {
  bool held, down, up;
  bool operator==(const Reading&) const = default;
};
Reading Read(Key k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

TEST_F(InputEdges, EveryPressAndReleaseOfAFrameReachesThatFrame) {
  struct Case {
    const char* name;
    bool heldBefore;
    std::vector<bool> events;  // true press, false release, all within one frame
    // The second reading follows a frame without events: down and up must have cleared, while held
    // keeps its state.
    Reading frame, next;
  } cases[] = {
      {"press", false, {true}, {true, true, false}, {true, false, false}},
      {"tap within one frame", false, {true, false}, {false, true, true}, {false, false, false}},
      {"release", true, {false}, {false, false, true}, {false, false, false}},
      {"release and press again", true, {false, true}, {true, true, true}, {true, false, false}},
      {"press while held", true, {true}, {true, false, false}, {true, false, false}},
      {"release while not held", false, {false}, {false, false, false}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input& input = Input::Get();
    if (c.heldBefore) input.PressKey(Key::N);
    Frame();
    // A second frame lets the down edge of the setup press pass, so the case starts with a key
    // that is merely held.
    Frame();
    for (bool press : c.events) press ? input.PressKey(Key::N) : input.ReleaseKey(Key::N);
    Frame();
    EXPECT_EQ(Read(Key::N), c.frame);
    Frame();
    EXPECT_EQ(Read(Key::N), c.next);
    // All cases share one engine, so the key has to be up again before the next one.
    input.ReleaseKey(Key::N);
    Frame();
  }
}

TEST_F(InputEdges, EventsFedDuringAFrameWaitForTheNextOne) {
  struct PressInUpdate : Component {
    void Update() override {
      // The press comes just before the read in the second update, which still gets false; the
      // third gets true, and by the fourth the edge is gone.
      if (Time::frameCount() == 2) Input::Get().PressKey(Key::Up);
      seen.push_back(Input::GetKeyDown(Key::Up));
    }
    std::vector<bool> seen;
  };
  auto* probe = GameObject::Create("Probe")->AddComponent<PressInUpdate>();
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace td::test
