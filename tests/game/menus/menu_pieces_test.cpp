// The small pieces of the menus on their own: the canvas adjustment for narrow screens and the
// label that names the mode on screen.
#include <gtest/gtest.h>

#include "game/menus/canvas_adjuster.h"
#include "game/menus/menu_title.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

using MenuPieces = UIFixture;

// 1024x768 is about 1.33 wide to 1 high and counts as narrow: match 0 follows the width and the
// listed transform grows to 1.25. The other two, about 1.78 and 2.22, match the height and keep
// their scale.
TEST_F(MenuPieces, NarrowScreensMatchTheWidthAndGrowTheListedTransforms) {
  const struct {
    glm::vec2 screen;
    float match, scale;
  } cases[] = {{{1024, 768}, 0, 1.25f}, {{1920, 1080}, 1, 1}, {{2400, 1080}, 1, 1}};
  // Each case sets the screen first and then builds a new canvas, because the adjuster makes its
  // choice only once.
  for (const auto& c : cases) {
    ui.SetScreen(c.screen);
    Canvas* canvas = nullptr;
    RectTransform* grown = nullptr;
    {
      BuildScope scope;  // the adjuster decides when created, once the scope has wired it
      canvas = ui::CreateCanvas();
      grown = ui::CreateNode(canvas->gameObject(), "Cards");
      canvas->gameObject()->AddComponent<CanvasAdjuster>()->transformsToScaleUp = {Ref<RectTransform>(grown)};
    }
    EXPECT_EQ(canvas->matchWidthOrHeight, c.match) << c.screen.x;
    EXPECT_EQ(grown->localScale, glm::vec2(c.scale)) << c.screen.x;
  }
}

// The order of the cases matters. Settings has no mode name of its own, so its row expects the
// text left by the row before it.
TEST_F(MenuPieces, TheModeLabelNamesTheModeViewsAndKeepsItsTextForOthers) {
  Label* label = nullptr;
  {
    BuildScope scope;
    Canvas* canvas = ui::CreateCanvas();
    GameObject* holder = ui::CreateNode(canvas->gameObject(), "Mode")->gameObject();
    holder->AddComponent<UIViewListener>();
    label = ui::CreateLabel(holder, "Label", "", 30, {300, 40});
    holder->AddComponent<RaceModeLabel>()->raceModeLabel = Ref<Label>(label);
    // The views start hidden, so it is the Show call in the loop that brings each one up and
    // changes the label.
    for (const char* name : {"Career", "Tournament", "QuickRace", "OpponentDriverSelection", "Settings"}) {
      auto* view = ui::CreateNode(canvas->gameObject(), name)->gameObject()->AddComponent<UIView>();
      view->viewName = name;
      view->startHidden = true;
    }
  }
  Frame();
  const std::pair<const char*, const char*> cases[] = {{"Career", "CAREER"},
                                                       {"Tournament", "TOURNAMENT"},
                                                       {"QuickRace", "QUICK RACE"},
                                                       {"OpponentDriverSelection", "BET RACE"},
                                                       {"Settings", "BET RACE"}};
  for (const auto& [view, text] : cases) {
    // The label is read right after the call with no frame between, so the text has to change
    // while the view is being shown.
    UIView::FindViewByName(view)->Show(true);
    EXPECT_EQ(label->text, text) << view;
  }
}

}  // namespace
}  // namespace td::test
