#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

using Layout = UIFixture;

struct ScaleCase {
  glm::vec2 window;
  float match;
  float scale;
  glm::vec2 canvasSize;
};

TEST_F(Layout, CanvasScalesTheReferenceResolutionToTheWindow) {
  const ScaleCase cases[] = {
      {{1920, 1080}, 1, 1, {1920, 1080}},
      {{1280, 720}, 1, 2.0f / 3.0f, {1920, 1080}},
      {{2400, 1080}, 1, 1, {2400, 1080}},          // a wide phone shows more width
      {{1024, 768}, 0, 1024.0f / 1920.0f, {1920, 1440}},  // 4:3 matching the width shows more height
  };
  for (const ScaleCase& c : cases) {
    ui.SetScreen(c.window);
    Canvas* canvas = ui::CreateCanvas();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.window.x;
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.01f) << c.window.x;
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.01f) << c.window.x;
    Destroy(canvas->gameObject());
    Frame();
  }
}

TEST_F(Layout, AnchorsPivotAndPositionPlaceTheBoxOnTheWindow) {
  ui.SetScreen({1280, 720});
  Canvas* canvas = ui::CreateCanvas();
  // A 300 x 100 box hanging from the top-right corner, 20 units in from each edge.
  RectTransform* corner = ui::CreateNode(canvas->gameObject(), "Corner", {300, 100}, {-20, -20});
  corner->anchorMin = corner->anchorMax = {1, 1};
  corner->pivot = {1, 1};
  // Its child fills it with 10 units of margin and is scaled around its centre.
  RectTransform* inner = ui::CreateStretched(corner->gameObject(), "Inner", {10, 10, 10, 10});
  inner->localScale = {2, 2};

  EXPECT_EQ(corner->rect().size, glm::vec2(300, 100));
  // Window pixels: the corner's pivot sits 20 units (13.3 px) from the top-right of 1280 x 720.
  const glm::vec2 pivot = corner->screenPosition();
  EXPECT_NEAR(pivot.x, 1280 - 20 * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(pivot.y, 20 * 2.0f / 3.0f, 1e-3f);
  EXPECT_EQ(inner->rect().size, glm::vec2(280, 80));
  // Centre of the corner box in canvas units: (1920 - 20 - 150, 1080 - 20 - 50).
  const glm::vec2 c = inner->canvasPosition();
  EXPECT_NEAR(c.x, 1750, 1e-3f);
  EXPECT_NEAR(c.y, 1010, 1e-3f);
  // A scaled child's edge: 140 units right of the centre at scale 2.
  EXPECT_NEAR(ui::Apply(inner->LocalToCanvas(), {140, 0}).x, 1750 + 280, 1e-3f);
  // SetSize keeps the anchors and changes the box.
  inner->SetSize({100, 50});
  EXPECT_EQ(inner->rect().size, glm::vec2(100, 50));
}

TEST_F(Layout, SafeAreaKeepsItsNodeOnTheUnobstructedPart) {
  ui.SetScreen({2400, 1080});
  ui.SetSafeArea({100, 0, 2200, 1080});  // a notch of 100 px on each side
  Canvas* canvas = ui::CreateCanvas();
  RectTransform* safe = ui::CreateNode(canvas->gameObject(), "Safe");
  safe->gameObject()->AddComponent<SafeArea>();
  ui.UpdateLayout();
  EXPECT_NEAR(safe->rect().size.x, 2200, 0.01f);
  EXPECT_NEAR(safe->canvasPosition().x, 1200, 0.01f);
}

TEST_F(Layout, VerticalGroupStacksActiveChildrenAndRebuildsAtOnce) {
  Canvas* canvas = ui::CreateCanvas();
  RectTransform* column = ui::CreateNode(canvas->gameObject(), "Column", {400, 600});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 20};
  group->spacing = 15;
  group->childAlignment = ChildAlignment::UpperCenter;
  RectTransform* a = ui::CreateNode(column->gameObject(), "A", {200, 100});
  RectTransform* b = ui::CreateNode(column->gameObject(), "B", {300, 50});
  RectTransform* c = ui::CreateNode(column->gameObject(), "C", {100, 80});

  group->RebuildImmediate();
  // Column box: y from -300 to 300 around its centre; content starts 20 below the top.
  auto top = [](RectTransform* r) { return ui::Apply(r->LocalToCanvas(), {0, r->rect().max().y}).y; };
  const float columnTop = top(column);
  EXPECT_NEAR(columnTop - top(a), 20, 1e-3f);
  EXPECT_NEAR(columnTop - top(b), 20 + 100 + 15, 1e-3f);
  EXPECT_NEAR(columnTop - top(c), 20 + 100 + 15 + 50 + 15, 1e-3f);
  EXPECT_NEAR(b->canvasPosition().x, column->canvasPosition().x, 1e-3f);  // centred

  // Hiding the middle child closes the gap as soon as the group is rebuilt.
  b->gameObject()->SetActive(false);
  group->RebuildImmediate();
  EXPECT_NEAR(columnTop - top(c), 20 + 100 + 15, 1e-3f);

  // A row aligned to the right and stretched across its height.
  RectTransform* row = ui::CreateNode(canvas->gameObject(), "Row", {500, 120});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childAlignment = ChildAlignment::MiddleRight;
  h->childControlCrossSize = true;
  RectTransform* x = ui::CreateNode(row->gameObject(), "X", {100, 10});
  RectTransform* y = ui::CreateNode(row->gameObject(), "Y", {100, 10});
  h->RebuildImmediate();
  EXPECT_EQ(x->rect().size, glm::vec2(100, 120));
  EXPECT_NEAR(y->canvasPosition().x, row->canvasPosition().x + 250 - 50, 1e-3f);
  EXPECT_NEAR(x->canvasPosition().x, row->canvasPosition().x + 250 - 150 - 10, 1e-3f);
}

// Headless, the frame's layout goes down only the branches that lead to a safe area or a layout
// group. A group deep under plain nodes, one nested in another group's cell, one on a later canvas
// and one added after the first frame must all stand as placing them afresh puts them.
TEST_F(Layout, HeadlessLayoutReachesEveryGroupWhereverItSits) {
  Canvas* first = ui::CreateCanvas();
  RectTransform* plain = ui::CreateNode(first->gameObject(), "Plain", {900, 900});
  for (const char* name : {"P", "Q", "R"}) ui::CreateNode(plain->gameObject(), name, {50, 50});
  Canvas* second = ui::CreateCanvas();
  RectTransform* deep = ui::CreateNode(ui::CreateNode(second->gameObject(), "A", {800, 800})->gameObject(), "B", {700, 700});
  const auto column = [](RectTransform* parent) {
    RectTransform* holder = ui::CreateNode(parent->gameObject(), "Column", {300, 400});
    auto* group = holder->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 5;
    for (const char* name : {"X", "Y", "Z"}) ui::CreateNode(holder->gameObject(), name, {100, 40});
    return group;
  };
  std::vector<LayoutGroup*> groups{column(deep)};
  groups.push_back(column(RectTransform::Of(groups[0]->gameObject()->children()[1].get())));
  Frame();
  groups.push_back(column(RectTransform::Of(plain->gameObject()->children()[2].get())));
  Frame();
  for (size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(g);
    const auto& cells = groups[g]->gameObject()->children();
    std::vector<glm::vec2> framed;
    for (const auto& cell : cells) framed.push_back(RectTransform::Of(cell.get())->canvasPosition());
    EXPECT_NE(framed.front(), framed.back()) << "the cells were placed apart";
    groups[g]->RebuildImmediate();
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(framed[i], RectTransform::Of(cells[i].get())->canvasPosition());
  }
}

// The frame's layout leaves a group alone when nothing it reads changed; after each of these
// changes the children must stand where placing them afresh puts them, drawn or headless.
struct GroupChange {
  const char* what;
  void (*change)(RectTransform& holder, LayoutGroup& group, std::vector<RectTransform*>& items);
};

TEST(LayoutGroupChanges, GroupFollowsEveryChangeItReadsDrawnOrHeadless) {
  const GroupChange changes[] = {
      {"a child resized", [](RectTransform&, LayoutGroup&, auto& items) { items[0]->sizeDelta = {260, 140}; }},
      {"a child hidden", [](RectTransform&, LayoutGroup&, auto& items) { items[1]->gameObject()->SetActive(false); }},
      {"a child added",
       [](RectTransform&, LayoutGroup& group, auto&) { ui::CreateNode(group.gameObject(), "D", {90, 30}); }},
      {"a child's pivot", [](RectTransform&, LayoutGroup&, auto& items) { items[2]->pivot = {0, 0}; }},
      {"a child moved by hand", [](RectTransform&, LayoutGroup&, auto& items) { items[1]->anchoredPosition += 40.0f; }},
      {"padding", [](RectTransform&, LayoutGroup& group, auto&) { group.padding.top = 70; }},
      {"spacing", [](RectTransform&, LayoutGroup& group, auto&) { group.spacing = 3; }},
      {"alignment", [](RectTransform&, LayoutGroup& group, auto&) { group.childAlignment = ChildAlignment::LowerRight; }},
      {"the box, through its parent", [](RectTransform& holder, LayoutGroup&, auto&) { holder.sizeDelta = {900, 300}; }},
  };
  for (const bool drawn : {false, true}) {
    for (const GroupChange& c : changes) {
      SCOPED_TRACE(std::string(c.what) + (drawn ? ", drawn" : ", headless"));
      Engine fresh{std::make_unique<ManualClock>()};
      fresh.scenes.CreateScene("Test");
      UISystem& freshUi = UISystem::Get();
      DrawList seen;
      if (drawn) freshUi.SetOverlaySink([&seen](const DrawList& l) { seen = l; });
      Canvas* canvas = ui::CreateCanvas();
      RectTransform* holder = ui::CreateNode(canvas->gameObject(), "Holder", {600, 500});
      RectTransform* column = ui::CreateNode(holder->gameObject(), "Column");
      column->Stretch({10, 10, 10, 10});
      auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
      group->spacing = 12;
      group->childAlignment = ChildAlignment::MiddleCenter;
      group->childControlCrossSize = true;
      std::vector<RectTransform*> items;
      for (const char* name : {"A", "B", "C"}) items.push_back(ui::CreateNode(column->gameObject(), name, {120, 60}));
      const auto step = [&fresh] {
        fresh.manualClock()->Advance(1.0 / 60.0);
        fresh.Step();
      };
      step();
      c.change(*holder, *group, items);
      step();
      std::vector<glm::vec2> framed;
      for (const auto& child : column->gameObject()->children()) framed.push_back(RectTransform::Of(child.get())->canvasPosition());
      group->RebuildImmediate();
      for (size_t i = 0; i < framed.size(); ++i) {
        const glm::vec2 placed = RectTransform::Of(column->gameObject()->children()[i].get())->canvasPosition();
        EXPECT_EQ(framed[i], placed) << "child " << i;
      }
    }
  }
}

}  // namespace
}  // namespace td::test
