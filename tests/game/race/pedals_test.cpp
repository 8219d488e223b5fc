/*
 * Brings up the race HUD, listens to both pedals' press events and taps each pedal by its path in
 * the HUD, expecting one tap to report true, then false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_tap.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

using Pedals = HudFixture;

TEST_F(Pedals, TappingEachPedalThroughThePointerSaysPressedThenReleased) {
  BuildAndShowHud();
  std::vector<bool> gas, nitro;
  Subscription g = GasPedal::IsPressed.Subscribe([&](bool p) { gas.push_back(p); });
  Subscription n = NitroPedal::IsPressed.Subscribe([&](bool p) { nitro.push_back(p); });

  EXPECT_TRUE(ui::Tap("RaceHUD/SafeArea/Widgets/GasPedal"));
  EXPECT_EQ(gas, (std::vector<bool>{true, false}));
  EXPECT_TRUE(nitro.empty());

  EXPECT_TRUE(ui::Tap("RaceHUD/SafeArea/Widgets/NitroPedal"));
  EXPECT_EQ(nitro, (std::vector<bool>{true, false}));
  // Still the two values from its own tap: the nitro tap must not reach the gas pedal.
  EXPECT_EQ(gas.size(), 2u);
}

}  // namespace
}  // namespace td::test
