#include "game/shell/page_swiper.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_tap.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

// Three pages of a full-screen strip, with their dots and names, on a screen without a notch.
struct Swiper : UIFixture {
  PageSwiper* swiper = nullptr;
  RectTransform* strip = nullptr;
  Label* name = nullptr;

  Swiper() {
    BuildScope scope;
    Canvas* canvas = ui::CreateCanvas();
    strip = ui::CreateNode(canvas->gameObject(), "Strip");
    strip->anchorMin = strip->anchorMax = {0, 0.5f};
    strip->pivot = {0, 0.5f};
    swiper = strip->gameObject()->AddComponent<PageSwiper>();
    swiper->rectTransform = Ref<RectTransform>(strip);
    swiper->totalPages = 3;
    swiper->mapNames = {"DOWNTOWN", "HARBOUR", "DESERT"};
    name = ui::CreateLabel(canvas->gameObject(), "MapName", "", 40, {400, 60});
    swiper->mapNameLabel = Ref<Label>(name);
    for (int i = 0; i < 3; ++i) {
      Shape* page = ui::CreateShape(strip->gameObject(), "Page", Shape::Kind::Rect, {100, 100}, {0, 0, 0, 0.01f});
      swiper->panels.emplace_back(page->GetComponent<RectTransform>());
      swiper->bottomDots.emplace_back(
          ui::CreateShape(canvas->gameObject(), "Dot", Shape::Kind::Circle, {20, 20}, {1, 1, 1, 1}, {i * 40.0f, -500}));
    }
  }
  void Drag(float dx) {
    // The finger lands on the page in view; the drag reaches the strip above it.
    ASSERT_TRUE(ui::DragNode(swiper->panels[static_cast<size_t>(swiper->currentPage - 1)]->gameObject(), {dx, 0}));
    Seconds(0.7);
  }
  float X() const { return strip->anchoredPosition.x; }
};

TEST_F(Swiper, ShortDragsSnapBackLongOnesTurnOnePageAndNeverPastTheEnds) {
  swiper->SetupSwiper();
  Frame();
  EXPECT_EQ(swiper->panelWidth, 1920);
  EXPECT_EQ(swiper->panels[2]->anchoredPosition.x, 3840);

  Drag(-0.15f * 1920);  // 15 % of a page
  EXPECT_EQ(swiper->currentPage, 1);
  EXPECT_FLOAT_EQ(X(), 0);

  Drag(-0.3f * 1920);
  EXPECT_EQ(swiper->currentPage, 2);
  EXPECT_FLOAT_EQ(X(), -1920);
  EXPECT_EQ(name->text, "HARBOUR");
  EXPECT_EQ(swiper->bottomDots[1]->color, swiper->currentDotColor);
  EXPECT_EQ(swiper->bottomDots[0]->color, glm::vec4(1.0f));

  Drag(-1000);
  Drag(-1000);
  EXPECT_EQ(swiper->currentPage, 3) << "the last page stays the last";
  EXPECT_FLOAT_EQ(X(), -3840);

  // Back from page 3 lands where ScrollToPage(1) puts the strip.
  Drag(1000);
  EXPECT_EQ(swiper->currentPage, 2);
  const float swiped = X();
  swiper->ScrollToPage(1);
  Seconds(0.7);
  EXPECT_FLOAT_EQ(X(), swiped);

  Drag(1000);
  Drag(1000);
  EXPECT_EQ(swiper->currentPage, 1) << "the first page stays the first";
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Swiper, TheSnapEasesInAndOutOverItsSeconds) {
  swiper->SetupSwiper();
  Frame();
  swiper->ScrollToPage(2);
  Seconds(0.25);  // about half of the 0.5 s move (the first step comes with the call): the middle
  EXPECT_NEAR(X(), -1920, 250);
  EXPECT_EQ(name->text, "") << "named when the move ends";
  Seconds(0.35);
  EXPECT_FLOAT_EQ(X(), -3840);
  EXPECT_EQ(name->text, "DESERT");
}

TEST_F(Swiper, SetupKeepsThePageAndANotchShiftsTheStrip) {
  ui.SetScreen({2400, 1080});
  ui.SetSafeArea({120, 0, 2160, 1080});
  swiper->SetupSwiper();
  EXPECT_EQ(swiper->panelWidth, 2400);
  EXPECT_FLOAT_EQ(swiper->posDiff, (2160 - 2400) * 0.5f);
  EXPECT_FLOAT_EQ(X(), swiper->posDiff);
  swiper->currentPage = 2;
  swiper->SetupSwiper();
  EXPECT_EQ(swiper->currentPage, 2);
}

}  // namespace
}  // namespace td::test
