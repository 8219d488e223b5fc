// The energy widget on the real game's energy manager.
#include <gtest/gtest.h>

#include "engine/ui/ui_factory.h"
#include "game/garage/energy_counter.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Each energy change is checked straight after the call that makes it, with no frame stepped
// between, so the widget has to rewrite its labels inside that call. Only the ticking countdown
// gets a frame of its own.
TEST(EnergyCounter, ShowsEnergyOfCapAndTheCountdownOnlyWhileRefilling) {
  GameHarness game;
  EnergyManager& energy = *Managers::GetManager<EnergyManager>();
  energy.energyGainIntervalInMinutes = 10;
  energy.IncreaseMaxEnergyCap(10);
  energy.RefillEnergyToMax();
  // Counted before the widget exists, so the last check shows that the widget took its own
  // listener away with it.
  const int listenersBefore = energy.EnergyChanged.ListenerCount();

  EnergyCounter* counter = nullptr;
  Label* value = nullptr;
  Label* countdown = nullptr;
  {
    // The references are set inside the scope, so the widget has them all when it starts at the
    // closing brace.
    BuildScope scope;
    Canvas* canvas = ui::CreateCanvas();
    GameObject* widget = ui::CreateNode(canvas->gameObject(), "Energy", {300, 120})->gameObject();
    value = ui::CreateLabel(widget, "Value", "", 40, {300, 60});
    countdown = ui::CreateLabel(widget, "Countdown", "", 30, {300, 60});
    counter = widget->AddComponent<EnergyCounter>();
    counter->energyManager = &energy;
    counter->energyValueLabel = value;
    counter->timeToNextEnergyLabel = countdown;
  }
  // Frames of no time keep the real clock at its start, so the countdown below is exact.
  game.engine().Step();
  EXPECT_EQ(value->text, "10/10");
  EXPECT_FALSE(countdown->gameObject()->activeSelf());

  ASSERT_TRUE(energy.TrySpendEnergy(1));
  EXPECT_EQ(value->text, "9/10");
  EXPECT_TRUE(countdown->gameObject()->activeSelf());
  EXPECT_EQ(countdown->text, "10:00");

  // One second off a full interval: 600 s becomes 599 s, shown as 09:59.
  game.clock().Advance(1.0);
  game.engine().Step();
  EXPECT_EQ(countdown->text, "09:59");

  energy.RefillEnergyToMax();
  EXPECT_EQ(value->text, "10/10");
  EXPECT_FALSE(countdown->gameObject()->activeSelf());

  Destroy(counter->gameObject());
  game.StepFrames(1);
  EXPECT_EQ(energy.EnergyChanged.ListenerCount(), listenersBefore);
}

}  // namespace
}  // namespace td::test
