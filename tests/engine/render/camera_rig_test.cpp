/*
 * Steps a small camera rig on a manual clock and checks the pose that reaches the main camera. The
 * fixture puts a Camera and its CameraBrain on one object, and tests add virtual cameras that
 * follow a shared target. A change to a virtual camera or the target shows on the main camera once
 * Frame has stepped the engine, so those tests follow each setup with a frame before reading the
 * result. The lens test needs no frame, as it asks the Camera directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/follow_camera.h"
#include "engine/render/orbit_camera.h"
#include "tests/engine/render/engine_fixture.h"

namespace td::test {
namespace {

void ExpectNearVec(glm::vec3 got, glm::vec3 want, const char* what) {
  EXPECT_LT(glm::distance(got, want), 1e-3f) << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

class CameraRigTest : public EngineTest {
 protected:
  // A blend time of 0 makes a switch of camera complete within one frame, so tests can compare
  // exact positions. The blending test sets its own time.
  CameraRigTest() {
    GameObject* g = GameObject::Create("Main Camera");
    camera = g->AddComponent<Camera>();
    brain = g->AddComponent<CameraBrain>();
    brain->blendTime = 0;
    target = GameObject::Create("Car");
  }
  // With no damping and no look-at offset, one frame puts the camera exactly at the target plus
  // followOffset, which each test sets.
  FollowCamera* Follow(const char* name, int priority) {
    FollowCamera* f = GameObject::Create(name)->AddComponent<FollowCamera>();
    f->Follow(target);
    f->LookAt(target);
    f->lookAtOffset = {0, 0, 0};
    f->transposer.damping = {0, 0, 0};
    f->priority = priority;
    return f;
  }
  Camera* camera;
  CameraBrain* brain;
  GameObject* target;
};

TEST_F(CameraRigTest, ANarrowWindowKeepsTheWidthOfTheViewAndAWideOneItsHeight) {
  camera->fieldOfView = 36;
  camera->minAspect = 16.0f / 9.0f;
  // Half the view's width at one metre, as a 16:9 window sees it.
  const float halfWidth = std::tan(glm::radians(18.0f)) * 16.0f / 9.0f;
  // Half the view's height times the aspect gives half its width, which must stay at about 0.578.
  // At aspect 1 that takes a lens of about 60 degrees instead of 36.
  for (float aspect : {4.0f / 3.0f, 9.0f / 16.0f, 1.0f}) {
    const float tall = camera->VerticalFieldOfView(aspect);
    EXPECT_GT(tall, 36) << aspect;
    EXPECT_NEAR(std::tan(glm::radians(tall) * 0.5f) * aspect, halfWidth, 1e-4f) << aspect;
  }
  for (float aspect : {16.0f / 9.0f, 21.0f / 9.0f}) EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(aspect), 36) << aspect;
  camera->minAspect = 0;
  EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(9.0f / 16.0f), 36) << "without a narrowest shape the lens stays";
}

TEST_F(CameraRigTest, FollowOffsetTurnsWithTheTargetUnlessInWorldSpace) {
  FollowCamera* f = Follow("Follow", 10);
  f->transposer.followOffset = {0, 2, -7};
  f->fieldOfView = 33;
  target->transform.localPosition = {10, 0, 0};
  target->transform.SetLocalEulerAngles({0, 90, 0});  // facing +x
  Frame(0.02);
  // The 90 degree yaw turns the offset (0, 2, -7) into (-7, 2, 0); added to the car at x 10 that
  // gives (3, 2, 0).
  ExpectNearVec(camera->transform().position(), {3, 2, 0}, "behind a car facing +x");
  ExpectNearVec(camera->transform().forward(), glm::normalize(glm::vec3(7, -2, 0)), "looking at it");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 33);

  f->transposer.bindingMode = FollowCamera::Transposer::BindingMode::WorldSpace;
  Frame(0.02);
  ExpectNearVec(camera->transform().position(), {10, 2, -7}, "world offset");
}

TEST_F(CameraRigTest, DampedFollowEasesTowardsTheOffset) {
  FollowCamera* f = Follow("Follow", 10);
  f->transposer.followOffset = {0, 0, -5};
  f->transposer.damping = {0.2f, 0.2f, 0.2f};
  Frame(0.02);  // the first frame places the camera
  // The goal jumps from z -5 to z 5, so after one damped frame the camera must be strictly between
  // the two.
  target->transform.localPosition = {0, 0, 10};
  Frame(0.1);
  const float z = camera->transform().position().z;
  EXPECT_GT(z, -5.0f);
  EXPECT_LT(z, 5.0f);
  // Two more seconds, ten times the damping value, are enough to settle within a centimetre.
  for (int i = 0; i < 100; ++i) Frame(0.02);
  EXPECT_NEAR(camera->transform().position().z, 5.0f, 1e-2f);
}

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheLastEnabledWinsATie) {
  FollowCamera* low = Follow("Low", 10);
  low->transposer.followOffset = {0, 0, -3};
  FollowCamera* high = Follow("High", 20);
  high->transposer.followOffset = {0, 0, -9};
  Frame(0.02);
  EXPECT_EQ(brain->activeVirtualCamera(), high);
  EXPECT_NEAR(camera->transform().position().z, -9, 1e-3f);

  FollowCamera* finish = Follow("Finish", 20);
  finish->transposer.followOffset = {0, 0, -15};
  Frame(0.02);
  EXPECT_EQ(brain->activeVirtualCamera(), finish) << "switching a camera on makes it live";

  // With both cameras of priority 20 off, the brain has to fall back to the lower one.
  finish->gameObject()->SetActive(false);
  high->gameObject()->SetActive(false);
  Frame(0.02);
  EXPECT_EQ(brain->activeVirtualCamera(), low);
  EXPECT_NEAR(camera->transform().position().z, -3, 1e-3f);
}

TEST_F(CameraRigTest, SwitchingBlendsOverTheBlendTime) {
  brain->blendTime = 1;
  FollowCamera* a = Follow("A", 10);
  a->transposer.followOffset = {0, 0, -4};
  // This frame makes A live first, so that B's arrival is a switch with a pose to blend from.
  Frame(0.02);
  FollowCamera* b = Follow("B", 20);
  b->transposer.followOffset = {0, 0, -12};
  // Half of the one-second blend. The bounds are loose, between -4 and -12, so the test does not
  // fix the shape of the curve.
  Frame(0.25);
  Frame(0.25);
  EXPECT_TRUE(brain->isBlending());
  const float z = camera->transform().position().z;
  EXPECT_LT(z, -5);
  EXPECT_GT(z, -11);
  for (int i = 0; i < 3; ++i) Frame(0.25);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(camera->transform().position().z, -12, 1e-3f);
}

TEST_F(CameraRigTest, OrbitTurnsWhileTheGameFeedsItsHorizontalInput) {
  OrbitCamera* orbit = GameObject::Create("Orbit")->AddComponent<OrbitCamera>();
  orbit->SetTarget(target);
  orbit->radius = 5;
  orbit->height = 0;
  orbit->lookAtHeight = 0;
  orbit->horizontalAxis.maxSpeed = 100;
  Frame(0.02);
  ExpectNearVec(camera->transform().position(), {0, 0, -5}, "heading 0: behind the target");
  orbit->horizontalAxis.inputValue = 0.9f;  // a drag
  // One second in all: 0.9 of a top speed of 100 degrees a second turns the heading by 90.
  for (int i = 0; i < 50; ++i) Frame(0.02);
  EXPECT_FLOAT_EQ(orbit->horizontalAxis.inputValue, 0.9f) << "the game reads its input back";
  EXPECT_NEAR(orbit->horizontalAxis.value, 90, 1e-2f);
  ExpectNearVec(camera->transform().position(), {-5, 0, 0}, "a quarter turn");
  orbit->horizontalAxis.inputValue = 0;  // drag ended
  Frame(0.02);
  EXPECT_NEAR(orbit->horizontalAxis.value, 90, 1e-2f);
}

}  // namespace
}  // namespace td::test
