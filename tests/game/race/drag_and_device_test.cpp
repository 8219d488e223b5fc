/*
 * Covers two components of the race UI in a headless game. A simulated drag or tap goes through
 * the UI to the input area, whose static events are written down in the order they arrive. The
 * effect switch is given made-up device data and judged by whether its object is still active one
 * frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/race/hud/effect_disabler.h"
#include "game/race/hud/input_reciever.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(DragArea, ADragOverTheAreaIsHandedOnBeginMovesEndAndRelease) {
  GameHarness game;
  game.engine().scenes.SetActiveScene(game.engine().scenes.CreateScene("Garage"));
  {
    BuildScope scope;
    Canvas* canvas = ui::CreateCanvas("Canvas");
    RectTransform* area = ui::CreateStretched(canvas->gameObject(), "DragArea");
    area->gameObject()->AddComponent<Shape>()->color = glm::vec4(0.0f);
    area->gameObject()->AddComponent<UIView>()->viewName = "DragArea";
    area->gameObject()->AddComponent<InputReciever>();
  }
  game.StepFrames(2);
  std::vector<std::string> heard;
  glm::vec2 moved(0.0f);
  Subscriptions subs;
  subs += InputReciever::DragBegin.Subscribe([&](PointerEventData&) { heard.push_back("begin"); });
  subs += InputReciever::Drag.Subscribe([&](PointerEventData& e) {
    // Moves in a row are noted once, since their number depends on how the drag is cut into
    // frames; their deltas are summed instead and must come to about 300.
    if (heard.empty() || heard.back() != "drag") heard.push_back("drag");
    moved += e.delta;
  });
  subs += InputReciever::DragEnd.Subscribe([&](PointerEventData&) { heard.push_back("end"); });
  subs += InputReciever::PointerUp.Subscribe([&](PointerEventData&) { heard.push_back("up"); });

  ASSERT_TRUE(ui::DragNode(ui::FindNode("Canvas/DragArea"), {300, 0}));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin", "drag", "up", "end"}));
  EXPECT_NEAR(moved.x, 300, 30);

  heard.clear();
  ui::Tap("Canvas/DragArea");
  EXPECT_EQ(heard, (std::vector<std::string>{"up"}));
}

TEST(EffectSwitch, OnlyAnAndroidPhoneWithAtMost4000MBLosesTheEffect) {
  // The limit is inclusive: 4000 loses the effect and 4001 keeps it. The last case has even less
  // memory but is not Android, so it keeps the effect.
  const struct {
    bool android;
    int memory;
    bool off;
  } cases[] = {{true, 3000, true}, {true, 4000, true}, {true, 4001, false}, {false, 2000, false}};
  GameHarness game;
  for (const auto& c : cases) {
    GameObject* effect = GameObject::Create("Sparks");
    auto* switcher = effect->AddComponent<EffectDisabler>();
    // Must be replaced before the next frame is stepped, as that is when the outcome is checked.
    switcher->device = {c.android, c.memory};
    game.StepFrames(1);
    EXPECT_EQ(effect->activeSelf(), !c.off) << c.android << " " << c.memory;
  }
}

}  // namespace
}  // namespace td::test
