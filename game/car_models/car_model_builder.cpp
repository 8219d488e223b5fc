#include "game/car_models/car_model_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/box_collider.h"
#include "game/car_models/body_mesh.h"
#include "game/car_models/car_rear.h"
#include "game/data/car_type.h"
#include "engine/render/fake_shadow.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/car_asset.h"
#include "game/car_models/car_model.h"
#include "game/car_models/colorable_element.h"

namespace td {

namespace {

constexpr int kArchSteps = 10;

GameObject* Part(const char* name, MeshPtr mesh, std::vector<MaterialPtr> materials, GameObject* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<MeshFilter>(std::move(mesh));
  g->AddComponent<MeshRenderer>(std::move(materials));
  return g;
}

// The authored outline with an arch cut over each wheel, and the glass segments renumbered to match.
BodyProfile ProfileOf(const CarModelDescription& d, float hips) {
  BodyProfile p;
  const float sill = d.profile[0].y;
  const float r = d.wheelRadius + kArchGap;
  const float alpha = std::asin(std::clamp((sill - d.wheelRadius) / r, -1.0f, 1.0f));
  p.outline.push_back(d.profile[0]);
  for (float axle : {d.rearAxle, d.frontAxle})
    for (int k = 0; k <= kArchSteps; ++k) {
      const float a = (glm::pi<float>() - alpha) + (2 * alpha - glm::pi<float>()) * k / kArchSteps;
      p.outline.push_back({axle + r * std::cos(a), d.wheelRadius + r * std::sin(a)});
    }
  const int inserted = 2 * (kArchSteps + 1);
  p.outline.insert(p.outline.end(), d.profile.begin() + 1, d.profile.end());
  for (int g : d.glassSegments) p.glassSegments.push_back(g == 0 ? 0 : g + inserted);

  float zMin = d.profile[0].x, zMax = d.profile[0].x, top = 0;
  for (const glm::vec2& q : d.profile) {
    zMin = std::min(zMin, q.x);
    zMax = std::max(zMax, q.x);
    top = std::max(top, q.y);
  }
  const float half = d.width * 0.5f;
  p.halfWidth = {{zMin, half * 0.9f}, {zMin + 0.4f, half}, {zMax - 0.5f, half}, {zMax, half * 0.86f}};
  float belt = top * 0.62f;
  if (!d.windows.empty()) {
    belt = d.windows[0].y;
    for (const glm::vec2& w : d.windows) belt = std::min(belt, w.y);
    belt -= 0.02f;
  }
  p.beltLine = belt;
  p.roofInset = std::max(0.0f, (d.width - d.roofWidth) * 0.5f);
  p.bevel = d.bevel;
  p.windowOutline = d.windows;
  p.shoulderLine = sill + (belt - sill) * 0.72f;
  p.sideTuck = 0.035f;
  // Fenders over the wheels, the rear ones the car's hips, standing out far enough to cover the
  // tyres up to where the side meets the rounded lip of the arch (on a low car that is above the
  // belt line, where the body already leans in).
  const float tyreOuter = d.track * 0.5f + d.wheelWidth * 0.5f;
  const float crown = d.wheelRadius + r + d.bevel;
  for (float axle : {d.rearAxle, d.frontAxle}) {
    const float cover = tyreOuter + 0.02f - p.HalfWidthAt(axle, crown);
    p.flares.push_back({axle, r, std::max(axle < 0 ? hips : hips * 0.55f, cover), crown});
  }
  p.glassFrame = 0.06f;
  return p;
}

// How far the hips stand out, by the kind of car.
float HipsOf(const CarAsset& asset) {
  const std::string type = asset.carType ? asset.carType->name : "";
  return type == "Super" ? 0.06f : type == "Sport" ? 0.045f : 0.03f;
}

// The side stripe as a texture over the body's height; plain white (no change to the paint) elsewhere.
Texture StripeTexture(const CarModelDescription::Stripe& stripe, float height) {
  auto b = std::make_shared<Bitmap>();
  b->width = 4;
  b->height = 128;
  b->pixels.assign(static_cast<size_t>(b->width * b->height * 4), 255);
  for (int row = 0; row < b->height; ++row) {
    // Rows climb with v: row 0 is the ground line.
    const float y = height * (static_cast<float>(row) + 0.5f) / static_cast<float>(b->height);
    if (y < stripe.bottom || y > stripe.top) continue;
    for (int x = 0; x < b->width; ++x)
      for (int c = 0; c < 3; ++c)
        b->pixels[static_cast<size_t>((row * b->width + x) * 4 + c)] =
            static_cast<uint8_t>(std::lround(stripe.color[c] * 255.0f));
  }
  return b;
}

void MapSideUvs(Mesh& mesh, float zMin, float length, float height) {
  for (Vertex& v : mesh.vertices) v.uv = {(v.position.z - zMin) / length, v.position.y / height};
  ++mesh.version;
}

ColorableElement* MakePaintable(GameObject* part, int slot, GameObject* model) {
  auto* e = part->AddComponent<ColorableElement>();
  e->bodyRenderer = part->GetComponent<MeshRenderer>();
  e->materialIndex = slot;
  model->GetComponent<CarModel>()->colorableElements.push_back(e);
  return e;
}

void BuildWheels(const CarModelDescription& d, CarModel& model, GameObject* root) {
  auto tyre = LitMaterial({0.05f, 0.05f, 0.055f, 1}, 0, 0.3f, "Tyre");
  auto rim = LitMaterial({0.32f, 0.33f, 0.35f, 1}, 0.9f, 0.6f, "Rim");
  auto spokes = LitMaterial({0.82f, 0.83f, 0.85f, 1}, 1, 0.85f, "Spokes");
  auto brake = LitMaterial({0.12f, 0.12f, 0.13f, 1}, 0.8f, 0.5f, "Hub");
  MeshPtr tyreMesh = MeshBuilder::Cylinder(d.wheelRadius, d.wheelWidth, 28, d.wheelWidth * 0.3f, 3);
  MeshPtr rimMesh = MeshBuilder::Cylinder(d.wheelRadius * 0.64f, d.wheelWidth + 0.012f, 24, 0.015f, 1);
  // Spokes and hub stand proud of the rim face so they read from the side.
  // Three crossed bars, one mesh: one draw a wheel rather than three.
  const MeshPtr bar = MeshBuilder::Box({d.wheelWidth + 0.05f, d.wheelRadius * 0.14f, d.wheelRadius * 1.22f});
  auto spokeMesh = std::make_shared<Mesh>();
  spokeMesh->name = "Spokes";
  for (float angle : {0.0f, 60.0f, 120.0f})
    spokeMesh->Append(*bar, glm::rotate(glm::mat4(1.0f), glm::radians(angle), glm::vec3(1, 0, 0)), true);
  MeshPtr discMesh = MeshBuilder::Cylinder(d.wheelRadius * 0.18f, d.wheelWidth + 0.07f, 16);
  struct Corner {
    const char* name;
    float x, z;
    Ref<GameObject> CarModel::*slot;
  };
  const float x = d.track * 0.5f;
  for (const Corner& c : {Corner{"WheelRL", -x, d.rearAxle, &CarModel::wheelRL},
                          Corner{"WheelRR", x, d.rearAxle, &CarModel::wheelRR},
                          Corner{"WheelFL", -x, d.frontAxle, &CarModel::wheelFL},
                          Corner{"WheelFR", x, d.frontAxle, &CarModel::wheelFR}}) {
    GameObject* wheel = GameObject::Create(c.name, root);
    wheel->transform.localPosition = {c.x, d.wheelRadius, c.z};
    Part("Tyre", tyreMesh, {tyre}, wheel);
    Part("Rim", rimMesh, {rim}, wheel);
    Part("Disc", discMesh, {brake}, wheel);
    Part("Spokes", spokeMesh, {spokes}, wheel);
    model.*c.slot = wheel;
  }
}

void BuildHeadLights(const CarModelDescription& d, const BodyProfile& profile, float zMax, GameObject* root) {
  const std::vector<glm::vec2>& outline = profile.outline;
  auto head = GlowMaterial({1.0f, 0.96f, 0.86f, 1}, 2.0f, "HeadLight");
  auto grille = LitMaterial({0.04f, 0.04f, 0.045f, 1}, 0.3f, 0.55f, "Grille");
  const float lampX = d.width * 0.3f;
  // Lamps sit just under the hood line, flush with the nose.
  const float yHead = std::min(ProfileTopAt(outline, zMax - 0.35f) - 0.1f, profile.beltLine - 0.1f);
  const float zHead = ProfileFaceAt(outline, yHead, false) - 0.02f;
  MeshPtr headMesh = MeshBuilder::RoundedBox({0.3f, 0.08f, 0.12f}, 0.03f, 2);
  for (float side : {-1.0f, 1.0f})
    Part("HeadLight", headMesh, {head}, root)->transform.localPosition = {side * lampX, yHead, zHead};
  const float yGrille = std::max(d.profile[0].y + 0.08f, yHead - 0.16f);
  Part("Grille", MeshBuilder::RoundedBox({d.width * 0.42f, 0.1f, 0.1f}, 0.03f, 2), {grille}, root)
      ->transform.localPosition = {0, yGrille, ProfileFaceAt(outline, yGrille, false) - 0.04f};
}

void BuildSpoiler(const CarModelDescription& d, const std::vector<glm::vec2>& outline, const MaterialPtr& base,
                  GameObject* root) {
  const CarModelDescription::Spoiler& s = *d.spoiler;
  const float span = std::max(0.6f, d.roofWidth);
  GameObject* wing = Part("Spoiler", MeshBuilder::RoundedBox({span, 0.05f, s.chord}, 0.02f, 2), {base}, root);
  wing->transform.localPosition = {0, s.height, s.x};
  MakePaintable(wing, 0, root);
  const float foot = ProfileTopAt(outline, s.x);
  const float postHeight = std::max(0.02f, s.height - foot);
  auto dark = LitMaterial({0.06f, 0.06f, 0.07f, 1}, 0.2f, 0.5f, "SpoilerPost");
  for (float side : {-1.0f, 1.0f})
    Part("SpoilerPost", MeshBuilder::Box({0.04f, postHeight, s.chord * 0.5f}), {dark}, root)->transform.localPosition =
        {side * span * 0.33f, foot + postHeight * 0.5f - 0.01f, s.x};
}

// The body mesh of a profile with its bumper, side-mapped, and the box the car rolls over in; made
// once per process for each distinct shape, since a car is built again for every race. Keyed by
// every number the mesh is made from.
struct BodyShape {
  MeshPtr mesh;
  // The collider keeps the box of the plain swept body (no fenders, no bumper), the box the
  // driving model has always rolled the car over in.
  Bounds rollBox;
};
const BodyShape& BodyShapeFor(const BodyProfile& profile, const RearLayout& rear, float zMin, float zMax,
                              float height) {
  std::string key;
  auto add = [&key](float v) {
    char exact[32];
    std::snprintf(exact, sizeof exact, "%a ", static_cast<double>(v));
    key += exact;
  };
  for (float v : {zMin, zMax, height, profile.beltLine, profile.roofInset, profile.sillLine, profile.sillInset,
                  profile.bevel, profile.creaseDegrees, static_cast<float>(profile.bevelSegments),
                  profile.shoulderLine, profile.sideTuck, profile.glassFrame, rear.bumperBottom, rear.bumperTop})
    add(v);
  for (const BodyProfile::Flare& f : profile.flares)
    for (float v : {f.z, f.radius, f.amount, f.top}) add(v);
  for (const std::vector<glm::vec2>* points : {&profile.outline, &profile.halfWidth, &profile.windowOutline}) {
    key += "|";
    for (const glm::vec2& q : *points) {
      add(q.x);
      add(q.y);
    }
  }
  key += "|";
  for (int i : profile.glassSegments) key += std::to_string(i) + " ";
  static std::map<std::string, BodyShape> made;
  BodyShape& shape = made[key];
  if (!shape.mesh) {
    shape.mesh = BuildBodyMesh(profile);
    AddRearBumper(rear, profile, *shape.mesh);
    MapSideUvs(*shape.mesh, zMin, zMax - zMin, height);
    BodyProfile plain = profile;
    plain.flares.clear();
    plain.sideTuck = 0;
    plain.glassFrame = 0;
    shape.rollBox = BuildBodyMesh(plain)->bounds();
  }
  return shape;
}

}  // namespace

BodyProfile CarBodyProfile(const CarAsset& asset) { return ProfileOf(asset.modelTemplate, HipsOf(asset)); }

CarModel* BuildCarModel(const CarAsset& asset, GameObject* parent) {
  const CarModelDescription& d = asset.modelTemplate;
  GameObject* root = GameObject::Create(asset.carName, parent);
  auto* model = root->AddComponent<CarModel>();
  model->nitroPositions = d.nitroPositions;

  const BodyProfile profile = CarBodyProfile(asset);
  RearLayout rear = RearLayout::Of(d, profile);
  rear.lightBar = asset.carType && asset.carType->name == "Super";
  float zMin = d.profile[0].x, zMax = d.profile[0].x, height = 0;
  for (const glm::vec2& q : d.profile) {
    zMin = std::min(zMin, q.x);
    zMax = std::max(zMax, q.x);
    height = std::max(height, q.y);
  }

  // The body's own material only carries its decal; painting puts the colour on top.
  auto base = LitMaterial({1, 1, 1, 1}, 0, 0.6f, "BodyBase");
  if (d.stripe) base->SetTexture("_BaseMap", StripeTexture(*d.stripe, height));
  auto glass = LitMaterial({0.04f, 0.05f, 0.07f, 1}, 0.2f, 0.95f, "Glass");
  glass->SetFloat("_ClearCoat", 1);
  const BodyShape& shape = BodyShapeFor(profile, rear, zMin, zMax, height);
  GameObject* body = Part("Body", shape.mesh, {base, glass}, root);
  MakePaintable(body, 0, root);

  BuildWheels(d, *model, root);
  BuildHeadLights(d, profile, zMax, root);
  BuildRear(d, profile, rear, root);
  if (d.spoiler) BuildSpoiler(d, profile.outline, base, root);

  const Bounds bounds = shape.rollBox;
  auto* collider = root->AddComponent<BoxCollider>();
  collider->center = bounds.center();
  collider->size = bounds.size();
  collider->SetEnabled(false);  // the driving model switches it on when the car rolls over
  model->carCollider = collider;

  GameObject* shadow = GameObject::Create("FakeShadow", root);
  auto* fake = shadow->AddComponent<FakeShadow>();
  fake->size = {d.width + 0.45f, (zMax - zMin) + 0.6f};
  fake->offset = {0, 0.02f, (zMin + zMax) * 0.5f};
  shadow->SetActive(false);
  model->fakeShadow = shadow;

  if (asset.initialCarPaint) model->Paint(asset.initialCarPaint);
  return model;
}

}  // namespace td
