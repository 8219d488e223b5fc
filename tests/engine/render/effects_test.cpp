/*
 * Checks particles, trails and the shared budget for blended puffs by their numbers, without
 * drawing. The particle tests call Simulate themselves, so they control each time step, while the
 * trail test moves an object and steps whole engine frames. The budget test calls free functions
 * and needs no engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/engine_fixture.h"

namespace td::test {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  // Zero randomness keeps lifetimes and sizes exact, so the expected counts follow from rate and
  // lifetime alone.
  ParticleSystem* Make(float rate, float lifetime) {
    ParticleSystem* p = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    p->rateOverTime = rate;
    p->startLifetime = lifetime;
    p->randomness = 0;
    return p;
  }
  static void Run(ParticleSystem* p, float seconds) {
    // The small slack keeps rounding in the summed time from adding an extra step. Steps are
    // whole, so 0.4 s runs 20 of them.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) p->Simulate(0.02f);
  }
};

TEST_F(ParticlesTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  ParticleSystem* p = Make(50, 0.5f);
  EXPECT_TRUE(p->isPlaying()) << "plays on awake";
  // 50 a second for 0.4 s gives 20, and none has reached its 0.5 s lifetime yet.
  Run(p, 0.4f);
  EXPECT_NEAR(p->particleCount(), 20, 1);
  Run(p, 2.0f);
  EXPECT_NEAR(p->particleCount(), 25, 1) << "steady state: rate times lifetime";
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutAndStopWithClearEndsThemAtOnce) {
  ParticleSystem* p = Make(100, 0.3f);
  Run(p, 1.0f);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  const int before = p->particleCount();
  // About 30 are alive at the stop; 0.1 s ends roughly a third of them, and the next 0.3 s
  // outlasts the youngest.
  Run(p, 0.1f);
  EXPECT_GT(p->particleCount(), 0);
  EXPECT_LT(p->particleCount(), before) << "no new ones while stopped";
  Run(p, 0.3f);
  EXPECT_EQ(p->particleCount(), 0);

  p->Play();
  Run(p, 0.2f);
  ASSERT_GT(p->particleCount(), 0);
  p->Stop(true);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticlesTest, OneShotEmitsForItsDurationAndTheCapHolds) {
  ParticleSystem* p = Make(100, 5);
  p->looping = false;
  p->duration = 0.5f;
  // Emission ends after 0.5 s at 100 a second, so 50. The 5 s lifetime outlasts the run, so none
  // are lost from the count.
  Run(p, 2.0f);
  EXPECT_NEAR(p->particleCount(), 50, 1);
  p->Clear();
  p->looping = true;
  p->maxParticles = 30;
  // Two seconds at this rate would emit 200; the cap keeps 30.
  Run(p, 2.0f);
  EXPECT_EQ(p->particleCount(), 30);
}

TEST_F(ParticlesTest, SizeAndColourFollowTheirCurvesOverLife) {
  ParticleSystem* p = Make(0, 1);
  p->startSize = 2;
  p->sizeOverLifetime.keys = {{0, 1.0f}, {1, 0.0f}};
  p->colorOverLifetime.keys = {{0, glm::vec4(1, 1, 1, 1)}, {0.5f, glm::vec4(1, 0, 0, 0.5f)}, {1, glm::vec4(0)}};
  p->Emit(1);
  // A quarter of the one-second life: size 2 times 0.75 is 1.5. The colour is half way to its key
  // at 0.5, so green is 0.5 and alpha 0.75.
  p->Simulate(0.25f);
  const auto& pt = p->Particles().at(0);
  EXPECT_NEAR(p->SizeOf(pt), 1.5f, 1e-4f);
  EXPECT_NEAR(p->ColorOf(pt).g, 0.5f, 1e-4f);
  EXPECT_NEAR(p->ColorOf(pt).a, 0.75f, 1e-4f);
}

// A moving emitter spreads its particles along its path instead of dropping them in clumps at
// each frame's position.
TEST_F(ParticlesTest, MovingEmitterLeavesAnEvenStream) {
  ParticleSystem* p = Make(200, 10);
  // Particles without speed stay where they were born, so their positions show where along the
  // path each was emitted.
  p->startSpeed = 0;
  p->Simulate(0.1f);  // first frame: the emitter's start
  p->Clear();
  p->transform().localPosition = {0, 0, 10};
  // One step covers 10 m and emits about 20 particles. Were they all placed at the emitter's new
  // position, the lowest z would be 10 and the check below would fail.
  p->Simulate(0.1f);
  ASSERT_GE(p->particleCount(), 19);
  float lo = 1e9f, hi = -1e9f;
  for (const auto& pt : p->Particles()) {
    lo = std::min(lo, pt.position.z);
    hi = std::max(hi, pt.position.z);
  }
  EXPECT_LT(lo, 1.0f);
  EXPECT_GT(hi, 9.0f);
}

class TrailTest : public EngineTest {};

TEST_F(TrailTest, RecordsThePathAgesItOutAndRestartsWhenEnabled) {
  GameObject* g = GameObject::Create("Emitter");
  TrailRenderer* trail = g->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  // Each 1 m move exceeds the 0.5 m spacing and adds a point. The ten frames last as long as the
  // trail's time, so the oldest point may already be gone.
  for (int i = 0; i < 10; ++i) {
    g->transform.localPosition.z += 1;
    Frame(0.05);
  }
  ASSERT_GE(trail->Points().size(), 9u);
  EXPECT_FLOAT_EQ(trail->Points().back().position.z, 10.0f);
  // Standing still: nothing new, and the old points expire.
  for (int i = 0; i < 12; ++i) Frame(0.05);
  EXPECT_TRUE(trail->Points().empty());

  // Small moves below the spacing move only the head.
  g->transform.localPosition.z += 1;
  Frame(0.02);
  const size_t n = trail->Points().size();
  g->transform.localPosition.z += 0.1f;
  Frame(0.02);
  EXPECT_EQ(trail->Points().size(), n);
  EXPECT_FLOAT_EQ(trail->Head().position.z, 11.1f) << "the head rides with the object";

  trail->SetEnabled(false);
  g->transform.localPosition = {50, 0, 0};
  trail->SetEnabled(true);
  Frame(0.02);
  ASSERT_EQ(trail->Points().size(), 1u) << "no streak from where it was switched off";
  EXPECT_EQ(trail->Points().back().position, glm::vec3(50, 0, 0));
}

// Blended puffs share a budget of screens: the biggest give way first, ties go together, and a puff
// fades over a quarter past the limit instead of vanishing.
TEST(BlendedShareTest, TheBiggestPuffsGiveWayFirst) {
  const float none = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<float> shares;
    float budget, limit;
  };
  // Shares are added from the smallest up, and the limit is the largest that fits. In the tie case
  // 0.2 + 0.3 + 0.3 would just fill 0.8, but the third 0.3 does not fit, so all three go and the
  // limit is 0.2. A budget of 0 means no limit.
  for (const Case& c : {Case{"all fit", {0.2f, 0.3f, 0.4f}, 1.0f, none},
                        Case{"no budget", {0.9f, 0.9f}, 0.0f, none},
                        Case{"the biggest goes", {0.5f, 0.1f, 0.2f, 0.3f}, 0.6f, 0.3f},
                        Case{"equal shares go together", {0.2f, 0.3f, 0.3f, 0.3f}, 0.8f, 0.2f},
                        Case{"even the smallest is too big", {1.0f, 1.0f}, 0.5f, 0.0f}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BlendedShareLimit(c.shares, c.budget), c.limit);
  }
  // For a limit of 0.4 the fade ends at 0.5, so 0.45 is part way and 0.51 is gone. A limit of 0
  // leaves no room to fade.
  EXPECT_EQ(BlendedShareFade(0.4f, 0.4f), 1.0f);
  EXPECT_GT(BlendedShareFade(0.45f, 0.4f), 0.0f);
  EXPECT_LT(BlendedShareFade(0.45f, 0.4f), 1.0f);
  EXPECT_EQ(BlendedShareFade(0.51f, 0.4f), 0.0f);
  EXPECT_EQ(BlendedShareFade(0.5f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace td::test
