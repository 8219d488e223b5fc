#include <gtest/gtest.h>

#include "engine/render/interpolated_transform.h"
#include "tests/engine/render/engine_fixture.h"

namespace td::test {
namespace {

class StepMover : public Component {
 public:
  void FixedUpdate() override { transform().localPosition.z += 1; }
};

class InterpolationTest : public EngineTest {};

// Physics steps every 0.02 s; frames of 0.03 s land between them. The drawn pose must lie between
// the last two simulated ones by the frame's fraction, for the object and its children.
TEST_F(InterpolationTest, DrawsBetweenTheLastTwoPhysicsPoses) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<InterpolatedTransform>();
  car->AddComponent<StepMover>();
  GameObject* wheel = GameObject::Create("Wheel", car);
  wheel->transform.localPosition = {1, 0, 0};

  Frame(0.03);  // one step at 0.02: z 0 -> 1, the frame is half a step past it
  ASSERT_FLOAT_EQ(car->transform.position().z, 1);
  EXPECT_NEAR(RenderMatrixOf(*car)[3].z, 0.5f, 1e-4f);
  EXPECT_NEAR(RenderMatrixOf(*wheel)[3].z, 0.5f, 1e-4f);
  EXPECT_NEAR(RenderMatrixOf(*wheel)[3].x, 1.0f, 1e-4f);

  Frame(0.035);  // time 0.065: steps at 0.04 and 0.06 (z 3), a quarter step past the last
  ASSERT_FLOAT_EQ(car->transform.position().z, 3);
  EXPECT_NEAR(RenderMatrixOf(*car)[3].z, 2.25f, 1e-3f);
}

TEST_F(InterpolationTest, PosesSetOutsideThePhysicsStepAreDrawnAsTheyAre) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<InterpolatedTransform>();
  car->AddComponent<StepMover>();
  Frame(0.03);
  car->transform.localPosition = {0, 0, 100};  // a teleport in Update: no slide towards it
  EXPECT_FLOAT_EQ(RenderMatrixOf(*car)[3].z, 100);
  Frame(0.03);  // the next frame starts from the new place
  const float z = RenderMatrixOf(*car)[3].z;
  EXPECT_GE(z, 100.0f);
  EXPECT_LE(z, car->transform.position().z);

  // Without the component, nothing is interpolated.
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<StepMover>();
  Frame(0.03);
  EXPECT_FLOAT_EQ(RenderMatrixOf(*plain)[3].z, plain->transform.position().z);
}

}  // namespace
}  // namespace td::test
