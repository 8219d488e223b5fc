#include "game/car_models/car_image_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/car_models/car_loader.h"
#include "game/car_models/car_model.h"
#include "game/data/cars_manager.h"
#include "game/data/paint_material.h"

namespace td {

const Sprite& CarImageRenderer::CachedImage::GetSprite() {
  lastUsage = Time::realtimeSinceStartup();
  return sprite;
}

std::string CarImageRenderer::GetImageKey(const CarData& carData) { return carData.carAssetKey + "_" + carData.paintKey; }

void CarImageRenderer::SetSpriteOnImage(Image* carImage, const CarData& carData) {
  if (auto cached = cachedImages.find(GetImageKey(carData)); cached != cachedImages.end()) {
    if (carImage) carImage->sprite = cached->second.GetSprite();
    return;
  }
  imageRenderQueue.push_back({Ref<Image>(carImage), carData});
  if (!serving) StartRoutine(ServeQueue());
}

Routine CarImageRenderer::ServeQueue() {
  serving = true;
  renderCamera->gameObject()->SetActive(true);
  carLoader->Prepare();
  // A model made while a scene is being built draws only once its parts are enabled: the first
  // request waits for the next frame like the rest.
  co_await NextFrame();
  while (!imageRenderQueue.empty()) {
    RenderRequest request = std::move(imageRenderQueue.front());
    imageRenderQueue.pop_front();
    carLoader->SetupTheCar(request.carData);
    // A button that went before its turn: the model is loaded, nothing is rendered. A car without
    // a model (reported by the loader) gets no picture of an empty stage either.
    Image* image = request.targetImage.get();
    if (!image || image->gameObject()->destroyed() || !carLoader->LoadedCarModel()) continue;
    const std::string key = GetImageKey(request.carData);
    if (auto cached = cachedImages.find(key); cached != cachedImages.end()) {
      image->sprite = cached->second.GetSprite();
    } else {
      RemoveOldCachedImages();
      image->sprite = CreateNewSprite(request.carData);
    }
    co_await NextFrame();
  }
  renderTexture->Release();
  renderCamera->gameObject()->SetActive(false);
  // The loaded model stays for the next request, but out of the frame's own passes: the renderer
  // does not cull, and every camera of a scene would draw the car standing far off at the rig.
  carLoader->gameObject()->SetActive(false);
  serving = false;
}

Sprite CarImageRenderer::CreateNewSprite(const CarData& carData) {
  const std::string key = GetImageKey(carData);
  Renderer* renderer = Renderer::Get();
  std::shared_ptr<Bitmap> pixels;
  if (renderer && renderer->hasGpu()) {
    renderer->RenderCamera(*renderCamera);
    pixels = renderer->ReadPixels(renderTexture);
  } else {
    Log::Info("car picture " + key + ": no GL context, a placeholder in the paint's colour stands in");
    pixels = std::make_shared<Bitmap>();
    pixels->width = renderTexture->width;
    pixels->height = renderTexture->height;
    const CarsManager* cars = carLoader->carsManager;
    const PaintMaterialPtr paint = cars ? cars->GetPaint(carData.paintKey) : nullptr;
    const glm::u8vec4 colour = glm::u8vec4(glm::clamp(paint ? paint->color : glm::vec4(0.5f), 0.0f, 1.0f) * 255.0f);
    pixels->pixels.resize(static_cast<size_t>(pixels->width) * pixels->height * 4);
    for (size_t i = 0; i < pixels->pixels.size(); i += 4) std::copy(&colour[0], &colour[0] + 4, &pixels->pixels[i]);
  }
  ++renders;
  Sprite sprite;
  sprite.bitmap = pixels;
  sprite.name = key;
  cachedImages[key] = {sprite, Time::realtimeSinceStartup()};
  return sprite;
}

void CarImageRenderer::RemoveOldCachedImages() {
  if (static_cast<int>(cachedImages.size()) <= maxStoredImages) return;
  auto oldest = cachedImages.begin();
  for (auto it = cachedImages.begin(); it != cachedImages.end(); ++it)
    if (it->second.lastUsage < oldest->second.lastUsage) oldest = it;
  cachedImages.erase(oldest);
}

void CarImageRenderer::OnDestroy() {
  cachedImages.clear();
  imageRenderQueue.clear();
}

Ref<CarImageSource> CreateCarImageRenderer(CarsManager& carsManager) {
  GameObject* rig = GameObject::Create("CarImageRenderer");
  rig->transform.localPosition = {1000, 0, 1000};
  DontDestroyOnLoad(rig);
  auto* renderer = rig->AddComponent<CarImageRenderer>();

  GameObject* loaderObject = GameObject::Create("CarLoader", rig);
  auto* loader = loaderObject->AddComponent<CarLoader>();
  loader->carsManager = &carsManager;
  // Turned a little so that the picture shows the car's nose and side.
  loaderObject->transform.SetLocalEulerAngles({0, 145, 0});
  renderer->carLoader = Ref<CarLoader>(loader);

  GameObject* eye = GameObject::Create("RenderCamera", rig);
  eye->transform.localPosition = {0, 1.6f, -9.5f};
  eye->transform.LookAt(rig->transform.localPosition + glm::vec3(0, 0.55f, 0));
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 19;
  camera->nearClipPlane = 1;
  camera->farClipPlane = 20;  // nothing of the world reaches the picture
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 0};
  renderer->renderTexture = std::make_shared<RenderTexture>(CarImageRenderer::kPictureWidth,
                                                            CarImageRenderer::kPictureHeight, 4);
  camera->targetTexture = renderer->renderTexture;
  // A key light from the camera, on only while the camera is: the menus have no sun of their own,
  // and a scene that has one lights the picture with it.
  Light* key = eye->AddComponent<Light>();
  key->intensity = 1.3f;
  // Rendered once per picture, when asked; the frame's own pass leaves it alone.
  camera->SetEnabled(false);
  eye->SetActive(false);
  renderer->renderCamera = Ref<Camera>(camera);

  auto self = std::static_pointer_cast<CarImageRenderer>(renderer->shared_from_this());
  return Ref<CarImageSource>(std::shared_ptr<CarImageSource>(self, renderer));
}

}  // namespace td
