/*
 * Checks which node a pointer reaches and what it does there: clicks, presses and drags over a
 * menu with two buttons. Most tests go through the tap and drag helpers, which aim at a node and
 * report whether the pointer got to it, while the click counters show whether the button acted.
 * Two tests send raw events instead, one straight to the UI system and one through the input
 * queue, which is emptied by the next frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_tap.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

// The initialisers run in declaration order, so the canvas must stay ahead of the menu, and the
// menu ahead of its buttons.
struct Routing : UIFixture {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  RectTransform* menu = ui::CreateNode(canvas->gameObject(), "Menu", {1200, 800});
  Button* play = ui::CreateButton(menu->gameObject(), "PlayButton", "PLAY", {300, 100});
  Button* shop = ui::CreateButton(menu->gameObject(), "ShopButton", "SHOP", {300, 100});
  int playClicks = 0, shopClicks = 0;
  Subscription s1 = play->onClick.Subscribe([this] { ++playClicks; });
  Subscription s2 = shop->onClick.Subscribe([this] { ++shopClicks; });

  // Both buttons are 100 high, so moving one down by 200 leaves a gap of 100 and neither covers
  // the other.
  Routing() { shop->GetComponent<RectTransform>()->anchoredPosition = {0, -200}; }
};

TEST_F(Routing, TapByPathReachesOnlyThatButton) {
  EXPECT_TRUE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(shopClicks, 0);
  EXPECT_TRUE(ui::Tap("Canvas/Menu/ShopButton"));
  EXPECT_EQ(shopClicks, 1);
  EXPECT_FALSE(ui::Tap("Canvas/Menu/NoSuchButton"));
}

TEST_F(Routing, DisabledOrLockedButtonsIgnoreTaps) {
  play->interactable = false;
  EXPECT_TRUE(ui::Tap("Canvas/Menu/PlayButton"));  // the finger lands on it...
  EXPECT_EQ(playClicks, 0);                         // ...and nothing happens
  play->interactable = true;
  // The group sits on the parent, so this checks that a lock reaches the buttons below it while
  // their own flag stays on.
  auto* group = menu->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  ui::Tap("Canvas/Menu/PlayButton");
  EXPECT_EQ(playClicks, 0);
  group->interactable = true;
  ui::Tap("Canvas/Menu/PlayButton");
  EXPECT_EQ(playClicks, 1);
  // An inactive button cannot be tapped at all.
  play->gameObject()->SetActive(false);
  EXPECT_FALSE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 1);
}

TEST_F(Routing, ACoveringNodeTakesTheTapUnlessItLetsThePointerThrough) {
  // A full-screen dim layer above the menu (a later sibling draws on top).
  Image* cover = ui::CreateImage(canvas->gameObject(), "Cover", {0, 0}, {}, {0, 0, 0, 0.5f});
  cover->GetComponent<RectTransform>()->Stretch();
  EXPECT_FALSE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 0);

  // The cover can let pointers through in two independent ways: its own flag here, and a group
  // that does not block raycasts further down.
  cover->raycastTarget = false;
  EXPECT_TRUE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 1);

  cover->raycastTarget = true;
  cover->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 2);

  // A canvas with a higher sort order covers every lower one, whatever the creation order.
  Canvas* front = ui::CreateCanvas("Front", 10);
  ui::CreateStretched(front->gameObject(), "Blocker")->gameObject()->AddComponent<Image>();
  // Created last but sorted lowest, so creation order alone would wrongly put it in front.
  Canvas* back = ui::CreateCanvas("Back", -10);
  Button* behind = ui::CreateButton(back->gameObject(), "Behind", "", {300, 100});
  EXPECT_FALSE(ui::ClickNode(behind->gameObject()));
  // The cover still lets pointers through at this point, so only the blocker on the front canvas
  // can stop this tap.
  EXPECT_FALSE(ui::Tap("Canvas/Menu/PlayButton"));
  EXPECT_EQ(playClicks, 2);
}

TEST_F(Routing, ReleasingElsewhereOrDraggingIsNoClick) {
  const glm::vec2 at = ui::ScreenCenter(play->gameObject());
  // Events routed directly take effect at once, so pressed() can be read without running a frame.
  ui.RoutePointer({PointerEvent::Type::Down, 0, at});
  EXPECT_TRUE(play->pressed());
  ui.RoutePointer({PointerEvent::Type::Up, 0, ui::ScreenCenter(shop->gameObject())});
  EXPECT_FALSE(play->pressed());
  EXPECT_EQ(playClicks + shopClicks, 0);
}

TEST_F(Routing, PointerEventsFromInputArriveNextFrame) {
  const glm::vec2 at = ui::ScreenCenter(play->gameObject());
  Input::Get().Pointer({PointerEvent::Type::Down, 0, at});
  // Down and Up wait together and are handled in order within one frame, which is enough for a
  // full click.
  Input::Get().Pointer({PointerEvent::Type::Up, 0, at});
  EXPECT_EQ(playClicks, 0);
  Frame();
  EXPECT_EQ(playClicks, 1);
}

// Records the order of the handler calls and adds up the drag deltas, so a test can check both the
// sequence and the distance.
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerClickHandler {
  std::vector<std::string> calls;
  glm::vec2 total{0.0f};
  void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    calls.push_back("drag");
    total += e.delta;
  }
  void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
  void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
};

TEST_F(Routing, DragsGoToTheNearestDragHandlerAboveTheHitAndCancelTheClick) {
  auto* probe = menu->gameObject()->AddComponent<DragProbe>();
  // Fully transparent, it paints nothing yet still takes pointer hits, which the tap on the menu's
  // empty area relies on.
  menu->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0};
  // Starting on the button: the menu above it drags, and the button gets no click.
  EXPECT_TRUE(ui::DragNode(play->gameObject(), {-200, 0}, 4));
  // Four steps give four drag calls between one begin and one end, and their deltas must add up to
  // the full -200, with nothing lost when the drag starts.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
  EXPECT_NEAR(probe->total.x, -200, 1e-3f);
  EXPECT_EQ(playClicks, 0);
  // A tap on the menu's empty area is a click for the menu.
  probe->calls.clear();
  // At a canvas scale of 1, 500 to the right lies beyond the button's half width of 150 and within
  // the menu's 600.
  ui::TapScreen(ui::ScreenCenter(menu->gameObject()) + glm::vec2(500, 0));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"click"}));
}

}  // namespace
}  // namespace td::test
