// The sceneries drawn for real (software GL under xvfb-run): their own shaders compile and link on
// this GL, and the race camera sees a bright day and a dark night lit by its windows and lamps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/scenes/scenery/scenery_preview.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "tests/engine/render/gl_fixture.h"

namespace td::test {
namespace {

struct Picture {
  float meanLuma = 0;
  float brightShare = 0;  // share of bright pixels: in the dark, the lit windows and lamps
  float spread = 0;      // standard deviation of luma
  std::vector<glm::u8vec4> pixels;
};

class SceneryGlTest : public GlTest {
 protected:
  Picture Draw(bool night) {
    engine->scenes.Register(kDaySceneryName, 4, [](Scene& s) { BuildScenery(s, false); });
    engine->scenes.Register(kNightSceneryName, 5, [](Scene& s) { BuildScenery(s, true); });
    engine->scenes.Register(kSceneryPreviewName, -1, [night](Scene& s) { BuildSceneryPreview(s, night, SceneryView::Race); });
    engine->scenes.LoadSceneImmediate(kSceneryPreviewName);
    for (int i = 0; i < 3; ++i) {
      engine->manualClock()->Advance(1.0 / 60.0);
      engine->Step();
    }
    Camera* camera = engine->scenes.GetActiveScene()->Find("Main Camera")->GetComponent<Camera>();
    camera->targetTexture = std::make_shared<RenderTexture>(320, 180);
    renderer->RenderCamera(*camera);
    const std::shared_ptr<Bitmap> px = renderer->ReadPixels(camera->targetTexture);
    Picture p;
    double sum = 0, sumSq = 0;
    int bright = 0;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x) {
        const glm::u8vec4 c = px->At(x, y);
        p.pixels.push_back(c);
        const double luma = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        sum += luma;
        sumSq += luma * luma;
        bright += luma > 170;
      }
    const double n = px->width * px->height;
    p.meanLuma = static_cast<float>(sum / n);
    p.spread = static_cast<float>(std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n))));
    p.brightShare = static_cast<float>(bright / n);
    return p;
  }
};

// The city's batched meshes are built the first time a mood loads and kept: a scenery built again
// from them, after the first was unloaded, draws exactly the first one's picture.
TEST_F(SceneryGlTest, ASceneryBuiltAgainFromTheKeptCityDrawsTheSamePicture) {
  const Picture first = Draw(false);
  const Picture again = Draw(false);
  ASSERT_FALSE(first.pixels.empty());
  EXPECT_TRUE(first.pixels == again.pixels);
  EXPECT_GT(again.spread, 15) << "a picture, not a flat fill";
}

TEST_F(SceneryGlTest, DayIsBrightAndNightIsDarkButForItsLights) {
  LogCapture log;
  const Picture day = Draw(false);
  const Picture night = Draw(true);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a scenery shader failed to build";
  EXPECT_GT(day.meanLuma, 90);
  EXPECT_LT(night.meanLuma, 70);
  EXPECT_GT(night.brightShare, 0.01f);
  for (const Picture& p : {day, night}) EXPECT_GT(p.spread, 15) << "a picture, not a flat fill";
}

}  // namespace
}  // namespace td::test
