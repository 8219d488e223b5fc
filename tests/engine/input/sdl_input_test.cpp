/*
 * Feeds made-up SDL events through ForwardSdlEvent, steps a frame and reads the outcome from
 * Input. The gamepad tests cover analogue triggers acting as buttons and several pads merged into
 * one. The pointer tests cover touches and the mouse sharing one list of events, and the return
 * value, which tells whether an event was taken.
 */
#include "engine/input/sdl_input.h"

#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "tests/engine/input/input_fixture.h"

namespace td::test {
namespace {

using SdlInput = InputFixture;

TEST_F(SdlInput, TriggersPressPastHalfWayAndReleaseOnlyWellBelowIt) {
  // The steps build on each other, since the result depends on the state before. 12000 appears
  // twice for that reason: after 17000 the trigger stays held, after 9000 it stays released. This
  // gap between pressing and releasing keeps a trigger resting near the threshold from flickering.
  struct Step {
    Sint16 value;
    bool held;
  } steps[] = {{10000, false}, {17000, true},  {12000, true}, {17000, true},
               {9000, false},  {12000, false}, {32767, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    ForwardSdlEvent(PadAxis(1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, s.value), kWindow);
    Frame();
    EXPECT_EQ(Input::GetButton(GamepadButton::LeftTrigger), s.held);
  }
  // Stick movement is no button.
  ForwardSdlEvent(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767), kWindow);
  Frame();
  // The left trigger is still held from the last step, so only the right one can show that the
  // stick pressed nothing.
  EXPECT_FALSE(Input::GetButton(GamepadButton::RightTrigger));
}

TEST_F(SdlInput, TwoPadsAreOneAndAnUnpluggedPadLetsGoOfItsButtons) {
  ForwardSdlEvent(PadButton(1, SDL_CONTROLLER_BUTTON_A, true), kWindow);
  ForwardSdlEvent(PadButton(2, SDL_CONTROLLER_BUTTON_A, true), kWindow);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
  // The button counts as held while at least one pad holds it, so this release must give no up
  // edge.
  ForwardSdlEvent(PadButton(2, SDL_CONTROLLER_BUTTON_A, false), kWindow);
  Frame();
  EXPECT_TRUE(Input::GetButton(GamepadButton::A)) << "pad 1 still holds it";
  EXPECT_FALSE(Input::GetButtonUp(GamepadButton::A));
  // Pulled out mid-race with the gas held: the gas must not stay stuck on.
  ForwardSdlEvent(PadRemoved(1), kWindow);
  Frame();
  // Pad 1 never sent a button-up event; its removal alone has to produce the release edge.
  EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A));
  EXPECT_FALSE(Input::GetButton(GamepadButton::A));
}

TEST_F(SdlInput, TouchesAndTheMouseBecomePointersInWindowPixels) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // Finger 0 is used on purpose: pointer id 0 means the mouse, so a finger's id cannot be passed
  // on unchanged.
  finger.tfinger.fingerId = 0;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  SDL_Event second = finger;
  second.tfinger.fingerId = 3;
  second.tfinger.x = 0.1f;
  SDL_Event fromTouch{};  // SDL's copy of the first touch as a mouse click
  fromTouch.type = SDL_MOUSEBUTTONDOWN;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONUP;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 20;
  mouse.button.y = 30;
  SDL_Event lifted = finger;
  lifted.type = SDL_FINGERUP;
  SDL_Event fromMouse = finger;  // SDL's copy of a mouse click as a touch, on phones
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;

  EXPECT_TRUE(ForwardSdlEvent(finger, kWindow));
  EXPECT_TRUE(ForwardSdlEvent(second, kWindow));
  // The two copies are turned down, or one touch or click would count twice. Of the six events
  // sent, four remain.
  EXPECT_FALSE(ForwardSdlEvent(fromTouch, kWindow));
  EXPECT_FALSE(ForwardSdlEvent(fromMouse, kWindow));
  EXPECT_TRUE(ForwardSdlEvent(mouse, kWindow));
  EXPECT_TRUE(ForwardSdlEvent(lifted, kWindow));
  Frame();
  const auto& events = Input::Get().pointerEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
  // Touch positions are fractions of the window: 0.5 * 1280 = 640 and 0.25 * 720 = 180. Mouse
  // positions are in pixels already and come through as they are.
  EXPECT_EQ(events[0].position, glm::vec2(640, 180));
  EXPECT_EQ(events[1].position, glm::vec2(128, 180));
  EXPECT_NE(events[0].id, events[1].id);
  EXPECT_NE(events[0].id, 0) << "0 is the mouse";
  EXPECT_NE(events[1].id, 0);
  EXPECT_EQ(events[2].id, 0);
  EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
  EXPECT_EQ(events[2].position, glm::vec2(20, 30));
  EXPECT_EQ(events[3].type, PointerEvent::Type::Up);
  EXPECT_EQ(events[3].id, events[0].id) << "the finger that went down comes up";
}

// A key without a mapping, an event that is not input and a mouse button other than the left all
// return false and leave no pointer event behind.
TEST_F(SdlInput, UnknownEventsAndKeysAreLeftAlone) {
  EXPECT_FALSE(ForwardSdlEvent(KeyEvent(true, SDLK_q), kWindow));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(ForwardSdlEvent(quit, kWindow));
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(ForwardSdlEvent(right, kWindow));
  Frame();
  EXPECT_TRUE(Input::Get().pointerEvents().empty());
}

}  // namespace
}  // namespace td::test
