// Car thumbnails drawn for real (software GL under xvfb-run): the rig's picture shows the car in its
// paint on a clear background, and the render target is let go once the queue is empty.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/ui_factory.h"
#include "game/car_models/car_image_renderer.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/manager_assets.h"
#include "tests/engine/render/gl_fixture.h"
#include "tests/support/source_content.h"

namespace td::test {
namespace {

struct Coverage {
  float opaqueShare = 0;  // of all pixels
  glm::vec3 meanColour{0};  // of the opaque ones, 0..255
  bool clearCorners = true;
};

Coverage Measure(const Bitmap& b) {
  Coverage c;
  int opaque = 0;
  glm::dvec3 sum(0);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const glm::u8vec4 p = b.At(x, y);
      if (p.a > 200) {
        ++opaque;
        sum += glm::dvec3(p.r, p.g, p.b);
      }
    }
  for (glm::ivec2 corner : {glm::ivec2(0, 0), {b.width - 1, 0}, {0, b.height - 1}, {b.width - 1, b.height - 1}})
    c.clearCorners = c.clearCorners && b.At(corner.x, corner.y).a == 0;
  c.opaqueShare = static_cast<float>(opaque) / static_cast<float>(b.width * b.height);
  if (opaque) c.meanColour = glm::vec3(sum / static_cast<double>(opaque));
  return c;
}

class CarImageRendererGlTest : public GlTest {};

TEST_F(CarImageRendererGlTest, PictureShowsTheCarInItsPaintOnAClearBackground) {
  LogCapture log;
  CarCatalogue::SetCurrent(CarCatalogue::Load(SourceContentDir()));
  const auto managers = ManagerAssets::Load(SourceContentDir());
  ASSERT_NE(managers, nullptr);
  CarsManager* cars = managers->Find<CarsManager>();
  ASSERT_FALSE(cars->availableCars.empty());
  Ref<CarImageSource> source = CreateCarImageRenderer(*cars);
  auto* rig = dynamic_cast<CarImageRenderer*>(source.get());
  ASSERT_NE(rig, nullptr);
  GameObject* canvas = ui::CreateCanvas("Pictures")->gameObject();
  Image* red = ui::CreateImage(canvas, "Red", {200, 100});
  Image* blue = ui::CreateImage(canvas, "Blue", {200, 100});
  CarData car(*cars->availableCars.front());
  car.paintKey = "SignalRed";
  CarData repainted = car;
  repainted.paintKey = "PearlBlue";
  rig->SetSpriteOnImage(red, car);
  rig->SetSpriteOnImage(blue, repainted);
  for (int i = 0; i < 4; ++i) {
    engine->manualClock()->Advance(1.0 / 60.0);
    engine->Step();
  }
  ASSERT_TRUE(red->sprite);
  ASSERT_TRUE(blue->sprite);
  const Coverage r = Measure(*red->sprite.bitmap), b = Measure(*blue->sprite.bitmap);
  EXPECT_TRUE(r.clearCorners);
  EXPECT_TRUE(b.clearCorners);
  // The car fills a good part of the frame without being cut at its edges.
  EXPECT_GT(r.opaqueShare, 0.15f);
  EXPECT_LT(r.opaqueShare, 0.7f);
  EXPECT_GT(r.meanColour.r, r.meanColour.b + 20) << "the red car is not red";
  EXPECT_GT(b.meanColour.b, b.meanColour.r) << "the blue car is not blue";
  EXPECT_FALSE(rig->renderTexture->IsCreated()) << "the render target is kept while idle";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace td::test
