#pragma once
// The car thumbnail rig: a car loader in front of its own camera and render texture, far from
// anything else in the world. Menus ask for pictures through the owned-cars manager, which makes
// one rig when it first initialises; the rig outlives every scene. Requests are served one per
// frame from the frame after the first, so a list of cars fills in over that many frames without
// stalling the menu, and the pictures are cached by car and paint (upgrades do not change one).
//
// The cache is bounded by `maxStoredImages` pictures (the least recently used one goes first), each
// kPictureWidth x kPictureHeight RGBA: 100 pictures are 100 x 288 KiB = 28 MiB. A dropped picture is
// freed, with its GL texture, once no image shows it any more; the rest go when the rig does.
//
// Without a GL context (headless) a request completes with a placeholder in the car's paint colour
// and an info line.
#include <deque>
#include <map>
#include <string>

#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/data/car_data.h"
#include "game/data/car_image_source.h"

namespace td {

class CarLoader;
class CarsManager;

class CarImageRenderer : public Component, public CarImageSource {
 public:
  static constexpr int kPictureWidth = 384;
  static constexpr int kPictureHeight = 192;

  struct CachedImage {
    Sprite sprite;
    float lastUsage = 0;  // real seconds since start-up when made or last handed out
    // The picture, marked as used now.
    const td::Sprite& GetSprite();
  };
  struct RenderRequest {
    Ref<Image> targetImage;  // empty once the image is destroyed
    CarData carData;
  };

  int maxStoredImages = 100;
  Ref<CarLoader> carLoader;
  Ref<Camera> renderCamera;
  RenderTexturePtr renderTexture;
  std::map<std::string, CachedImage> cachedImages;
  std::deque<RenderRequest> imageRenderQueue;

  void SetSpriteOnImage(Image* carImage, const CarData& carData) override;
  static std::string GetImageKey(const CarData& carData);
  // Pictures rendered so far (each one a render and a read-back).
  int renderCount() const { return renders; }

  // At shutdown or when the rig goes: the cache lets go of every picture.
  void OnDestroy() override;

 private:
  Routine ServeQueue();
  Sprite CreateNewSprite(const CarData& carData);
  void RemoveOldCachedImages();
  bool serving = false;
  int renders = 0;
};

// Builds the rig at (1000, 0, 1000) in the scene that survives scene loads.
Ref<CarImageSource> CreateCarImageRenderer(CarsManager& carsManager);

}  // namespace td
