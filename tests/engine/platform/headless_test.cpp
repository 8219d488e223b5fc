#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// The gallery is the scene with every renderer-facing component; headless it must run on with no
// window and no GL, its effects still simulating, and read-back giving blank pictures of the asked
// size rather than failing.
TEST(Headless, GalleryRunsWithoutWindowOrGl) {
  GameOptions options;
  options.gallery = true;
  GameHarness game(options);
  Renderer* renderer = Renderer::Get();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FALSE(renderer->hasGpu());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  game.StepFrames(30);
  EXPECT_EQ(renderer->stats().drawCalls, 0);
  ParticleSystem* flame = FindObjectOfType<ParticleSystem>();
  ASSERT_NE(flame, nullptr);
  EXPECT_GT(flame->particleCount(), 0);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto texture = std::make_shared<RenderTexture>(16, 8);
  cam->targetTexture = texture;
  renderer->RenderCamera(*cam);
  auto pixels = renderer->ReadPixels(texture);
  EXPECT_EQ(pixels->width, 16);
  EXPECT_EQ(pixels->height, 8);
  EXPECT_EQ(pixels->pixels.size(), 16u * 8u * 4u);
}

}  // namespace
}  // namespace td::test
