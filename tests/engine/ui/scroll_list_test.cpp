#include "engine/ui/scroll_list.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_tap.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

struct Offers : Component, ScrollListDataSource {
  int count = 50;
  std::vector<int> bound;
  int GetItemCount() override { return count; }
  void SetCell(GameObject* cell, int index) override {
    bound.push_back(index);
    cell->GetComponentInChildren<Label>()->SetText("Offer " + std::to_string(index));
  }
};

using ScrollList = UIFixture;

TEST_F(ScrollList, BindsOnlyTheCellsInViewAndRebindsThemWhileDragging) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  RectTransform* node = ui::CreateNode(canvas->gameObject(), "Offers", {600, 500});
  auto* list = node->gameObject()->AddComponent<RecyclingScrollList>();
  list->cellSize = {560, 100};
  list->spacing = 20;
  list->padding = 0;
  list->cellBuilder = [](GameObject* parent) {
    Button* b = ui::CreateButton(parent, "Cell", "", {560, 100});
    ui::CreateLabel(b->gameObject(), "Name", "", 30, {500, 60});
    return b->gameObject();
  };
  auto* offers = node->gameObject()->AddComponent<Offers>();
  list->SetDataSource(offers);

  // 500 units show items 0..4 (stride 120); one more cell waits for the item scrolling in.
  EXPECT_EQ(offers->bound, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list->maxOffset(), 50 * 120 - 20 - 500);
  ASSERT_NE(list->CellForIndex(2), nullptr);
  EXPECT_EQ(list->CellForIndex(2)->GetComponentInChildren<Label>()->text, "Offer 2");

  // Drag up by 250: items 2..6 in view (and 7 waiting); only the cells that left are rebound.
  offers->bound.clear();
  ui::DragNode(node->gameObject(), {0, 250}, 5);
  EXPECT_NEAR(list->scrollOffset(), 250, 1e-3f);
  EXPECT_EQ(offers->bound, (std::vector<int>{6, 7}));
  EXPECT_EQ(list->CellForIndex(6)->GetComponentInChildren<Label>()->text, "Offer 6");
  EXPECT_EQ(list->CellForIndex(0), nullptr);

  // Coasting after a fling keeps going, then stops.
  ui::DragNode(node->gameObject(), {0, 200}, 2);
  const float afterFling = list->scrollOffset();
  Seconds(1.0);
  EXPECT_GT(list->scrollOffset(), afterFling + 10);
  const float settled = list->scrollOffset();
  Seconds(2.0);
  EXPECT_NEAR(list->scrollOffset(), settled, 25);

  // Pulled past the start it springs back to 0.
  list->SetScrollOffset(0);
  ui::DragNode(node->gameObject(), {0, -300}, 3);
  EXPECT_LT(list->scrollOffset(), 0);
  Seconds(1.0);
  EXPECT_EQ(list->scrollOffset(), 0);

  // Fewer items than fit: no scrolling, no extra cells bound.
  offers->count = 2;
  list->ReloadData();
  EXPECT_EQ(list->maxOffset(), 0);
  EXPECT_NE(list->CellForIndex(1), nullptr);
  EXPECT_EQ(list->CellForIndex(2), nullptr);
}

}  // namespace
}  // namespace td::test
