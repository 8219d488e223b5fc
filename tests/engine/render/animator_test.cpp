/*
 * Checks the two ways an Animator moves its object. Float parameters act as soon as they are set,
 * through callbacks and blended poses, while triggers start clips that run over the following
 * frames and then put the object back. A trigger without a clip is just a flag that game code
 * reads and resets.
 */
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "tests/engine/render/engine_fixture.h"

namespace td::test {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() : animator(GameObject::Create("Tab")->AddComponent<Animator>()) {}
  Animator* animator;
};

TEST_F(AnimatorTest, FloatParameterDrivesItsBindingsAndPoses) {
  std::vector<float> seen;
  animator->BindFloat("Time", [&](float v) { seen.push_back(v); });
  animator->BindPoses("Time", {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {{0, 10, 0}, {0, 0, 0}, {2, 2, 2}});
  animator->SetFloat("Time", 0.5f);
  animator->SetFloat("Time", 1.0f);
  // No frame has run, so the callback must be called from within SetFloat, once for each value and
  // in order.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(animator->GetFloat("Time"), 1);
  EXPECT_EQ(animator->transform().localPosition, glm::vec3(0, 10, 0));
  EXPECT_EQ(animator->transform().localScale, glm::vec3(2));
  EXPECT_FLOAT_EQ(animator->GetFloat("Unknown"), 0);
}

// A trigger plays its clip from the rest pose and puts the object back; triggering again mid-way
// restarts from the true rest pose rather than from the displaced one.
TEST_F(AnimatorTest, TriggerClipPlaysOnceAndRestoresTheRestPose) {
  // Resting away from the origin shows that a clip returns to the object's own place and not to
  // zero.
  animator->transform().localPosition = {3, 0, 0};
  animator->AddTriggerClip("Tap", Animator::Pulse(0.5f, 0.4f));
  animator->AddTriggerClip("HorizontalMove", Animator::Sway({1, 0, 0}, 0.8f));
  animator->SetTrigger("Tap");
  Frame(0.2);  // the middle of the pulse
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_NEAR(animator->transform().localScale.x, 0.5f, 0.05f);
  // 0.5 s have now passed, beyond the pulse's 0.4 s.
  Frame(0.3);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(animator->transform().localScale, glm::vec3(1));

  animator->SetTrigger("HorizontalMove");
  Frame(0.1);
  EXPECT_NE(animator->transform().localPosition.x, 3.0f);
  // The object is displaced at this point. Were its current position taken as the rest pose, it
  // would not end at 3. The ten frames after it outlast the 0.8 s clip.
  animator->SetTrigger("HorizontalMove");
  for (int i = 0; i < 10; ++i) Frame(0.1);
  EXPECT_EQ(animator->transform().localPosition, glm::vec3(3, 0, 0));
}

TEST_F(AnimatorTest, TriggerWithoutAClipStaysSetUntilReset) {
  animator->SetTrigger("Open");
  Frame(1);
  EXPECT_TRUE(animator->IsTriggerSet("Open"));
  animator->ResetTrigger("Open");
  EXPECT_FALSE(animator->IsTriggerSet("Open"));
}

}  // namespace
}  // namespace td::test
