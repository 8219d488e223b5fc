// The pose the driving model gives its car: the wheels spin and the body pitches in a drawn race,
// and drawing or not never changes how the car drives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/race/race_manager.h"
#include "tests/game/race/race_flow_stand_in.h"
#include "tests/support/display.h"

namespace td {
namespace {

CarInfo Car() {
  CarInfo info;
  info.MaxSpeed = 220;
  return info;
}

void FreshRace() {
  RaceManager::raceType = "QUICK RACE";
  RaceManager::currentRaceData = nullptr;
  RaceManager::raceStats = RaceStats{};
}

struct Sample {
  float z, speed, pitch;
  bool operator==(const Sample&) const = default;
};

// Degrees in -180..180.
float Wrapped(float degrees) {
  const float a = std::fmod(degrees, 360.0f);
  return a > 180 ? a - 360 : a < -180 ? a + 360 : a;
}

// The turn of a wheel about its axle, in degrees.
float SpinOf(const glm::quat& q) { return glm::degrees(2.0f * std::atan2(q.x, q.w)); }

// Two seconds of full gas from "GO!" in frames of one physics step, drawn or not: where the car
// was, how fast it went and how far it pitched, every frame. When drawn, every frame also checks
// that the wheels turned by what the speed of the steps since the last frame makes and that the
// body part shows the pitch.
std::vector<Sample> Drive(bool drawn) {
  FreshRace();
  test::TestTrack track(Car());
  if (drawn) track.engine->AddSystem(std::make_unique<Renderer>(true))->SetScreenSize({64, 64});
  CarController& car = *track.player;
  for (Ref<GameObject>& wheel : car.wheels) wheel = GameObject::Create("Wheel", car.gameObject());
  track.Steps(2);
  track.flow->Go();
  track.flow->pressGas = true;
  std::vector<Sample> samples;
  float spin = 0;  // the wheels' expected turn so far
  for (int frame = 0; frame < 100; ++frame) {
    spin += car.currentSpeed * 0.3f;  // what this step spins them by, from the speed it starts at
    track.Steps(1);
    samples.push_back({car.transform().position().z, car.currentSpeed, car.bodyRotation.x});
    if (!drawn) continue;
    for (const Ref<GameObject>& wheel : car.wheels)
      EXPECT_NEAR(Wrapped(SpinOf(wheel->transform.localRotation) - spin), 0, 0.05f) << "frame " << frame;
    EXPECT_NEAR(Wrapped(Transform::ToEuler(car.rotationPart->transform.localRotation).x - car.bodyRotation.x), 0,
                1e-3f)
        << "frame " << frame;
  }
  return samples;
}

TEST(CarPose, ADrawnRaceSpinsTheWheelsAndPitchesTheBodyAndDrivesAsAHeadlessOne) {
  const std::vector<Sample> headless = Drive(false);
  auto window = Window::Create({.width = 64, .height = 64, .hidden = true, .vsync = false});
  if (!window) TD_NO_DISPLAY();
  const std::vector<Sample> drawn = Drive(true);
  EXPECT_EQ(drawn, headless);
  ASSERT_FALSE(drawn.empty());
  EXPECT_GT(drawn.back().speed, 30);
  float steepest = 0;
  for (const Sample& s : drawn) steepest = std::min(steepest, Wrapped(s.pitch));
  EXPECT_LT(steepest, -1) << "the nose lifts under full gas";
}

// Nothing draws, yet a car thrown in a rollover hands rigid-body physics its body as pitched: the
// collider that switches on with the tumble sits on the body part.
TEST(CarPose, ACarThrownWhileNothingDrawsKeepsItsPitch) {
  FreshRace();
  test::TestTrack track(Car());
  CarController& car = *track.player;
  track.Steps(2);
  track.flow->Go();
  track.flow->pressGas = true;
  track.Steps(30);
  ASSERT_LT(Wrapped(car.bodyRotation.x), -0.5f);
  car.Rollover();
  EXPECT_NEAR(Wrapped(Transform::ToEuler(car.rotationPart->transform.localRotation).x - car.bodyRotation.x), 0, 1e-3f);
}

}  // namespace
}  // namespace td
