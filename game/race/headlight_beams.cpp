#include "game/race/headlight_beams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "game/car_models/car_model.h"
#include "game/data/strip_rules.h"

namespace td {
namespace {

constexpr float kWidth = 6.5f, kLength = 26.0f;  // metres of road the card covers
constexpr float kLampSpread = 0.62f;             // each lamp's distance from the middle, metres

// The beams seen from above, white with the light in alpha: row 0 is the far end, the last row
// touches the bumper. Each beam widens as a cone, rises from the cut-off just before the bumper and
// fades with distance, and the card's rim stays dark.
Texture BeamTexture() {
  constexpr int w = 64, h = 128;
  auto b = std::make_shared<Bitmap>();
  b->width = w;
  b->height = h;
  b->pixels.resize(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    const float along = (1.0f - (static_cast<float>(y) + 0.5f) / h) * kLength;
    const float rise = std::clamp(along / 2.5f, 0.0f, 1.0f);
    const float fade = 1.0f / (1.0f + (along / 9.0f) * (along / 9.0f));
    const float halfWidth = 0.45f + along * 0.11f;
    for (int x = 0; x < w; ++x) {
      const float across = ((static_cast<float>(x) + 0.5f) / w - 0.5f) * kWidth;
      float light = 0;
      for (float lamp : {-kLampSpread, kLampSpread}) {
        const float q = std::min(1.0f, std::abs(across - lamp) / halfWidth);
        light += (1 - q * q) * (1 - q * q);
      }
      const float rim = std::min(1.0f, (kWidth * 0.5f - std::abs(across)) / 0.8f);
      const float a = std::clamp(light * rise * fade * rim, 0.0f, 1.0f);
      uint8_t* p = &b->pixels[static_cast<size_t>((y * w + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
    }
  }
  return b;
}

const MaterialPtr& BeamMaterial() {
  static const MaterialPtr material = [] {
    auto m = Material::Create("Unlit", "HeadlightBeams");
    m->SetColor("_BASE_COLOR", {0.66f, 0.63f, 0.54f, 1});
    m->SetTexture("_BASE_COLOR_MAP", BeamTexture());
    m->blend = BlendMode::Additive;
    return m;
  }();
  return material;
}

}  // namespace

HeadlightBeams* HeadlightBeams::Fit(GameObject& car, const CarModel& model) {
  float nose = 2.0f;
  if (const BoxCollider* body = model.carCollider.get()) nose = body->center.z + body->size.z * 0.5f;
  const Transform& frame = model.transform();
  const glm::vec3 forward = frame.forward();
  glm::vec3 at = frame.TransformPoint({0, 0, nose + 0.2f + kLength * 0.5f});
  at.y = strip::kSurfaceY + 0.05f;

  GameObject* card = GameObject::Create("HeadlightBeams", &car);
  card->AddComponent<MeshFilter>(MeshBuilder::Plane({kWidth, kLength}));
  card->transform.SetPosition(at);
  card->transform.SetRotation(Transform::Euler({0, glm::degrees(std::atan2(forward.x, forward.z)), 0}));
  auto* self = car.AddComponent<HeadlightBeams>();
  self->beams = card->AddComponent<MeshRenderer>(BeamMaterial());
  self->LateUpdate();
  return self;
}

void HeadlightBeams::LateUpdate() {
  if (MeshRenderer* r = beams.get()) r->SetEnabled(RenderSettings::Active().lampRows.intensity > 0);
}

}  // namespace td
