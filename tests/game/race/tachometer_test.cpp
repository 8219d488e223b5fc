#include <gtest/gtest.h>

#include <cmath>

#include "game/race/car_controller.h"
#include "game/race/hud/shift_light.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

using TachometerHud = HudFixture;

void CountPlays(FeedbackPlayer* f, int& counter) {
  f->Played.Subscribe(f->SharedFromThis<FeedbackPlayer>(), [&counter] { ++counter; });
}

TEST_F(TachometerHud, GearsBeforeTheFirstShowingChangeOnlyTheNumber) {
  BuildHud();
  game->StepFrames(2);
  Tachometer* tach = hud.tachometer.get();
  int plays = 0;
  CountPlays(tach->changeGearFeedbacks.get(), plays);
  GameObject* zone = tach->greenZone.get();
  zone->SetActive(false);

  // Set-up's gear 0, then the launch's gear 1, while the loading screen still covers the HUD.
  tach->UpdateGear(0);
  tach->UpdateGear(1);
  EXPECT_EQ(tach->gear->text, "1");
  EXPECT_EQ(plays, 0);
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_FALSE(tach->isInitialized);

  Messages::SendGameEvent("ShowHUD");
  game->StepFrames(1);
  EXPECT_TRUE(tach->isInitialized);
  tach->UpdateGear(2);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(zone->activeSelf());
}

TEST_F(TachometerHud, TheGreenZoneShowsInGearsOneToFiveAndGoesInTheTopGear) {
  BuildAndShowHud();
  Tachometer* tach = hud.tachometer.get();
  for (int gear : {1, 2, 3, 4, 5, 6, 5}) {
    tach->UpdateGear(gear);
    EXPECT_EQ(tach->greenZone->activeSelf(), gear < 6) << "gear " << gear;
  }
}

TEST_F(TachometerHud, TheNeedleFollowsTheRpmWithinTheDialAndReportsEveryValue) {
  BuildAndShowHud();
  Tachometer* tach = hud.tachometer.get();
  int heard = 0;
  Subscription s = tach->RPMvariable->OnValueChanged.Subscribe([&](const int& rpm) { heard = rpm; });
  const float lo = tach->arrowMinRotation, hi = tach->arrowMaxRotation;
  const struct {
    int rpm;
    float rotation;
  } cases[] = {{0, lo}, {4000, (lo + hi) / 2}, {8000, hi}, {12000, hi}, {-50, lo}};
  for (const auto& c : cases) {
    tach->UpdateRPM(c.rpm);
    EXPECT_FLOAT_EQ(tach->arrowRotationHandle->localRotation, c.rotation) << c.rpm;
    EXPECT_EQ(heard, c.rpm);
  }
  tach->UpdateSpeed(187);
  EXPECT_EQ(tach->speed->text, "187");
}

// The car model's own needle and RPM drive the dial: in every gear that can shift, the needle is
// over the green band exactly while a release would be a perfect shift.
struct HudFlow : CarRaceFlow {
  Tachometer* tach = nullptr;
  void UpdateRPM(int rpm) override { tach->UpdateRPM(rpm); }
};

bool Inside(float angle, float from, float to) {
  float t = angle - from;
  while (t < 0) t += 360;
  while (t >= 360) t -= 360;
  return t <= to - from;
}

TEST_F(TachometerHud, TheGreenZoneLiesUnderTheNeedleExactlyForAPerfectShift) {
  BuildAndShowHud();
  Tachometer* tach = hud.tachometer.get();
  Shape* band = tach->greenZone->GetComponent<Shape>();
  HudFlow flow;
  flow.tach = tach;
  flow.gameStarted = true;
  CarController* car = GameObject::Create("Car")->AddComponent<CarController>();
  car->gameManager = &flow;
  car->maxTransferSpeed = 100;

  for (int gear = 1; gear <= 5; ++gear) {
    car->currentTransmission = gear;
    tach->UpdateGear(gear);
    int perfect = 0;
    for (float speed = 0; speed <= 100; speed += 0.25f) {
      car->CalculateTachometerArrowAngle(speed);
      const float needle = car->currentTacho;
      // The RPM is whole numbers: right at the window's edges the two may disagree by a hair.
      if (std::abs(needle + 15) < 0.2f || std::abs(needle + 41) < 0.2f) continue;
      const bool isPerfect = needle >= -41 && needle <= -15;
      const float direction = tach->arrowRotationHandle->localRotation + 90;
      EXPECT_EQ(Inside(direction, band->startAngle, band->endAngle), isPerfect)
          << "gear " << gear << " speed " << speed << " needle " << needle;
      perfect += isPerfect;
    }
    EXPECT_GT(perfect, 20) << "gear " << gear;
  }
}

TEST_F(TachometerHud, TheDialLightsUpInTheGreenZoneAndWarnsPastIt) {
  BuildAndShowHud();
  Tachometer* tach = hud.tachometer.get();
  ShiftLight* light = tach->GetComponent<ShiftLight>();
  using Zone = ShiftLight::Zone;
  tach->UpdateGear(3);
  // Above first gear the car reports 8000 RPM at the gear's top speed, and a perfect shift is the
  // needle between -15 and -41 of its sweep from 135 over 205 degrees: 5854 to 6868 RPM.
  const struct {
    int rpm;
    Zone zone;
  } cases[] = {{0, Zone::Below},    {800, Zone::Below},   {5830, Zone::Below}, {5880, Zone::Inside},
               {6360, Zone::Inside}, {6840, Zone::Inside}, {6890, Zone::Past},  {8000, Zone::Past}};
  for (const auto& c : cases) {
    tach->UpdateRPM(c.rpm);
    EXPECT_EQ(light->Current(), c.zone) << c.rpm;
  }
  // No shift from the top gear, so no light either.
  tach->UpdateGear(6);
  tach->UpdateRPM(8000);
  EXPECT_EQ(light->Current(), Zone::Below);
}

}  // namespace
}  // namespace td::test
