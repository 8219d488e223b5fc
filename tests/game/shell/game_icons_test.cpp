#include <gtest/gtest.h>

#include "game/shell/game_icons.h"

namespace td::test {
namespace {

TEST(Icons, RasteriseOpaqueInsideAndClearOutside) {
  auto gear = GameIcon(IconKind::Gear)->Rasterize(64);
  ASSERT_EQ(gear->width, 64);
  EXPECT_EQ(gear->At(0, 0).a, 0);            // corner
  EXPECT_EQ(gear->At(32, 32).a, 0);          // the hole in the middle
  EXPECT_EQ(gear->At(32, 32 - 14).a, 255);   // the wheel
  EXPECT_EQ(GameIcon(IconKind::Gear)->Rasterize(64), gear);  // cached
  auto lock = GameIcon(IconKind::Lock)->Rasterize(64);
  EXPECT_LT(lock->At(32, 41).r, 120);        // the dark keyhole on the bright body
  EXPECT_EQ(lock->At(32, 41).a, 255);
}

}  // namespace
}  // namespace td::test
