// The race's screens at every window shape a player may have, from 4:3 to 21:9 and upright: a
// real race is played headless and at each moment (the loading screen, the count, "GO!" with its
// prompt, the reaction time, the early-press warning, the false start, the finish with its margin)
// the window takes every shape in turn. No two widgets may overlap, and every text must lie inside
// the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/race/game_manager.h"
#include "game/race/hud/label_backdrop.h"
#include "game/race/race_phase.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

const glm::vec2 kShapes[] = {{800, 600},   {1024, 768}, {1280, 800},  {1280, 720}, {1920, 1080},
                             {2340, 1080}, {2560, 1080}, {3440, 1440}, {720, 1280}, {1080, 2340}};

std::string Name(glm::vec2 s) { return std::to_string(int(s.x)) + "x" + std::to_string(int(s.y)); }

// A box on the screen in window pixels.
struct Box {
  glm::vec2 min{1e9f}, max{-1e9f};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool Overlaps(const Box& o) const {
    // A shared edge, or a pixel's rounding, is not an overlap.
    constexpr float e = 1;
    return min.x < o.max.x - e && o.min.x < max.x - e && min.y < o.max.y - e && o.min.y < max.y - e;
  }
  bool Inside(glm::vec2 screen) const {
    constexpr float e = 1;
    return min.x >= -e && min.y >= -e && max.x <= screen.x + e && max.y <= screen.y + e;
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.min.x << "," << b.min.y << ")-(" << b.max.x << "," << b.max.y << ")";
}

// Where a part of a node's own box lands on the screen (the node's and its parents' scales included).
Box OnScreen(const RectTransform& rt, UIRect local) {
  const Canvas* canvas = rt.canvas();
  const glm::mat3 toCanvas = rt.LocalToCanvas();
  Box b;
  for (glm::vec2 c : {local.min, local.max(), glm::vec2(local.min.x, local.max().y), glm::vec2(local.max().x, local.min.y)})
    b.Add(canvas->CanvasToScreen(ui::Apply(toCanvas, c)));
  return b;
}

// Shown to the player: active, no view above it hidden, not faded out.
bool Seen(const GameObject* node) {
  if (!node || !node->activeInHierarchy()) return false;
  for (const GameObject* g = node; g; g = g->parent())
    if (const UIView* v = g->GetComponent<UIView>(); v && v->IsHidden()) return false;
  return ui::GroupAlpha(node) > 0.01f;
}

// The ink of a label: its text, as wide as it is measured (a one-line label may run past its box).
Box TextBox(const Label& l) {
  const RectTransform& rt = *l.GetComponent<RectTransform>();
  const UIRect box = rt.rect();
  glm::vec2 size = l.preferredSize();
  if (l.wrap) size = {std::min(size.x, box.size.x), size.y * static_cast<float>(std::max(1, l.lineCount()))};
  float left = box.center().x - size.x * 0.5f;
  if (l.align == TextAlign::Left) left = box.min.x;
  if (l.align == TextAlign::Right) left = box.max().x - size.x;
  return OnScreen(rt, {{left, box.center().y - size.y * 0.5f}, size});
}

// A widget's box on the screen, upright even when the node is turned (the nitro gauge's ring is
// turned so its fill starts at the bottom; it is as wide as its box all the same).
Box UprightOnScreen(const RectTransform& rt) {
  const Canvas* canvas = rt.canvas();
  const glm::mat3 toCanvas = rt.LocalToCanvas();
  const UIRect box = rt.rect();
  const glm::vec2 centre = ui::Apply(toCanvas, box.center());
  const float scale = glm::length(ui::Apply(toCanvas, box.center() + glm::vec2(1, 0)) - centre);
  Box b;
  b.Add(canvas->CanvasToScreen(centre - box.size * scale * 0.5f));
  b.Add(canvas->CanvasToScreen(centre + box.size * scale * 0.5f));
  return b;
}

struct Widget {
  std::string path;
  Box box;
};

// The HUD's widgets the player sees now, each as one box: its plate or, for the message lines,
// the plate that is sized to the text.
std::vector<Widget> SeenWidgets() {
  static const char* kWidgets[] = {
      "RaceHUD/SafeArea/Widgets/Tachometer",
      "RaceHUD/SafeArea/Widgets/ShiftLights",
      "RaceHUD/SafeArea/Widgets/NitroBar",
      "RaceHUD/SafeArea/Widgets/GasPedal",
      "RaceHUD/SafeArea/Widgets/GasPedal/PromptBubble",
      "RaceHUD/SafeArea/Widgets/PauseButton",
      "RaceHUD/SafeArea/Widgets/RaceProgress",
      "RaceHUD/SafeArea/Widgets/RaceMessages/MessageBackdrop",
      "RaceHUD/SafeArea/Widgets/RaceMessages/FalstartBackdrop",
      "RaceHUD/SafeArea/Widgets/RaceMessages/PreGameTimeFrame/WarningBackdrop",
      "RaceHUD/SafeArea/Widgets/ResultBanner/Banner",
      "RaceHUD/SafeArea/Widgets/ResultBanner/MarginBackdrop",
      "RaceLoading/LoadingScreen/Mode",
      "RaceLoading/LoadingScreen/PlayerPanel",
      "RaceLoading/LoadingScreen/OpponentPanel",
      "RaceLoading/LoadingScreen/Versus/Disc",
      "RaceLoading/LoadingScreen/Hint",
  };
  std::vector<Widget> seen;
  for (const char* path : kWidgets) {
    GameObject* node = ui::FindNode(path);
    if (!Seen(node)) continue;
    // A plate shows only with its text.
    if (const Shape* plate = node->GetComponent<Shape>(); plate && node->GetComponent<LabelBackdrop>() && plate->color.a < 0.05f)
      continue;
    seen.push_back({path, UprightOnScreen(*RectTransform::Of(node))});
  }
  return seen;
}

// Every text on the race's canvases that the player can see.
std::vector<const Label*> SeenTexts() {
  std::vector<const Label*> labels;
  std::vector<const GameObject*> todo;
  for (const char* root : {"RaceHUD", "RaceLoading"})
    if (const GameObject* g = ui::FindNode(root)) todo.push_back(g);
  while (!todo.empty()) {
    const GameObject* g = todo.back();
    todo.pop_back();
    if (!Seen(g)) continue;
    if (const Label* l = g->GetComponent<Label>(); l && !l->text.empty() && l->color.a > 0.01f) labels.push_back(l);
    for (const auto& c : g->children()) todo.push_back(c.get());
  }
  return labels;
}

std::string CanvasOf(const Widget& w) { return w.path.substr(0, w.path.find('/')); }

// Tries every window shape at this moment of the race, and leaves the window as it found it.
void EveryShapeLaysOut(RaceHarness& h, const std::string& moment, size_t widgetsAtLeast) {
  for (glm::vec2 shape : kShapes) {
    SCOPED_TRACE(moment + " at " + Name(shape));
    UISystem::Get().SetScreen(shape);
    h.game().StepFrames(1);
    const std::vector<Widget> widgets = SeenWidgets();
    EXPECT_GE(widgets.size(), widgetsAtLeast);
    for (size_t i = 0; i < widgets.size(); ++i) {
      EXPECT_TRUE(widgets[i].box.Inside(shape)) << widgets[i].path << " " << widgets[i].box;
      for (size_t j = i + 1; j < widgets.size(); ++j)
        // The prompt's bubble belongs to the pedal it points at; the loading screen covers the HUD.
        if (widgets[j].path.rfind(widgets[i].path + "/", 0) != 0 && CanvasOf(widgets[i]) == CanvasOf(widgets[j])) {
          EXPECT_FALSE(widgets[i].box.Overlaps(widgets[j].box))
              << widgets[i].path << " " << widgets[i].box << " and " << widgets[j].path << " " << widgets[j].box;
        }
    }
    for (const Label* l : SeenTexts()) {
      const Box ink = TextBox(*l);
      EXPECT_TRUE(ink.Inside(shape)) << l->gameObject()->name << " \"" << l->text << "\" " << ink;
    }
  }
  UISystem::Get().SetScreen({1280, 720});
  h.game().StepFrames(1);
}

// Frames for a message to have popped in and settled (the pop runs on real time).
constexpr int kPopped = 30;

RaceSetup Regular() {
  RaceSetup setup;
  setup.side = RaceData::EnviroSide::Regular;
  return setup;
}

TEST(RaceLayout, EveryWindowShapeShowsTheLoadingCountLaunchMessagesAndFinishReadably) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.StepUntil([&] { return h.inRace(); }, 10));
  h.game().StepFrames(1);
  EveryShapeLaysOut(h, "loading", 5);

  ASSERT_TRUE(h.ToGo());
  h.game().StepFrames(1);
  EveryShapeLaysOut(h, "GO!", 7);

  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] { return !h.race().hud.reactionTimer->text.empty(); }, 30));
  h.game().StepFrames(kPopped);
  EveryShapeLaysOut(h, "the reaction time", 7);

  h.SeatBot();
  ASSERT_TRUE(h.StepUntil([&] { return h.race().phase >= RacePhase::Result; }));
  h.game().StepSeconds(0.6);
  EveryShapeLaysOut(h, "the finish", 4);
}

TEST(RaceLayout, TheEarlyPressWarningAndTheFalseStartFitEveryWindowShape) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGrid());
  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().playerWarned; }, 5));
  h.Gas(false);
  h.game().StepFrames(kPopped);
  EveryShapeLaysOut(h, "the warning", 7);

  h.game().StepSeconds(2.1);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().currentTimerValue > 1.0f; }));
  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().playerFalstarted; }, 5));
  h.Gas(false);
  h.game().StepFrames(kPopped);
  EveryShapeLaysOut(h, "the false start", 4);
}

}  // namespace
}  // namespace td::test
