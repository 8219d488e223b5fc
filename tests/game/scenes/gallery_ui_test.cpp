#include "game/scenes/gallery_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

using Gallery = UIFixture;

TEST_F(Gallery, ShowsEveryWidgetWithAPopupUpAndTheCardMidTransition) {
  ui.SetScreen({1280, 720});
  Scene* scene = engine.scenes.GetActiveScene();
  {
    BuildScope scope;
    BuildGalleryUi(*scene);
  }
  for (int i = 0; i < 30; ++i) Frame();

  for (const char* path : {"GalleryCanvas/Safe/TopBar/Cash", "GalleryCanvas/Safe/Controls/BetSlider",
                           "GalleryCanvas/Safe/Controls/XpBar", "GalleryCanvas/Safe/Controls/ModeTabs/CAREER",
                           "GalleryCanvas/Safe/Opponents/List", "GalleryCanvas/Safe/Opponents/Tachometer/GreenZone"})
    EXPECT_NE(ui::FindNode(path), nullptr) << path;
  ASSERT_TRUE(UIPopup::AnyPopupVisible());
  UIView* card = UIView::FindViewByName("QuickRace");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsShowing());  // half a second into its one-second slide

  DrawList list;
  ui.BuildDrawList(list);
  EXPECT_GT(list.commands.size(), 150u);
  int images = 0;
  for (const DrawCommand& c : list.commands) images += c.type == DrawCommand::Type::Image && c.bitmap;
  EXPECT_GT(images, 60);  // text and icons

  // The popup covers the screen: the race button under it cannot be tapped; its OK button closes it.
  EXPECT_FALSE(ui::Tap("GalleryCanvas/Safe/Controls/RaceButton"));
  EXPECT_TRUE(ui::Tap("PopupCanvas/GalleryUnlock/Container/Panel/Right"));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  EXPECT_TRUE(ui::Tap("GalleryCanvas/Safe/Controls/RaceButton"));
  // The tabs form one toggle group.
  EXPECT_TRUE(ui::Tap("GalleryCanvas/Safe/Controls/ModeTabs/BET"));
}

}  // namespace
}  // namespace td::test
