/*
 * Sends SDL events to HandleSdlEvent and checks where they end up. Window and app lifecycle events
 * must reach components as focus and pause calls and set the engine's flags, and a quit event must
 * raise the quit request. Key and touch events must arrive in Input instead. The fixture holds one
 * engine with a recorder component in its scene.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_events.h"

namespace td::test {
namespace {

// Notes each call as a word, so comparing one list checks both which calls came and in what order.
class AppStateRecorder : public Component {
 public:
  std::vector<std::string> calls;
  void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

class SdlEventsTest : public ::testing::Test {
 protected:
  SdlEventsTest() : engine(std::make_unique<ManualClock>()) {
    engine.scenes.CreateScene("Test");
    recorder = GameObject::Create("Recorder")->AddComponent<AppStateRecorder>();
    input = &Input::Get();
  }
  void Send(const SDL_Event& e) { HandleSdlEvent(e, engine, {1280, 720}); }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }
  Engine engine;
  AppStateRecorder* recorder;
  Input* input;
};

TEST_F(SdlEventsTest, LifecycleEventsBecomeFocusPauseAndQuit) {
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(Of(SDL_APP_WILLENTERBACKGROUND));
  Send(Of(SDL_APP_DIDENTERFOREGROUND));
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(engine.hasFocus);
  EXPECT_FALSE(engine.isPaused);
  // Losing focus or going to the background must not count as a wish to quit.
  EXPECT_FALSE(engine.quitRequestedFlag());
  Send(Of(SDL_QUIT));
  EXPECT_TRUE(engine.quitRequestedFlag());
}

TEST_F(SdlEventsTest, InputEventsGoOnToTheInputLayer) {
  SDL_Event down = Of(SDL_KEYDOWN);
  down.key.keysym.sym = SDLK_UP;
  Send(down);
  SDL_Event finger = Of(SDL_FINGERDOWN);
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  // Called directly in place of an engine step, this makes the queued events readable without
  // running a frame.
  input->BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Up));
  ASSERT_EQ(input->pointerEvents().size(), 1u);
  // The touch's fractions are scaled by the window size that Send passes on: 0.5 * 1280 and 0.25 *
  // 720.
  EXPECT_EQ(input->pointerEvents()[0].position, glm::vec2(640, 180));
  EXPECT_FALSE(engine.quitRequestedFlag());
}

}  // namespace
}  // namespace td::test
