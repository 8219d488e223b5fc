/*
 * Lays the available cars out in a grid under one sun and a plain sky, then aims a fixed camera at
 * the middle of the rows. The row count comes from the catalogue and sets both the grid's depth
 * and the camera's aim.
 */
#include "game/scenes/showroom_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/data/car_catalogue.h"
#include "game/car_models/car_model.h"
#include "game/car_models/car_model_builder.h"

namespace td {

namespace {
constexpr int kColumns = 4;
constexpr float kColumnSpacing = 5.9f;
constexpr float kRowSpacing = 5.6f;
}  // namespace

void BuildShowroomScene(Scene& scene) {
  RenderSettings& rs = RenderSettings::Of(scene);
  GameObject* sun = GameObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  light->color = {1.0f, 0.95f, 0.88f, 1};
  light->intensity = 1.4f;
  sun->transform.SetLocalEulerAngles({42, 30, 0});
  // The scene's settings point at this light, so its object has to stay alive as long as they use
  // it.
  rs.sun = light;
  rs.ambientSkyColor = {0.56f, 0.6f, 0.68f, 1};
  rs.ambientGroundColor = {0.34f, 0.33f, 0.31f, 1};
  auto sky = Material::Create("Sky", "ShowroomSky");
  sky->SetColor("_SkyTopColor", {0.3f, 0.45f, 0.7f, 1});
  sky->SetColor("_SkyHorizonColor", {0.82f, 0.82f, 0.8f, 1});
  sky->SetColor("_GroundColor", {0.42f, 0.41f, 0.4f, 1});
  rs.skybox = sky;

  auto floor = Material::Create("Lit", "ShowroomFloor");
  floor->SetColor("_BASE_COLOR", {0.34f, 0.34f, 0.36f, 1});
  floor->SetFloat("_Smoothness", 0.45f);
  GameObject* ground = GameObject::Create("Floor");
  ground->AddComponent<MeshFilter>(MeshBuilder::Plane({120, 120}, 1));
  ground->AddComponent<MeshRenderer>(floor);

  const auto& cars = CarCatalogue::Current().availableCars;
  // Rounds up so a part-filled last row counts: 10 cars give 13 / 4 = 3 rows.
  const int rows = (static_cast<int>(cars.size()) + kColumns - 1) / kColumns;
  for (size_t i = 0; i < cars.size(); ++i) {
    // Cars fill a row before starting the next. Car 5 lands in column 1, row 1, at x = (1 - 1.5) *
    // 5.9 = -2.95 and z = 5.6.
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    CarModel* model = BuildCarModel(*cars[i]);
    // Noses to the right, the rows stepping away from the camera.
    model->transform().localPosition = {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kColumnSpacing, 0,
                                        static_cast<float>(row) * kRowSpacing};
    model->transform().SetLocalEulerAngles({0, 90, 0});
    model->Paint(cars[i]->initialCarPaint);
    model->EnableFakeShadow();
  }

  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 24;
  // Distance from the first row to the last: 3 rows give 11.2, so the camera looks at z = 6. Only
  // the aim follows the row count; the position and field of view are fixed and need checking when
  // the catalogue grows.
  const float depth = static_cast<float>(rows - 1) * kRowSpacing;
  eye->transform.localPosition = {0, 15.0f, -28.0f};
  eye->transform.LookAt({0, 0, depth * 0.5f + 0.4f});
}

}  // namespace td
