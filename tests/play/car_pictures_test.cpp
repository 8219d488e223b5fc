// Car thumbnails in the running game: the owned-cars manager's rig serves picture requests one per
// frame, caches them by car and paint, skips buttons that went before their turn and keeps its cache
// bounded. Headless, so every picture is the placeholder in the car's paint.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_factory.h"
#include "game/car_models/car_image_renderer.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/managers.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

class CarPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.HoldAtStartup();
    game.StepFrames(2);
    cars = Managers::FindManager<CarsManager>();
    ASSERT_NE(cars, nullptr);
    rig = FindObjectOfType<CarImageRenderer>(true);
    ASSERT_NE(rig, nullptr) << "the cars manager made no thumbnail rig";
    canvas = ui::CreateCanvas("Pictures")->gameObject();
  }
  Image* NewImage(const std::string& name) { return ui::CreateImage(canvas, name, {200, 100}); }
  CarData Car(size_t index, const std::string& paint = "") {
    CarData car(*cars->availableCars.at(index));
    if (!paint.empty()) car.paintKey = paint;
    return car;
  }

  GameHarness game;
  CarsManager* cars = nullptr;
  CarImageRenderer* rig = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(CarPicturesTest, QueueServesOneRequestPerFrameAndTheCacheHandsOutTheSamePicture) {
  LogCapture log;
  Image* first = NewImage("First");
  Image* left = NewImage("Left");
  Image* right = NewImage("Right");
  Image* gone = NewImage("Gone");
  Image* repainted = NewImage("Repainted");
  // Requests wait for the next frame and are served one per frame.
  cars->SetSpriteOnImage(first, Car(0));
  cars->SetSpriteOnImage(left, Car(2));
  cars->SetSpriteOnImage(right, Car(2));  // two buttons of the same car and paint in one frame
  cars->SetSpriteOnImage(gone, Car(1));
  cars->SetSpriteOnImage(repainted, Car(0, "JetBlack"));
  Destroy(gone->gameObject());
  EXPECT_EQ(rig->renderCount(), 0);
  EXPECT_TRUE(rig->renderCamera->gameObject()->activeSelf());
  // The first and left buttons' renders; the right one from the cache; the gone button skipped,
  // then the repaint.
  const int rendersPerFrame[] = {1, 1, 0, 1};
  for (int expected : rendersPerFrame) {
    const int before = rig->renderCount();
    game.StepFrames(1);
    EXPECT_EQ(rig->renderCount() - before, expected);
  }
  ASSERT_TRUE(first->sprite);
  ASSERT_TRUE(left->sprite);
  EXPECT_EQ(right->sprite.bitmap, left->sprite.bitmap);
  ASSERT_TRUE(repainted->sprite);
  EXPECT_NE(repainted->sprite.bitmap, first->sprite.bitmap);
  EXPECT_EQ(rig->cachedImages.count(CarImageRenderer::GetImageKey(Car(1))), 0u) << "the skipped request was cached";
  EXPECT_EQ(rig->cachedImages.size(), 3u);
  // The placeholder wears the paint: JetBlack is near black, and said why it is a placeholder.
  EXPECT_LT(repainted->sprite.bitmap->At(10, 10).r, 40);
  EXPECT_EQ(repainted->sprite.bitmap->width, CarImageRenderer::kPictureWidth);
  EXPECT_EQ(log.Count(LogLevel::Info, "no GL context"), 3);

  game.StepFrames(1);
  EXPECT_FALSE(rig->renderCamera->gameObject()->activeSelf()) << "the camera stays on with an empty queue";
  EXPECT_FALSE(rig->renderTexture->IsCreated());

  // Asked again later (a new screen's button): at once, without a render.
  Image* later = NewImage("Later");
  cars->SetSpriteOnImage(later, Car(0));
  EXPECT_EQ(later->sprite.bitmap, first->sprite.bitmap);
  EXPECT_EQ(rig->renderCount(), 3);
}

TEST_F(CarPicturesTest, CacheDropsTheLeastRecentlyUsedPictureAndLetsItsPixelsGo) {
  rig->maxStoredImages = 2;
  std::vector<Image*> images;
  std::vector<std::weak_ptr<const Bitmap>> pictures;
  for (size_t i = 0; i < 3; ++i) {
    images.push_back(NewImage("Car" + std::to_string(i)));
    cars->SetSpriteOnImage(images.back(), Car(i));
    game.StepFrames(1);
    pictures.push_back(images.back()->sprite.bitmap);
  }
  // The first car's picture is handed out again: now the second is the least recently used.
  game.StepFrames(1);
  cars->SetSpriteOnImage(NewImage("Again"), Car(0));
  cars->SetSpriteOnImage(NewImage("Fourth"), Car(3));
  game.StepFrames(1);
  EXPECT_EQ(rig->cachedImages.size(), 3u) << "at most maxStoredImages + 1 pictures";
  EXPECT_EQ(rig->cachedImages.count(CarImageRenderer::GetImageKey(Car(1))), 0u);
  EXPECT_EQ(rig->cachedImages.count(CarImageRenderer::GetImageKey(Car(0))), 1u);
  // A dropped picture stays on the image that shows it, and goes with the image's last reference.
  ASSERT_FALSE(pictures[1].expired());
  EXPECT_EQ(images[1]->sprite.bitmap, pictures[1].lock());
  images[1]->sprite = {};
  EXPECT_TRUE(pictures[1].expired()) << "a dropped picture is still held (its texture would stay on the GPU)";
}

TEST_F(CarPicturesTest, RigSurvivesTheMenusAndACarWithoutAModelGetsNoPicture) {
  game.app().engine().scenes.LoadSceneImmediate("Menu");
  game.StepFrames(2);
  EXPECT_EQ(FindObjectOfType<CarImageRenderer>(true), rig);
  LogCapture log;
  CarData unknown = Car(0);
  unknown.carAssetKey = "NoSuchCar";
  unknown.CarAsset = nullptr;
  Image* image = ui::CreateImage(ui::CreateCanvas("More")->gameObject(), "Unknown", {200, 100});
  cars->SetSpriteOnImage(image, unknown);
  game.StepFrames(2);
  EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchCar"), 1);
  EXPECT_FALSE(image->sprite);
  EXPECT_EQ(rig->cachedImages.count(CarImageRenderer::GetImageKey(unknown)), 0u);
}

}  // namespace
}  // namespace td::test
