#include "game/race/hud/race_hud_builder.h"

// Sections:
//   ---- Helpers ----
//   ---- Tachometer ----
//   ---- Nitro ----
//   ---- Gas pedal ----
//   ---- Progress ----
//   ---- Messages ----
//   ---- Pause ----
//   ---- Result banner ----
//   ---- Effects ----
//   ---- Loading screen ----
//   ---- UI flow ----

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/sound_bank.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/ui_view.h"
#include "game/race/hud/hud_art.h"
#include "game/race/hud/label_backdrop.h"
#include "game/race/hud/label_punch.h"
#include "game/race/hud/race_links.h"
#include "game/race/hud/shift_light.h"
#include "game/race/hud/shift_light_bar.h"

namespace td {

namespace {

// ---- Helpers ----

constexpr const char* kCategory = "Race";

UIView* AddView(GameObject* go, const std::string& name, bool startHidden, UITransition show, UITransition hide) {
  UIView* v = go->AddComponent<UIView>();
  v->viewCategory = kCategory;
  v->viewName = name;
  v->startHidden = startHidden;
  v->showTransition = show;
  v->hideTransition = hide;
  return v;
}

UITransition Fade(float seconds) { return {UITransition::Kind::Fade, seconds, {0, -1}, 0.85f}; }
UITransition Slide(glm::vec2 from, float seconds) { return {UITransition::Kind::Slide, seconds, from, 0.85f}; }
UITransition Pop(float from, float seconds) { return {UITransition::Kind::Scale, seconds, {0, -1}, from}; }

RectTransform* Corner(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  RectTransform* rt = ui::CreateNode(parent, name, size, offset);
  rt->SetAnchors(anchor, anchor);
  rt->pivot = anchor;
  return rt;
}

Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 pos, glm::vec4 colour = glm::vec4(1.0f), bool bold = true) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, colour);
  l->GetComponent<RectTransform>()->anchoredPosition = pos;
  l->wrap = false;
  return l;
}

// A point on a dial of radius r, at a needle rotation (0 = up, counter-clockwise).
glm::vec2 OnDial(float rotation, float r) {
  const float a = glm::radians(rotation + 90);
  return {std::cos(a) * r, std::sin(a) * r};
}

template <class T>
Ref<T> R(T* p) {
  return Ref<T>(p);
}

// Tweens of one node die with it, so the lambdas may hold it plainly.
void PunchScale(RectTransform* rt, float amount, float seconds) {
  Tweens::KillTweensOf(rt);
  rt->localScale = glm::vec2(1.0f);
  Tweens::Punch([rt] { return rt->localScale; }, [rt](const glm::vec2& v) { rt->localScale = v; }, glm::vec2(amount),
                seconds, 3, 0.5f)
      .SetTarget(rt);
}

void Shake(RectTransform* rt, float amount, float seconds) {
  Tweens::KillTweensOf(rt);
  rt->anchoredPosition = glm::vec2(0.0f);
  Tweens::Punch([rt] { return rt->anchoredPosition; }, [rt](const glm::vec2& v) { rt->anchoredPosition = v; },
                glm::vec2(amount, amount * 0.6f), seconds, 24, 0.8f)
      .SetTarget(rt);
}

// The alpha of a shape's border (the edge glows).
Tween TweenBorderAlpha(Shape* s, float alpha, float seconds) {
  return Tweens::To([s] { return s->borderColor.a; }, [s](const float& a) { s->borderColor.a = a; }, alpha, seconds)
      .SetTarget(s);
}

// What the builder hands from one section to the next.
struct Parts {
  RaceHud hud;
  GameObject* root = nullptr;      // the safe area of the HUD canvas
  GameObject* effects = nullptr;   // full-screen overlays, above the widgets
  RectTransform* dial = nullptr;   // the tachometer face (punched on shifts)
  Shape* dialGlow = nullptr;
  Shape* nitroGlow = nullptr;
  Shape* redEdges = nullptr;
  Shape* blueEdges = nullptr;
  Shape* whiteFlash = nullptr;
  ShiftLight* shiftLight = nullptr;  // the dial's own, read by the lamps above the car
};

// ---- Tachometer ----

constexpr float kDial = 500;
constexpr float kNeedleMin = 135;   // 0 RPM: down-left
constexpr float kNeedleMax = -135;  // 8000 RPM: down-right

void BuildTachometer(Parts& parts) {
  const ui::Theme& t = ui::theme();
  RectTransform* node = Corner(parts.root, "Tachometer", {0, 0}, {kDial + 40, kDial + 40}, {30, 20});
  AddView(node->gameObject(), "Tachometer", true, Slide({-1, 0}, 0.45f), Fade(0.25f));
  Tachometer* tach = node->gameObject()->AddComponent<Tachometer>();
  tach->arrowMinRotation = kNeedleMin;
  tach->arrowMaxRotation = kNeedleMax;
  tach->maxRPM = 8000;

  parts.dialGlow = ui::CreateShape(node->gameObject(), "Glow", Shape::Kind::Circle, glm::vec2(kDial + 150),
                                   WithAlpha(t.go, 0));
  parts.dialGlow->softness = 70;
  parts.dialGlow->additive = true;
  parts.dialGlow->raycastTarget = false;

  Shape* halo = ui::CreateShape(node->gameObject(), "ShiftHalo", Shape::Kind::Circle, glm::vec2(kDial + 70),
                                WithAlpha(t.go, 0));
  halo->thickness = 44;
  halo->softness = 26;
  halo->additive = true;
  halo->raycastTarget = false;

  Shape* face = ui::CreateShape(node->gameObject(), "Dial", Shape::Kind::Circle, glm::vec2(kDial), HexColor("#1B2233"));
  face->gradient = true;
  face->colorBottom = HexColor("#07090F");
  face->borderColor = glm::vec4(1, 1, 1, 0.16f);
  face->borderWidth = 4;
  face->shadow = true;
  face->shadowBlur = 40;
  face->raycastTarget = false;
  parts.dial = face->GetComponent<RectTransform>();
  GameObject* dial = face->gameObject();

  const float ringR = kDial * 0.5f - 22;
  auto arc = [&](const std::string& name, float fromRot, float toRot, float width, glm::vec4 colour) {
    Shape* a = ui::CreateShape(dial, name, Shape::Kind::Arc, glm::vec2(ringR * 2 + width), colour);
    a->thickness = width;
    a->startAngle = std::min(fromRot, toRot) + 90;
    a->endAngle = std::max(fromRot, toRot) + 90;
    a->raycastTarget = false;
    return a;
  };
  arc("Scale", kNeedleMin, kNeedleMax, 10, glm::vec4(1, 1, 1, 0.18f));
  arc("RedZone", tach->NeedleAngle(7200), kNeedleMax, 14, t.stop);

  float from = 0, to = 0;
  Tachometer::PerfectShiftRpm(1, from, to);
  Shape* green = arc("GreenZone", tach->NeedleAngle(from), tach->NeedleAngle(to), 26, t.go);
  green->softness = 2;
  tach->greenZone = R(green->gameObject());

  for (int k = 0; k <= 8; ++k) {
    const float rot = tach->NeedleAngle(k * 1000.0f);
    RectTransform* tick = ui::CreateShape(dial, "Tick" + std::to_string(k), Shape::Kind::Rect, {7, 30},
                                          k >= 7 ? t.stop : glm::vec4(1, 1, 1, 0.9f), OnDial(rot, ringR - 28))
                              ->GetComponent<RectTransform>();
    tick->localRotation = rot;
    tick->GetComponent<Shape>()->cornerRadius = 3;
    tick->GetComponent<Shape>()->raycastTarget = false;
    if (k < 8) {
      const float half = tach->NeedleAngle(k * 1000.0f + 500);
      RectTransform* minor = ui::CreateShape(dial, "Minor" + std::to_string(k), Shape::Kind::Rect, {4, 16},
                                             glm::vec4(1, 1, 1, 0.45f), OnDial(half, ringR - 22))
                                 ->GetComponent<RectTransform>();
      minor->localRotation = half;
      minor->GetComponent<Shape>()->raycastTarget = false;
    }
  }

  // The needle turns about the dial's centre; drawn pointing up at rotation 0.
  RectTransform* pivot = ui::CreateNode(dial, "NeedlePivot", {10, 10});
  pivot->localRotation = kNeedleMin;
  Shape* needle = ui::CreateShape(pivot->gameObject(), "Needle", Shape::Kind::Rect, {14, ringR - 10},
                                  HexColor("#FF4B2B"), {0, (ringR - 10) * 0.5f});
  needle->gradient = true;
  needle->colorBottom = HexColor("#FFB35C");
  needle->cornerRadius = 7;
  needle->shadow = true;
  needle->shadowBlur = 12;
  needle->shadowOffset = {0, -4};
  needle->raycastTarget = false;
  tach->arrowRotationHandle = R(pivot);
  // The numbers lie over the needle, so the needle resting at idle never hides the "1".
  for (int k = 0; k <= 8; ++k)
    Text(dial, "Rpm" + std::to_string(k), std::to_string(k), 40, {70, 50}, OnDial(tach->NeedleAngle(k * 1000.0f), ringR - 74),
         k >= 7 ? t.stop : glm::vec4(1, 1, 1, 0.85f));
  Text(dial, "RpmUnit", "x1000 RPM", 22, {200, 30}, {0, 118}, t.textDim, false);
  ShiftLight* light = node->gameObject()->AddComponent<ShiftLight>();
  light->tachometer = R(tach);
  light->halo = R(halo);
  light->goColor = t.go;
  light->overColor = t.stop;
  parts.shiftLight = light;

  Shape* hub = ui::CreateShape(dial, "Hub", Shape::Kind::Circle, {150, 150}, HexColor("#2B3450"));
  hub->gradient = true;
  hub->colorBottom = HexColor("#0E1220");
  hub->borderColor = glm::vec4(1, 1, 1, 0.35f);
  hub->borderWidth = 4;
  hub->shadow = true;
  hub->raycastTarget = false;
  Label* gear = Text(hub->gameObject(), "Gear", "0", 104, {150, 130}, {0, 4});
  gear->gameObject()->AddComponent<LabelPunch>()->punch = 0.35f;
  tach->gear = R(gear);
  Text(hub->gameObject(), "GearCaption", "GEAR", 20, {150, 30}, {0, -52}, t.textDim);

  // Low enough and small enough that three digits clear the "0" and the "8" beside them.
  Label* speed = Text(dial, "Speed", "0", 74, {220, 84}, {0, -164});
  tach->speed = R(speed);
  Text(dial, "SpeedUnit", "MPH", 26, {200, 32}, {0, -212}, t.textDim);

  parts.hud.tachometer = tach;
}

// The row of shift lamps, top centre under the progress bar: where the eye is, on the car.
void BuildShiftLightBar(Parts& parts) {
  const ui::Theme& t = ui::theme();
  constexpr int kLamps = 8;
  constexpr float kPitch = 58;
  RectTransform* node = Corner(parts.root, "ShiftLights", {0.5f, 1}, {kLamps * kPitch + 30, 58}, {0, -164});
  // It comes and goes with the tachometer it repeats.
  AddView(node->gameObject(), "ShiftLights", true, Fade(0.25f), Fade(0.25f));
  Shape* plate = node->gameObject()->AddComponent<Shape>();
  plate->color = glm::vec4(0.02f, 0.03f, 0.07f, 0.6f);
  plate->cornerRadius = 29;
  plate->raycastTarget = false;
  ShiftLightBar* bar = node->gameObject()->AddComponent<ShiftLightBar>();
  bar->light = R(parts.shiftLight);
  bar->nearColor = t.gold;
  bar->goColor = t.go;
  bar->overColor = t.stop;
  for (int i = 0; i < kLamps; ++i) {
    Shape* lamp = ui::CreateShape(node->gameObject(), "Lamp" + std::to_string(i), Shape::Kind::Rect, bar->lampSize,
                                  bar->offColor, {(i - (kLamps - 1) * 0.5f) * kPitch, 0});
    lamp->raycastTarget = false;
    bar->lamps.push_back(R(lamp));
  }
}

// ---- Nitro ----

constexpr glm::vec2 kNitroCentre{-470, 210};  // from the bottom right corner
constexpr float kNitroButton = 210;
constexpr float kNitroRing = 300;
constexpr float kNitroSweep = 0.8f;  // share of the ring the gauge covers

void BuildNitro(Parts& parts) {
  const ui::Theme& t = ui::theme();
  const glm::vec4 cyan = HexColor("#29D3FF");

  RectTransform* bar = Corner(parts.root, "NitroBar", {1, 0}, glm::vec2(kNitroRing), kNitroCentre);
  bar->pivot = {0.5f, 0.5f};
  AddView(bar->gameObject(), "NitroBar", true, Pop(0.6f, 0.35f), Fade(0.25f));
  NitroBar* gauge = bar->gameObject()->AddComponent<NitroBar>();
  // The gauge runs clockwise from the bottom left: the image is turned so its radial fill starts there.
  bar->localRotation = 360 * kNitroSweep * 0.5f;

  Image* track = ui::CreateImage(bar->gameObject(), "Track", glm::vec2(kNitroRing), hud_art::Ring(0.12f),
                                 glm::vec4(1, 1, 1, 0.14f));
  track->fillMethod = Image::FillMethod::Radial360;
  track->fillAmount = kNitroSweep;
  track->raycastTarget = false;
  Image* fill = ui::CreateImage(bar->gameObject(), "Fill", glm::vec2(kNitroRing), hud_art::Ring(0.12f), cyan);
  fill->fillMethod = Image::FillMethod::Radial360;
  fill->raycastTarget = false;
  gauge->barMaskFillImage = R(fill);
  gauge->barMinFillValue = 0;
  gauge->barMaxFillValue = kNitroSweep;

  RectTransform* glowPivot = ui::CreateNode(bar->gameObject(), "GlowPivot", {10, 10});
  Shape* glow = ui::CreateShape(glowPivot->gameObject(), "Glow", Shape::Kind::Circle, {46, 46}, WithAlpha(cyan, 0.9f),
                                {0, kNitroRing * 0.5f - 9});
  glow->softness = 14;
  glow->additive = true;
  glow->raycastTarget = false;
  gauge->glowRotationHandle = R(glowPivot);
  gauge->glowMinRotation = 0;
  gauge->glowMaxRotation = -360 * kNitroSweep;
  gauge->UpdateNitro(1);

  // What stays when the nitro button goes (nitro spent, or the race lost at the start): a dim,
  // empty button inside the gauge, so the corner does not read as a broken ring.
  RectTransform* spent = ui::CreateNode(bar->gameObject(), "NitroSpent", glm::vec2(kNitroButton));
  spent->localRotation = -bar->localRotation;
  Shape* hollow = spent->gameObject()->AddComponent<Shape>();
  hollow->kind = Shape::Kind::Circle;
  hollow->color = glm::vec4(0.08f, 0.10f, 0.16f, 0.75f);
  hollow->borderColor = glm::vec4(1, 1, 1, 0.18f);
  hollow->borderWidth = 4;
  hollow->raycastTarget = false;
  Text(spent->gameObject(), "Caption", "NITRO", 40, {200, 60}, {0, 10}, glm::vec4(1, 1, 1, 0.35f));
  Text(spent->gameObject(), "Empty", "EMPTY", 24, {200, 30}, {0, -34}, glm::vec4(1, 1, 1, 0.35f));

  RectTransform* pedal = Corner(parts.root, "NitroPedal", {1, 0}, glm::vec2(kNitroButton), kNitroCentre);
  pedal->pivot = {0.5f, 0.5f};
  // Visible from the start (under the loading screen) so that pausing and resuming never brings
  // back a button the spent nitro took away.
  AddView(pedal->gameObject(), "NitroPedal", false, Pop(0.6f, 0.3f), Pop(0.6f, 0.25f));
  Shape* button = pedal->gameObject()->AddComponent<Shape>();
  button->kind = Shape::Kind::Circle;
  button->color = HexColor("#3AA0FF");
  button->gradient = true;
  button->colorBottom = HexColor("#1038B8");
  button->borderColor = glm::vec4(0.75f, 0.95f, 1, 0.7f);
  button->borderWidth = 5;
  button->shadow = true;
  button->shadowBlur = 30;
  Selectable* look = pedal->gameObject()->AddComponent<Selectable>();
  look->pressedScale = 0.9f;
  parts.hud.nitroPedal = pedal->gameObject()->AddComponent<NitroPedal>();

  parts.nitroGlow = ui::CreateShape(pedal->gameObject(), "Glow", Shape::Kind::Circle, glm::vec2(kNitroButton + 80),
                                    WithAlpha(cyan, 0));
  parts.nitroGlow->softness = 40;
  parts.nitroGlow->additive = true;
  parts.nitroGlow->raycastTarget = false;
  Shape* shine = ui::CreateShape(pedal->gameObject(), "Shine", Shape::Kind::Circle, {150, 80}, glm::vec4(1, 1, 1, 0.18f),
                                 {0, 48});
  shine->softness = 10;
  shine->raycastTarget = false;
  Text(pedal->gameObject(), "Caption", "NITRO", 46, {200, 60}, {0, 2});
  Text(pedal->gameObject(), "Hint", "N2O", 24, {200, 30}, {0, -44}, glm::vec4(1, 1, 1, 0.7f));

  parts.hud.nitroBar = gauge;
  (void)t;
}

// ---- Gas pedal ----

// The launch prompt: a glow around the pedal and a bubble above it, hidden until "GO!".
void BuildLaunchPrompt(Parts& parts, RectTransform* pedal) {
  const ui::Theme& t = ui::theme();
  Shape* glow = ui::CreateStretched(pedal->gameObject(), "PromptGlow", {-40, -40, -40, -40})->gameObject()->AddComponent<Shape>();
  glow->color = glm::vec4(0.0f);
  glow->cornerRadius = 80;
  glow->borderColor = WithAlpha(t.accent, 0);
  glow->borderWidth = 30;
  glow->softness = 30;
  glow->additive = true;
  glow->raycastTarget = false;

  RectTransform* bubble = ui::CreateNode(pedal->gameObject(), "PromptBubble", {300, 112}, {-25, 270});
  Shape* plate = bubble->gameObject()->AddComponent<Shape>();
  plate->color = glm::vec4(0.02f, 0.03f, 0.07f, 0.85f);
  plate->cornerRadius = 28;
  plate->borderColor = WithAlpha(t.accent, 0.9f);
  plate->borderWidth = 4;
  plate->raycastTarget = false;
  Text(bubble->gameObject(), "Hold", "HOLD GAS", 44, {290, 54}, {0, 20}, t.accent);
  Text(bubble->gameObject(), "How", "Up key or touch", 26, {290, 34}, {0, -26}, t.text, false);
  bubble->gameObject()->SetActive(false);

  LaunchPrompt* prompt = pedal->gameObject()->AddComponent<LaunchPrompt>();
  prompt->glow = R(glow);
  prompt->bubble = R(bubble);
  parts.hud.launchPrompt = prompt;
}

void BuildGasPedal(Parts& parts) {
  RectTransform* node = Corner(parts.root, "GasPedal", {1, 0}, {250, 380}, {-50, 40});
  AddView(node->gameObject(), "GasPedal", true, Slide({1, 0}, 0.45f), Fade(0.25f));
  Shape* plate = node->gameObject()->AddComponent<Shape>();
  plate->kind = Shape::Kind::Rect;
  plate->cornerRadius = 46;
  plate->color = HexColor("#5B6272");
  plate->gradient = true;
  plate->colorBottom = HexColor("#22262F");
  plate->borderColor = glm::vec4(1, 1, 1, 0.35f);
  plate->borderWidth = 5;
  plate->shadow = true;
  plate->shadowBlur = 34;
  Selectable* look = node->gameObject()->AddComponent<Selectable>();
  look->pressedScale = 0.93f;
  parts.hud.gasPedal = node->gameObject()->AddComponent<GasPedal>();

  // The grip ridges of a metal pedal.
  for (int i = 0; i < 6; ++i) {
    Shape* ridge = ui::CreateShape(node->gameObject(), "Ridge" + std::to_string(i), Shape::Kind::Rect, {170, 16},
                                   HexColor("#181B22"), {0, 70 - i * 40.0f});
    ridge->cornerRadius = 8;
    ridge->borderColor = glm::vec4(1, 1, 1, 0.12f);
    ridge->borderWidth = 2;
    ridge->raycastTarget = false;
  }
  Text(node->gameObject(), "Caption", "GAS", 54, {240, 70}, {0, 140}, ui::theme().accent);

  // The pedal's edge lights up while it is held.
  Shape* lit = ui::CreateStretched(node->gameObject(), "Lit", {-14, -14, -14, -14})->gameObject()->AddComponent<Shape>();
  lit->color = glm::vec4(0.0f);
  lit->cornerRadius = 58;
  lit->borderColor = WithAlpha(ui::theme().accent, 0);
  lit->borderWidth = 22;
  lit->softness = 18;
  lit->additive = true;
  lit->raycastTarget = false;
  Ref<Shape> edge(lit);
  GasPedal::IsPressed.Subscribe(parts.hud.gasPedal->SharedFromThis<GasPedal>(), [edge](bool pressed) {
    if (!edge) return;
    Tweens::KillTweensOf(edge.get());
    TweenBorderAlpha(edge.get(), pressed ? 0.9f : 0, pressed ? 0.08f : 0.25f);
  });

  BuildLaunchPrompt(parts, node);
}

// ---- Progress ----

void BuildProgress(Parts& parts) {
  const ui::Theme& t = ui::theme();
  RectTransform* node = Corner(parts.root, "RaceProgress", {0.5f, 1}, {980, 130}, {0, -26});
  AddView(node->gameObject(), "RaceProgress", true, Slide({0, 1}, 0.45f), Fade(0.25f));
  Shape* panel = node->gameObject()->AddComponent<Shape>();
  panel->cornerRadius = 36;
  panel->color = glm::vec4(0.05f, 0.07f, 0.12f, 0.72f);
  panel->borderColor = glm::vec4(1, 1, 1, 0.12f);
  panel->borderWidth = 2;
  panel->raycastTarget = false;

  Text(node->gameObject(), "Start", "START", 22, {100, 30}, {-418, 0}, t.textDim);
  // A chequered flag at the finish.
  RectTransform* flag = ui::CreateNode(node->gameObject(), "Finish", {48, 80}, {440, 0});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x) {
      Shape* sq = ui::CreateShape(flag->gameObject(), "Square", Shape::Kind::Rect, {16, 16},
                                  (x + y) % 2 ? glm::vec4(0.1f, 0.1f, 0.1f, 1) : glm::vec4(1.0f),
                                  {-16 + x * 16.0f, 32 - y * 16.0f});
      sq->raycastTarget = false;
    }

  auto lane = [&](const std::string& name, float y) {
    Slider* s = ui::CreateSlider(node->gameObject(), name, {700, 10}, 0, 1, false);
    s->GetComponent<RectTransform>()->anchoredPosition = {40, y};
    s->interactable = false;
    s->disabledTint = glm::vec4(1.0f);
    s->GetComponent<Shape>()->raycastTarget = false;
    s->fillRect->GetComponent<Shape>()->color = glm::vec4(1, 1, 1, 0.35f);
    s->fillRect->GetComponent<Shape>()->gradient = false;
    // The car marker replaces the round handle.
    GameObject* handle = s->handleRect->gameObject();
    handle->GetComponent<Shape>()->SetEnabled(false);
    s->handleRect->sizeDelta = {84, 42};
    Image* outline = ui::CreateImage(handle, "Outline", {92, 48}, hud_art::CarMarker(), glm::vec4(0, 0, 0, 0.65f));
    outline->raycastTarget = false;
    Image* paint = ui::CreateImage(handle, "CarPaint", {84, 42}, hud_art::CarMarker(), glm::vec4(1.0f));
    paint->raycastTarget = false;
    RaceProgressSlider* marker = s->gameObject()->AddComponent<RaceProgressSlider>();
    marker->slider = R(s);
    marker->carPaint = R(paint);
    return marker;
  };
  parts.hud.opponentProgress = lane("OpponentProgress", 26);
  parts.hud.playerProgress = lane("PlayerProgress", -26);
}

// ---- Messages ----

void BuildMessages(Parts& parts) {
  RectTransform* node = ui::CreateStretched(parts.root, "RaceMessages");
  AddView(node->gameObject(), "RaceMessages", true, Fade(0.2f), Fade(0.2f));

  RectTransform* frame = ui::CreateNode(node->gameObject(), "PreGameTimeFrame", {1000, 320}, {0, 110});
  Shape* shade = ui::CreateShape(frame->gameObject(), "Shade", Shape::Kind::Circle, {900, 420},
                                 glm::vec4(0, 0, 0, 0.3f));
  shade->softness = 140;
  shade->raycastTarget = false;
  // The plate behind the early-press warning, below the countdown's text so it stays behind it.
  Shape* warningPlate = ui::CreateShape(frame->gameObject(), "WarningBackdrop", Shape::Kind::Rect, {10, 10},
                                        glm::vec4(0.02f, 0.03f, 0.07f, 0));
  warningPlate->softness = 6;
  warningPlate->raycastTarget = false;
  // One line: the warning is a sentence and reads as one.
  Label* timer = Text(frame->gameObject(), "PreGameTimer", "", 230, {1000, 300}, {0, 0});
  LabelBackdrop* warningBack = warningPlate->gameObject()->AddComponent<LabelBackdrop>();
  warningBack->label = R(timer);
  warningBack->minLength = 4;
  LabelPunch* pop = timer->gameObject()->AddComponent<LabelPunch>();
  pop->punch = 0.45f;
  pop->duration = 0.4f;
  parts.hud.preGameTimeFrame = frame->gameObject();
  parts.hud.preGameTimer = timer;

  auto backdrop = [&](const std::string& name, glm::vec2 pos) {
    Shape* pill = ui::CreateShape(node->gameObject(), name, Shape::Kind::Rect, {10, 10}, glm::vec4(0.02f, 0.03f, 0.07f, 0),
                                  pos);
    pill->softness = 6;
    pill->raycastTarget = false;
    return pill->gameObject()->AddComponent<LabelBackdrop>();
  };
  LabelBackdrop* messageBack = backdrop("MessageBackdrop", {0, 215});
  LabelBackdrop* falstartBack = backdrop("FalstartBackdrop", {0, 150});
  Label* message = Text(node->gameObject(), "ReactionTimer", "", 70, {1400, 100}, {0, 215});
  messageBack->label = R(message);
  LabelPunch* punch = message->gameObject()->AddComponent<LabelPunch>();
  punch->bigText = "Perfect Shift";
  parts.hud.reactionTimer = message;

  Label* falstart = Text(node->gameObject(), "FalstartTimer", "", 76, {1400, 100}, {0, 150}, ui::theme().stop);
  falstart->gameObject()->AddComponent<LabelPunch>();
  falstartBack->label = R(falstart);
  parts.hud.falstartTimer = falstart;
}

// ---- Pause ----

Button* RoundButton(GameObject* parent, const std::string& name, hud_art::IconKind icon, float size, glm::vec2 pos) {
  Button* b = ui::CreateButton(parent, name, "", {size, size}, HexColor("#39425A"), HexColor("#1A2030"));
  RectTransform* rt = b->GetComponent<RectTransform>();
  rt->anchoredPosition = pos;
  b->GetComponent<Shape>()->cornerRadius = size * 0.5f;
  Image* img = ui::CreateImage(b->gameObject(), "Icon", glm::vec2(size * 0.62f), hud_art::Icon(icon));
  img->raycastTarget = false;
  return b;
}

void BuildPauseButton(Parts& parts) {
  RectTransform* node = Corner(parts.root, "PauseButton", {0, 1}, {116, 116}, {44, -34});
  AddView(node->gameObject(), "PauseButton", true, Pop(0.5f, 0.3f), Fade(0.2f));
  Button* b = RoundButton(node->gameObject(), "Button", hud_art::IconKind::Pause, 116, {0, 0});
  PauseButton* pause = node->gameObject()->AddComponent<PauseButton>();
  Ref<PauseButton> ref(pause);
  b->onClick.Subscribe(pause->SharedFromThis<PauseButton>(), [ref] {
    if (ref) ref->PauseTheGame();
  });
  parts.hud.pauseButton = pause;
}

void BuildPausePanel(Parts& parts, GameObject* canvasRoot) {
  const ui::Theme& t = ui::theme();
  RectTransform* node = ui::CreateStretched(canvasRoot, "PausePanel");
  AddView(node->gameObject(), "PausePanel", true, Fade(0.2f), Fade(0.2f));
  Shape* dim = node->gameObject()->AddComponent<Shape>();
  dim->color = t.dim;

  Shape* panel = ui::CreatePanel(node->gameObject(), "Panel", {980, 660});
  GameObject* p = panel->gameObject();
  Text(p, "Title", "PAUSED", 88, {900, 110}, {0, 240});
  Shape* rule = ui::CreateShape(p, "Rule", Shape::Kind::Rect, {320, 6}, t.accent, {0, 180});
  rule->cornerRadius = 3;

  PausePanel* pause = node->gameObject()->AddComponent<PausePanel>();
  Ref<PausePanel> ref(pause);
  auto owner = pause->SharedFromThis<PausePanel>();

  Button* sound = RoundButton(p, "SoundButton", hud_art::IconKind::SoundOn, 150, {-110, 60});
  Button* vibration = RoundButton(p, "VibrationButton", hud_art::IconKind::VibrationOn, 150, {110, 60});
  Text(p, "SoundCaption", "SOUND", 26, {200, 36}, {-110, -36}, t.textDim);
  Text(p, "VibrationCaption", "VIBRATION", 26, {220, 36}, {110, -36}, t.textDim);
  pause->soundIcon = R(sound->gameObject()->Find("Icon")->GetComponent<Image>());
  pause->vibrationsIcon = R(vibration->gameObject()->Find("Icon")->GetComponent<Image>());
  pause->soundOn = hud_art::Icon(hud_art::IconKind::SoundOn);
  pause->soundOff = hud_art::Icon(hud_art::IconKind::SoundOff);
  pause->vibrationsOn = hud_art::Icon(hud_art::IconKind::VibrationOn);
  pause->vibrationsOff = hud_art::Icon(hud_art::IconKind::VibrationOff);
  sound->onClick.Subscribe(owner, [ref] {
    if (ref) ref->ToggleSound();
  });
  vibration->onClick.Subscribe(owner, [ref] {
    if (ref) ref->ToggleVibrations();
  });

  Button* resume = ui::CreateButton(p, "ResumeButton", "RESUME", {420, 120}, t.go, t.goDark);
  resume->GetComponent<RectTransform>()->anchoredPosition = {-220, -140};
  resume->onClick.Subscribe(owner, [] { race_links::PauseGame(); });

  Image* restartLook = ui::CreateImage(p, "RestartButton", {420, 120}, hud_art::RestartButton(true));
  restartLook->GetComponent<RectTransform>()->anchoredPosition = {220, -140};
  Button* restart = restartLook->gameObject()->AddComponent<Button>();
  restart->onClick.Subscribe(owner, [ref] {
    if (ref) ref->RestartRaceButton();
  });
  pause->restartButtonImage = R(restartLook);
  pause->restartButtonSprites = {hud_art::RestartButton(true), hud_art::RestartButton(false)};

  // The bubble over the restart button that says why it is greyed.
  RectTransform* bubble = ui::CreateNode(p, "RestartBubble", {520, 96}, {220, -30});
  CanvasGroup* group = bubble->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Shape* bubbleBg = bubble->gameObject()->AddComponent<Shape>();
  bubbleBg->cornerRadius = 26;
  bubbleBg->color = HexColor("#FFF4D6");
  bubbleBg->shadow = true;
  bubbleBg->raycastTarget = false;
  Shape* tail = ui::CreateShape(bubble->gameObject(), "Tail", Shape::Kind::Rect, {30, 30}, HexColor("#FFF4D6"), {0, -46});
  tail->GetComponent<RectTransform>()->localRotation = 45;
  tail->raycastTarget = false;
  Label* bubbleText = Text(bubble->gameObject(), "Text", "", 32, {500, 80}, {0, 0}, HexColor("#3A2A10"));
  pause->restartBubbleCanvasGroup = R(group);
  pause->restartBubbleText = R(bubbleText);

  Button* exit = ui::CreateButton(p, "ExitButton", "EXIT RACE", {420, 100}, t.stop, t.stopDark);
  exit->GetComponent<RectTransform>()->anchoredPosition = {0, -268};
  exit->onClick.Subscribe(owner, [] { race_links::PauseExit(); });

  parts.hud.pausePanel = pause;
}

// ---- Result banner ----

void BuildResult(Parts& parts) {
  RectTransform* node = ui::CreateNode(parts.root, "ResultBanner", {1100, 260}, {0, 150});
  AddView(node->gameObject(), "ResultBanner", true, Pop(0.3f, 0.45f), Fade(0.3f));
  // A warm burst behind the ribbon.
  Shape* glow = ui::CreateShape(node->gameObject(), "Glow", Shape::Kind::Circle, {1300, 440}, glm::vec4(1, 0.85f, 0.5f, 0.22f));
  glow->softness = 180;
  glow->additive = true;
  glow->raycastTarget = false;
  Image* banner = ui::CreateImage(node->gameObject(), "Banner", {1100, 260}, hud_art::ResultBanner(true));
  banner->raycastTarget = false;
  // The margin on its plate above the ribbon, coloured by the result: below it stands the car.
  Shape* plate = ui::CreateShape(node->gameObject(), "MarginBackdrop", Shape::Kind::Rect, {10, 10},
                                 glm::vec4(0.02f, 0.03f, 0.07f, 0), {0, 180});
  plate->softness = 6;
  plate->raycastTarget = false;
  Label* margin = Text(node->gameObject(), "Margin", "", 60, {600, 80}, {0, 180});
  LabelBackdrop* marginBack = plate->gameObject()->AddComponent<LabelBackdrop>();
  marginBack->label = R(margin);
  parts.hud.finishMargin = margin;
  ResultView* result = node->gameObject()->AddComponent<ResultView>();
  result->resultImage = R(banner);
  result->winSprite = hud_art::ResultBanner(true);
  result->loseSprite = hud_art::ResultBanner(false);
  parts.hud.resultView = result;
}

// ---- Effects ----

Shape* EdgeGlow(GameObject* parent, const std::string& name, glm::vec4 colour) {
  Shape* s = ui::CreateStretched(parent, name, {-40, -40, -40, -40})->gameObject()->AddComponent<Shape>();
  s->color = glm::vec4(0.0f);
  s->borderColor = WithAlpha(colour, 0);
  s->borderWidth = 150;
  s->softness = 150;
  s->raycastTarget = false;
  return s;
}

// Lights a border glow at `alpha` and lets it die away.
void FlashEdges(Shape* s, float alpha, float seconds) {
  Tweens::KillTweensOf(s);
  s->borderColor.a = alpha;
  TweenBorderAlpha(s, 0, seconds).SetEase(Ease::OutQuad);
}

// A feedback player of the HUD: its haptic pattern and camera shake, and what it draws, on Played.
FeedbackPlayer* NewFeedback(GameObject* parent, const std::string& name, const std::string& haptic,
                            float shake, std::function<void()> draw) {
  FeedbackPlayer* f = ui::CreateNode(parent, name, {0, 0})->gameObject()->AddComponent<FeedbackPlayer>();
  f->hapticPattern = haptic;
  f->cameraShake.amplitude = shake;
  if (draw) f->Played.Subscribe(f->SharedFromThis<FeedbackPlayer>(), std::move(draw));
  return f;
}

void BuildEffects(Parts& parts) {
  const ui::Theme& t = ui::theme();
  parts.effects = ui::CreateStretched(parts.root, "Effects")->gameObject();
  parts.redEdges = EdgeGlow(parts.effects, "RedEdges", t.stop);
  parts.blueEdges = EdgeGlow(parts.effects, "BlueEdges", HexColor("#29D3FF"));
  parts.whiteFlash = ui::CreateStretched(parts.effects, "Flash", {-40, -40, -40, -40})->gameObject()->AddComponent<Shape>();
  parts.whiteFlash->color = glm::vec4(1, 1, 1, 0);
  parts.whiteFlash->raycastTarget = false;

  // The effects reach the HUD's nodes through references: a feedback stopped while the scene is
  // being unloaded finds them gone.
  GameObject* holder = ui::CreateNode(parts.root, "Feedbacks", {0, 0})->gameObject();
  Tachometer* tach = parts.hud.tachometer.get();
  Ref<Shape> glow(parts.dialGlow), red(parts.redEdges), blue(parts.blueEdges), flash(parts.whiteFlash),
      nitroGlow(parts.nitroGlow);
  Ref<RectTransform> dial(parts.dial), widgets(parts.root->GetComponent<RectTransform>()),
      frame(RectTransform::Of(parts.hud.preGameTimeFrame.get()));
  Ref<Label> gear(tach->gear);

  auto flashOf = [flash](glm::vec4 colour, float seconds) {
    if (!flash) return;
    Tweens::KillTweensOf(flash.get());
    flash->color = colour;
    TweenFade(*flash, 0, seconds);
  };

  parts.hud.perfectChangeGearFeedback = NewFeedback(holder, "PerfectShift", "success", 0, [glow, dial, gear] {
    if (!glow || !dial || !gear) return;
    Tweens::KillTweensOf(glow.get());
    glow->color.a = 0.9f;
    TweenFade(*glow, 0, 0.6f).SetEase(Ease::OutQuad);
    PunchScale(dial.get(), 0.12f, 0.45f);
    Tweens::KillTweensOf(gear.get());
    gear->color = ui::theme().go;
    TweenColor(*gear, glm::vec4(1.0f), 0.6f).SetDelay(0.2f);
  });
  parts.hud.perfectChangeGearFeedback->sound = SoundBank::Load("Sounds/perfect shift");
  parts.hud.perfectChangeGearFeedback->soundVolume = 0.5f;
  parts.hud.changeGearFeedback = NewFeedback(holder, "GearChange", "light", 0, nullptr);
  parts.hud.startFeedback = NewFeedback(holder, "Start", "medium", 0.05f, [dial, flashOf] {
    if (dial) PunchScale(dial.get(), 0.08f, 0.35f);
    flashOf(glm::vec4(1, 1, 1, 0.18f), 0.3f);
  });

  FeedbackPlayer* nitro = NewFeedback(holder, "Nitro", "", 0, [blue, nitroGlow] {
    if (!blue || !nitroGlow) return;
    Tweens::KillTweensOf(blue.get());
    Tweens::KillTweensOf(nitroGlow.get());
    // The blue edges breathe while the nitro burns.
    TweenBorderAlpha(blue.get(), 0.55f, 0.35f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    nitroGlow->color.a = 0.8f;
  });
  auto nitroOut = [blue, nitroGlow] {
    if (blue) FlashEdges(blue.get(), blue->borderColor.a, 0.3f);
    if (nitroGlow) {
      Tweens::KillTweensOf(nitroGlow.get());
      TweenFade(*nitroGlow, 0, 0.3f);
    }
  };
  nitro->Stopped.Subscribe(nitro->SharedFromThis<FeedbackPlayer>(), nitroOut);
  // The car takes the button away when the nitro is spent, without stopping the feedback: the
  // burn's glow ends with the button all the same.
  UIView* pedalView = parts.hud.nitroPedal->GetComponent<UIView>();
  pedalView->OnHideStarted.Subscribe(pedalView->SharedFromThis<UIView>(), nitroOut);
  parts.hud.startNitroFeedback = nitro;

  parts.hud.flipFeedback = NewFeedback(holder, "Flip", "failure", 0.35f, [red, widgets, flashOf] {
    if (red) FlashEdges(red.get(), 1.0f, 1.2f);
    if (widgets) Shake(widgets.get(), 30, 0.7f);
    flashOf(glm::vec4(1, 0.25f, 0.2f, 0.45f), 0.5f);
  });
  parts.hud.rolloverWarningFeedback = NewFeedback(holder, "RolloverWarning", "", 0, [red] {
    if (!red) return;
    const float beat = 0.5f + 0.5f * std::sin(Time::realtimeSinceStartup() * 18.0f);
    FlashEdges(red.get(), 0.45f + 0.4f * beat, 0.3f);
  });
  parts.hud.falstartFeedback = NewFeedback(holder, "Falstart", "warning", 0.1f, [red, frame] {
    if (red) FlashEdges(red.get(), 0.9f, 0.8f);
    if (frame) Shake(frame.get(), 24, 0.5f);
  });
  parts.hud.finishFeedback = NewFeedback(holder, "Finish", "medium", 0, [flashOf] {
    flashOf(glm::vec4(1, 1, 1, 0.55f), 0.45f);
  });
  // The tachometer's own: the gear number already pops (LabelPunch); the dial nudges with it. No
  // haptic: the race's gear-change feedback buzzes for the same shift.
  tach->changeGearFeedbacks = R(NewFeedback(holder, "TachometerGear", "", 0, [dial] {
    if (dial) PunchScale(dial.get(), 0.04f, 0.25f);
  }));
}

// ---- Loading screen ----

LoadingPlayerPanel* DriverCard(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec4 helmet,
                               glm::vec4 visor, glm::vec4 accent) {
  const ui::Theme& t = ui::theme();
  Shape* card = ui::CreatePanel(parent, name, {620, 640}, pos);
  GameObject* c = card->gameObject();
  Shape* band = ui::CreateShape(c, "Band", Shape::Kind::Rect, {620, 12}, accent, {0, 314});
  band->cornerRadius = 6;
  Image* portrait = ui::CreateImage(c, "Portrait", {250, 250}, hud_art::Portrait(helmet, visor));
  portrait->GetComponent<RectTransform>()->anchoredPosition = {0, 160};
  portrait->raycastTarget = false;
  Shape* ring = ui::CreateShape(c, "PortraitRing", Shape::Kind::Circle, {262, 262}, accent, {0, 160});
  ring->thickness = 6;

  LoadingPlayerPanel* panel = c->AddComponent<LoadingPlayerPanel>();
  panel->nameLabel = R(Text(c, "Name", "", 60, {580, 76}, {0, -12}));
  panel->carLabel = R(Text(c, "Car", "", 38, {580, 50}, {0, -76}, t.textDim, false));
  Text(c, "ScoreCaption", "CAR SCORE", 24, {300, 30}, {0, -130}, t.textDim);
  panel->carScore = R(Text(c, "Score", "", 56, {300, 64}, {0, -172}, t.gold));

  Shape* frame = ui::CreateShape(c, "TournamentFrame", Shape::Kind::Rect, {360, 92}, glm::vec4(0, 0, 0, 0.35f),
                                 {0, -256});
  frame->cornerRadius = 46;
  for (int i = 0; i < 3; ++i) {
    // An empty slot for every race of the phase; the mark covers it once the race is run.
    Shape* slot = ui::CreateShape(frame->gameObject(), "Slot" + std::to_string(i), Shape::Kind::Circle, {66, 66},
                                  glm::vec4(1, 1, 1, 0.08f), {-110 + i * 110.0f, 0});
    slot->borderColor = glm::vec4(1, 1, 1, 0.2f);
    slot->borderWidth = 3;
    Image* mark = ui::CreateImage(frame->gameObject(), "Race" + std::to_string(i), {72, 72}, hud_art::TournamentMark(true));
    mark->GetComponent<RectTransform>()->anchoredPosition = {-110 + i * 110.0f, 0};
    panel->tournamentIndicators.push_back(R(mark));
  }
  panel->tournamentFrame = R(frame->gameObject());
  // Outside a tournament there is nothing to show there.
  frame->gameObject()->SetActive(false);
  panel->wonTournament = hud_art::TournamentMark(true);
  panel->lostTournament = hud_art::TournamentMark(false);
  return panel;
}

void BuildLoadingScreen(Parts& parts) {
  const ui::Theme& t = ui::theme();
  Canvas* canvas = ui::CreateCanvas("RaceLoading", 20);
  parts.hud.loadingCanvas = canvas;
  RectTransform* root = ui::CreateStretched(canvas->gameObject(), "LoadingScreen");
  AddView(root->gameObject(), "LoadingScreen", false, Fade(0.2f), Fade(0.5f));
  LoadingView* view = root->gameObject()->AddComponent<LoadingView>();

  Image* background = ui::CreateImage(root->gameObject(), "Background", {100, 100},
                                      hud_art::LoadingBackground(hud_art::Backdrop::Career));
  background->GetComponent<RectTransform>()->Stretch();
  view->backgroundImage = R(background);
  view->careerBackground = hud_art::LoadingBackground(hud_art::Backdrop::Career);
  view->tournamentBackground = hud_art::LoadingBackground(hud_art::Backdrop::Tournament);
  view->betRaceBackground = hud_art::LoadingBackground(hud_art::Backdrop::BetRace);

  RectTransform* top = Corner(root->gameObject(), "Mode", {0.5f, 1}, {900, 130}, {0, -40});
  view->modeLabel = R(Text(top->gameObject(), "ModeLabel", "QUICK RACE", 84, {900, 100}, {0, 10}));
  Shape* underline = ui::CreateShape(top->gameObject(), "Underline", Shape::Kind::Rect, {260, 8}, t.accent, {0, -50});
  underline->cornerRadius = 4;

  LoadingPlayerPanel* player =
      DriverCard(root->gameObject(), "PlayerPanel", {-470, -50}, HexColor("#2F8CFF"), HexColor("#0B1630"), t.blue);
  LoadingPlayerPanel* opponent =
      DriverCard(root->gameObject(), "OpponentPanel", {470, -50}, HexColor("#FF3B4E"), HexColor("#2A0A0E"), t.stop);
  view->playerPanel = R(player);
  view->opponentPanel = R(opponent);

  RectTransform* vs = ui::CreateNode(root->gameObject(), "Versus", {240, 240}, {0, -40});
  Shape* vsGlow = ui::CreateShape(vs->gameObject(), "Glow", Shape::Kind::Circle, {300, 300}, WithAlpha(t.accent, 0.55f));
  vsGlow->softness = 90;
  vsGlow->additive = true;
  Shape* vsDisc = ui::CreateShape(vs->gameObject(), "Disc", Shape::Kind::Circle, {180, 180}, t.accent);
  vsDisc->gradient = true;
  vsDisc->colorBottom = t.accentDark;
  vsDisc->borderColor = glm::vec4(1, 1, 1, 0.6f);
  vsDisc->borderWidth = 5;
  Text(vs->gameObject(), "Text", "VS", 86, {200, 110}, {0, 2});

  Text(root->gameObject(), "Hint", "GET READY", 30, {600, 40}, {0, -470}, t.textDim);

  view->objectToDeactivateOnTutorial = {R(player->gameObject()), R(opponent->gameObject()), R(vs->gameObject())};
  parts.hud.loadingView = view;
}

// ---- UI flow ----

NavigationController* BuildFlow(GameObject* parent) {
  const std::vector<std::string> race = {"Race/Tachometer", "Race/ShiftLights", "Race/NitroBar", "Race/GasPedal",
                                         "Race/PauseButton", "Race/RaceProgress", "Race/RaceMessages"};
  std::vector<std::string> paused = race;
  paused.push_back("Race/PausePanel");
  NavigationGraph g;
  g.name = "Gameplay";
  g.startNode = "Loading";
  g.nodes = {
      {"Loading", {"Race/LoadingScreen"}, {}},
      // Every race node also takes the loading screen away, however it was reached.
      {"Race", race, {"Race/LoadingScreen"}},
      {"Paused", paused, {"Race/LoadingScreen"}},
      {"Finish", {"Race/Tachometer", "Race/NitroBar", "Race/RaceProgress", "Race/RaceMessages", "Race/ResultBanner"},
       {"Race/NitroPedal", "Race/LoadingScreen"}},
  };
  g.transitions = {
      {"ShowHUD", "", "Race"},
      {"Pause", "", "Paused"},
      {"Unpause", "", "Race"},
      {"Finish", "", "Finish"},
  };
  NavigationController* nav = ui::CreateNode(parent, "Flow", {0, 0})->gameObject()->AddComponent<NavigationController>();
  nav->graph = std::move(g);
  return nav;
}

}  // namespace

RaceHud BuildRaceHud() {
  Parts parts;
  Canvas* canvas = ui::CreateCanvas("RaceHUD", 10);
  parts.hud.canvas = canvas;
  RectTransform* safe = ui::CreateStretched(canvas->gameObject(), "SafeArea");
  safe->gameObject()->AddComponent<SafeArea>();
  // The widgets hang under a node of their own so a shake can move them all.
  parts.root = ui::CreateStretched(safe->gameObject(), "Widgets")->gameObject();

  BuildProgress(parts);
  BuildTachometer(parts);
  BuildShiftLightBar(parts);
  BuildNitro(parts);
  BuildGasPedal(parts);
  BuildPauseButton(parts);
  BuildMessages(parts);
  BuildResult(parts);
  BuildEffects(parts);
  BuildPausePanel(parts, canvas->gameObject());
  BuildLoadingScreen(parts);
  parts.hud.flow = BuildFlow(canvas->gameObject());
  return parts.hud;
}

}  // namespace td
