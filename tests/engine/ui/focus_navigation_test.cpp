/*
 * Drives keyboard focus across a row of buttons with simulated key presses, then checks which
 * button is ringed and which were clicked. The fixture registers its actions, builds the row and
 * adds an active navigation scope. The tests send keys through Key() and read the outcome from
 * Ringed() and the click counters.
 */
#include "engine/ui/focus_navigation.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

// Three buttons in a row; the keys are bound as the game binds them.
struct Focus : UIFixture {
  InputAction left{{Key::Left}, {}}, right{{Key::Right}, {}}, up{{Key::Up}, {}}, down{{Key::Down}, {}};
  InputAction press{{Key::Enter}, {}}, back{{}, {GamepadButton::B}};
  Button* buttons[3] = {};
  int clicks[3] = {};
  GameObject* scope = nullptr;

  Focus() {
    // The list runs up, down, left, right, press, back, which is not the order the fields are
    // declared in.
    FocusNavigation::Get().SetActions({&up, &down, &left, &right, &press, &back});
    BuildScope build;
    Canvas* canvas = ui::CreateCanvas();
    for (int i = 0; i < 3; ++i) {
      // The middle one is the largest: the first key rings it.
      buttons[i] = ui::CreateButton(canvas->gameObject(), "B" + std::to_string(i), "", i == 1 ? glm::vec2(300, 200)
                                                                                          : glm::vec2(200, 100));
      buttons[i]->GetComponent<RectTransform>()->anchoredPosition = {(i - 1) * 400.0f, 0};
      buttons[i]->onClick.Subscribe(buttons[i]->SharedFromThis<Button>(), [this, i] { ++clicks[i]; });
    }
    scope = GameObject::Create("Scope");
    scope->AddComponent<KeyboardNavigationScope>();
  }
  // td::Key is spelled out because the method's own name hides the type here. Press and release
  // get a frame each, so two calls with the same key count as two presses.
  void Key(td::Key k) {
    Input::Get().PressKey(k);
    Frame();
    Input::Get().ReleaseKey(k);
    Frame();
  }
  std::string Ringed() {
    FocusNavigation& f = FocusNavigation::Get();
    return f.ringVisible() ? f.focused()->gameObject()->name : "-";
  }
};

TEST_F(Focus, ArrowsWalkTheRowSkippingWhatCannotBeUsedAndEnterPresses) {
  Frame();
  Key(Key::Right);
  EXPECT_EQ(Ringed(), "B1");
  Key(Key::Right);
  EXPECT_EQ(Ringed(), "B2");
  Key(Key::Right);
  EXPECT_EQ(Ringed(), "B2") << "nothing further right";
  buttons[1]->interactable = false;
  Key(Key::Left);
  EXPECT_EQ(Ringed(), "B0") << "the greyed button is passed over";
  Key(Key::Up);
  EXPECT_EQ(Ringed(), "B0");
  Key(Key::Enter);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1] + clicks[2], 0);
}

TEST_F(Focus, WithoutAScopeTheKeysLeaveTheButtonsAlone) {
  // Switched off before the first frame, so no frame of this test runs with an active scope.
  scope->SetActive(false);
  Frame();
  Key(Key::Enter);
  Key(Key::Right);
  Key(Key::Enter);
  EXPECT_EQ(Ringed(), "-");
  EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 0);
}

}  // namespace
}  // namespace td::test
