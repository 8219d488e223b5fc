/*
 * Checks toggle buttons that form a group by sharing an event key. Tapping a member sends the key
 * as a UI message; the tapped one becomes selected and the one selected before gives way. The
 * fixture writes messages and selection callbacks into one log, so the tests can check their order
 * as well as the outcome. The last test follows the animated kind, whose transitions write a time
 * value on each frame.
 */
#include "game/shell/toggle_button.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_tap.h"
#include "game/shell/animated_toggle_button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

// Records the selection callbacks. The log pointer is used unchecked, so it must be set before the
// tab can be selected.
struct Tab : ToggleButton {
  std::vector<std::string>* log = nullptr;
  void OnSelected() override { log->push_back(name() + " selected"); }
  void OnDeselected() override { log->push_back(name() + " deselected"); }
};

struct ToggleGroup : UIFixture {
  // Members are initialised in the order they are declared: the canvas and log must come before
  // the tabs, whose Make() uses both.
  Canvas* canvas = ui::CreateCanvas("Canvas");
  std::vector<std::string> log;
  Subscription sub = Messages::OnMessage().Subscribe([this](const UIMessage& m) { log.push_back("message " + m.name); });

  // Tabs made with the default key belong to one group; another key makes a separate one.
  Tab* Make(const std::string& name, float x, std::string key = "CarClassSelected") {
    BuildScope scope;
    Button* b = ui::CreateButton(canvas->gameObject(), name, name, {200, 100});
    b->GetComponent<RectTransform>()->anchoredPosition = {x, 0};
    Tab* t = b->gameObject()->AddComponent<Tab>();
    t->onSelectedEventKey = std::move(key);
    t->log = &log;
    return t;
  }
  Tab* a = Make("A", -300);
  Tab* b = Make("B", 0);
  Tab* c = Make("C", 300);
};

TEST_F(ToggleGroup, ClickingAnotherMemberMovesTheSelection) {
  EXPECT_EQ(b->button.get(), b->GetComponent<Button>());
  a->Select();  // no message
  EXPECT_EQ(log, (std::vector<std::string>{"A selected"}));
  log.clear();
  ui::Tap("Canvas/B");
  // The message goes out first, then the old member is deselected before the new one is selected.
  // C was not selected, so it logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"message CarClassSelected", "A deselected", "B selected"}));
  EXPECT_FALSE(a->isSelected);
  EXPECT_TRUE(b->isSelected);
  EXPECT_FALSE(c->isSelected);
}

TEST_F(ToggleGroup, ClickingTheSelectedMemberOnlyConfirms) {
  b->onConfirmedEventKey = "CarClassConfirmed";
  ui::Tap("Canvas/B");
  log.clear();
  ui::Tap("Canvas/B");
  EXPECT_EQ(log, (std::vector<std::string>{"message CarClassConfirmed"}));
  EXPECT_TRUE(b->isSelected);
  // Without a confirm key a second click does nothing at all.
  b->onConfirmedEventKey.clear();
  log.clear();
  ui::Tap("Canvas/B");
  EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroup, AnInactiveMemberKeepsItsSelection) {
  a->Select();
  a->gameObject()->SetActive(false);
  ui::Tap("Canvas/C");
  // The inactive tab did not react to C's message, so two members of the group now count as
  // selected.
  EXPECT_TRUE(a->isSelected);
  EXPECT_TRUE(c->isSelected);
}

TEST_F(ToggleGroup, OtherGroupsAndEmptyKeysAreLeftAlone) {
  Tab* paint = Make("Paint", 0, "PaintSelected");
  // Moved off the row, where it would share B's place and could take or block taps.
  paint->GetComponent<RectTransform>()->anchoredPosition = {0, 300};
  paint->Select();
  ui::Tap("Canvas/A");
  EXPECT_TRUE(paint->isSelected);

  Tab* loose = Make("Loose", 0, "");
  loose->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
  log.clear();
  ui::Tap("Canvas/Loose");
  EXPECT_TRUE(log.empty());
  // With an empty key a tap neither sends a message nor selects the button.
  EXPECT_FALSE(loose->isSelected);
  // Deselect only acts on a selected button.
  loose->Deselect();
  EXPECT_TRUE(log.empty());
}

struct AnimatedTab : AnimatedToggleButton {};

TEST_F(ToggleGroup, AnimatedMembersMoveTimeByThreeFrameTimesPerFrame) {
  std::vector<float> times;
  AnimatedTab* t;
  {
    BuildScope scope;
    Button* btn = ui::CreateButton(canvas->gameObject(), "Tab", "TAB", {200, 100});
    btn->GetComponent<RectTransform>()->anchoredPosition = {0, 300};
    t = btn->gameObject()->AddComponent<AnimatedTab>();
    t->onSelectedEventKey = "StoreTab";
    // Stands in for a real animator and keeps each value written, in order.
    t->animator = [&](const std::string& p, float v) {
      EXPECT_EQ(p, "Time");
      times.push_back(v);
    };
  }
  Frame(0.05);  // a frame time of 0.05 s: steps of 0.15
  t->Select();
  for (int i = 0; i < 10; ++i) Frame(0.05);
  // Steps of 0.15 pass 1 at the seventh (1.05), and the closing write of 1 makes eight.
  ASSERT_GE(times.size(), 8u);
  EXPECT_NEAR(times[0], 0.15f, 1e-4f);
  EXPECT_NEAR(times[1], 0.30f, 1e-4f);
  // The last step overshoots (1.05) and the end pins it to 1.
  EXPECT_NEAR(times[times.size() - 2], 1.05f, 1e-4f);
  EXPECT_EQ(times.back(), 1.0f);
  const size_t selectSteps = times.size();

  // Deselecting mid-way does not stop the select transition: both keep writing.
  times.clear();
  t->Select();
  Frame(0.05);
  t->Deselect();
  for (int i = 0; i < 10; ++i) Frame(0.05);
  // Select has written 0.15 when Deselect starts its own run down from 1. From then on both write
  // in each frame, select first: 0.30, then 0.85. Select began a frame earlier and ends first, so
  // the last value is deselect's 0.
  EXPECT_EQ(times.size(), selectSteps + selectSteps);
  EXPECT_NEAR(times[1], 0.30f, 1e-4f);  // select's second step
  EXPECT_NEAR(times[2], 0.85f, 1e-4f);  // deselect's first step
  EXPECT_EQ(times.back(), 0.0f);
}

}  // namespace
}  // namespace td::test
