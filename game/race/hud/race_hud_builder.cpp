/*
 * Creates the race HUD's node tree and returns references to the parts that the race flow drives.
 * The section builders share one Parts value: each hangs its widgets under parts.root, stores
 * handles in parts.hud and leaves shapes there for later sections. That makes their order matter,
 * since the lamp row needs the tachometer's shift light, the effects need the dial, nitro pedal
 * and countdown frame, and the layout finds finished nodes by name. Effects are wired as
 * subscriptions that hold references, so they go on working after the builders return.
 */
#include "game/race/hud/race_hud_builder.h"

// The race HUD's widgets, section by section (the pause panel, the loading screen and the flow are
// in race_hud_screens.cpp; what the sections share is in hud_build_parts.h). Sections:
//   ---- Tachometer ----
//   ---- Nitro ----
//   ---- Gas pedal ----
//   ---- Progress ----
//   ---- Messages ----
//   ---- Result banner ----
//   ---- Effects ----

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
#include "game/race/hud/hud_build_parts.h"
#include "game/race/hud/hud_layout.h"
#include "game/race/hud/label_backdrop.h"
#include "game/race/hud/label_punch.h"
#include "game/race/hud/race_links.h"
#include "game/race/hud/shift_light.h"
#include "game/race/hud/shift_light_bar.h"

namespace td {

using namespace hud_build;

namespace {

// ---- Tachometer ----

constexpr float kDial = 500;
// The two ends give a sweep of 270 degrees, with the rotation falling as the revs rise. Ticks,
// numbers and coloured zones ask the tachometer for their angles, so they follow a change made
// here.
constexpr float kNeedleMin = 135;   // 0 RPM: down-left
constexpr float kNeedleMax = -135;  // 8000 RPM: down-right

void BuildTachometer(Parts& parts) {
  const ui::Theme& t = ui::theme();
  RectTransform* node = Corner(parts.root, "Tachometer", {0, 0}, {kDial + 40, kDial + 40}, {30, 20});
  // A little smaller than drawn, so its top stays below the cars and the result banner.
  node->localScale = glm::vec2(0.85f);
  AddView(node->gameObject(), "Tachometer", true, Slide({-1, 0}, kHudEntrance), Fade(0.25f));
  Tachometer* tach = node->gameObject()->AddComponent<Tachometer>();
  // The range goes in before anything is drawn, because the NeedleAngle calls further down place
  // the red zone, the ticks and the numbers by it.
  tach->arrowMinRotation = kNeedleMin;
  tach->arrowMaxRotation = kNeedleMax;
  tach->maxRPM = 8000;

  // Transparent until the perfect-shift feedback lights it. It is 150 units wider than the dial,
  // so it shows 75 units beyond the rim.
  parts.dialGlow = ui::CreateShape(node->gameObject(), "Glow", Shape::Kind::Circle, glm::vec2(kDial + 150),
                                   WithAlpha(t.go, 0));
  parts.dialGlow->softness = 70;
  parts.dialGlow->additive = true;
  parts.dialGlow->raycastTarget = false;

  // Reaches 35 units past the dial's rim and starts transparent; the ShiftLight added below gets
  // it as its halo.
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
  // Feedback punches scale this node. Glow and halo hang beside it under the outer node, so they
  // keep their size while the dial jumps.
  parts.dial = face->GetComponent<RectTransform>();
  GameObject* dial = face->gameObject();

  // 250 - 22 = 228, the radius that the arcs, ticks, numbers and needle length are all measured
  // from.
  const float ringR = kDial * 0.5f - 22;
  // Draws a band between two needle rotations. The size grows with the width, so the outer edge
  // lies half a width past ringR: at 233 for the scale of width 10 and at 241 for the green zone
  // of width 26.
  auto arc = [&](const std::string& name, float fromRot, float toRot, float width, glm::vec4 colour) {
    Shape* a = ui::CreateShape(dial, name, Shape::Kind::Arc, glm::vec2(ringR * 2 + width), colour);
    a->thickness = width;
    // Needle rotations count from straight up and arc angles from the right, hence the 90. The
    // full scale, 135 to -135, becomes -45 to 225. The sorting is needed because higher revs have
    // the smaller rotation.
    a->startAngle = std::min(fromRot, toRot) + 90;
    a->endAngle = std::max(fromRot, toRot) + 90;
    a->raycastTarget = false;
    return a;
  };
  arc("Scale", kNeedleMin, kNeedleMax, 10, glm::vec4(1, 1, 1, 0.18f));
  arc("RedZone", tach->NeedleAngle(7200), kNeedleMax, 14, t.stop);

  float from = 0, to = 0;
  // Fills from and to with the shift window of gear 1, the one the zone is first drawn for. The
  // tachometer gets the zone's node through greenZone.
  Tachometer::PerfectShiftRpm(1, from, to);
  Shape* green = arc("GreenZone", tach->NeedleAngle(from), tach->NeedleAngle(to), 26, t.go);
  green->softness = 2;
  tach->greenZone = R(green->gameObject());

  for (int k = 0; k <= 8; ++k) {
    const float rot = tach->NeedleAngle(k * 1000.0f);
    RectTransform* tick = ui::CreateShape(dial, "Tick" + std::to_string(k), Shape::Kind::Rect, {7, 30},
                                          k >= 7 ? t.stop : glm::vec4(1, 1, 1, 0.9f), OnDial(rot, ringR - 28))
                              ->GetComponent<RectTransform>();
    // The position alone would leave the mark upright; turning it by the same angle makes it point
    // at the centre.
    tick->localRotation = rot;
    tick->GetComponent<Shape>()->cornerRadius = 3;
    tick->GetComponent<Shape>()->raycastTarget = false;
    // Half marks stand between two full ones, the last at 7500. After 8 there is no further
    // thousand, so no half mark either.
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
  // The needle is 218 long and shifted up by half of that, 109, so its foot sits on the pivot and
  // turning the pivot swings the tip round the dial.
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
  // BuildShiftLightBar hands this to the lamp row, so the tachometer has to be built first.
  parts.shiftLight = light;

  Shape* hub = ui::CreateShape(dial, "Hub", Shape::Kind::Circle, {150, 150}, HexColor("#2B3450"));
  hub->gradient = true;
  hub->colorBottom = HexColor("#0E1220");
  hub->borderColor = glm::vec4(1, 1, 1, 0.35f);
  hub->borderWidth = 4;
  hub->shadow = true;
  hub->raycastTarget = false;
  Label* gear = Text(hub->gameObject(), "Gear", "0", 104, {150, 130}, {0, 4});
  // The number pops on its own whenever its text changes, so no gear-change code has to start it.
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
  // The lamps take their state from the tachometer's shift light instead of reading the revs a
  // second time.
  bar->light = R(parts.shiftLight);
  bar->nearColor = t.gold;
  bar->goColor = t.go;
  bar->overColor = t.stop;
  for (int i = 0; i < kLamps; ++i) {
    // Subtracting 3.5 centres the row: lamp 0 sits at -203 and lamp 7 at 203, with 58 units from
    // one to the next.
    Shape* lamp = ui::CreateShape(node->gameObject(), "Lamp" + std::to_string(i), Shape::Kind::Rect, bar->lampSize,
                                  bar->offColor, {(i - (kLamps - 1) * 0.5f) * kPitch, 0});
    lamp->raycastTarget = false;
    // Stored from left to right, in the order they were placed.
    bar->lamps.push_back(R(lamp));
  }
}

// ---- Nitro ----

constexpr glm::vec2 kNitroCentre{-470, 210};  // from the bottom right corner
constexpr float kNitroButton = 210;
constexpr float kNitroRing = 300;
// 0.8 of the circle is 288 degrees. Turning the ring by half of that, 144, leaves the open 72
// degrees centred at the bottom.
constexpr float kNitroSweep = 0.8f;  // share of the ring the gauge covers

void BuildNitro(Parts& parts) {
  const ui::Theme& t = ui::theme();
  const glm::vec4 cyan = HexColor("#29D3FF");

  RectTransform* bar = Corner(parts.root, "NitroBar", {1, 0}, glm::vec2(kNitroRing), kNitroCentre);
  // Ring and button differ in size but share kNitroCentre, so both are placed by their middle. The
  // ring also has to turn about its centre.
  bar->pivot = {0.5f, 0.5f};
  AddView(bar->gameObject(), "NitroBar", true, Pop(0.6f, 0.35f), Fade(0.25f));
  NitroBar* gauge = bar->gameObject()->AddComponent<NitroBar>();
  // The gauge runs clockwise from the bottom left: the image is turned so its radial fill starts there.
  bar->localRotation = 360 * kNitroSweep * 0.5f;

  Image* track = ui::CreateImage(bar->gameObject(), "Track", glm::vec2(kNitroRing), hud_art::Ring(0.12f),
                                 glm::vec4(1, 1, 1, 0.14f));
  track->fillMethod = Image::FillMethod::Radial360;
  // The track ends where the full fill ends, so a full gauge covers it exactly.
  track->fillAmount = kNitroSweep;
  track->raycastTarget = false;
  Image* fill = ui::CreateImage(bar->gameObject(), "Fill", glm::vec2(kNitroRing), hud_art::Ring(0.12f), cyan);
  fill->fillMethod = Image::FillMethod::Radial360;
  fill->raycastTarget = false;
  gauge->barMaskFillImage = R(fill);
  gauge->barMinFillValue = 0;
  gauge->barMaxFillValue = kNitroSweep;

  // The marker sits 141 units out from this pivot, near the ring's edge, so turning the pivot
  // carries it along the ring.
  RectTransform* glowPivot = ui::CreateNode(bar->gameObject(), "GlowPivot", {10, 10});
  Shape* glow = ui::CreateShape(glowPivot->gameObject(), "Glow", Shape::Kind::Circle, {46, 46}, WithAlpha(cyan, 0.9f),
                                {0, kNitroRing * 0.5f - 9});
  glow->softness = 14;
  glow->additive = true;
  glow->raycastTarget = false;
  gauge->glowRotationHandle = R(glowPivot);
  gauge->glowMinRotation = 0;
  // Negative is clockwise, the way the fill grows, and the range is the same 288 degrees. At half
  // nitro the fill covers 144 degrees and the marker stands at -144, right at the tip.
  gauge->glowMaxRotation = -360 * kNitroSweep;
  // Starts the gauge full. The call needs the fill, the pivot and both ranges, so it comes after
  // they are set.
  gauge->UpdateNitro(1);

  // What stays when the nitro button goes (nitro spent, or the race lost at the start): a dim,
  // empty button inside the gauge, so the corner does not read as a broken ring.
  RectTransform* spent = ui::CreateNode(bar->gameObject(), "NitroSpent", glm::vec2(kNitroButton));
  // Takes back the ring's turn of 144 degrees, so the two words inside stand upright.
  spent->localRotation = -bar->localRotation;
  Shape* hollow = spent->gameObject()->AddComponent<Shape>();
  hollow->kind = Shape::Kind::Circle;
  hollow->color = glm::vec4(0.08f, 0.10f, 0.16f, 0.75f);
  hollow->borderColor = glm::vec4(1, 1, 1, 0.18f);
  hollow->borderWidth = 4;
  hollow->raycastTarget = false;
  Text(spent->gameObject(), "Caption", "NITRO", 40, {200, 60}, {0, 10}, glm::vec4(1, 1, 1, 0.35f));
  Text(spent->gameObject(), "Empty", "EMPTY", 24, {200, 30}, {0, -34}, glm::vec4(1, 1, 1, 0.35f));

  // Has the size and centre of the dim NitroSpent button and is created after it, so it covers
  // that one until it hides.
  RectTransform* pedal = Corner(parts.root, "NitroPedal", {1, 0}, glm::vec2(kNitroButton), kNitroCentre);
  pedal->pivot = {0.5f, 0.5f};
  // Visible from the start (under the loading screen) so that pausing and resuming never brings
  // back a button the spent nitro took away.
  AddView(pedal->gameObject(), "NitroPedal", false, Pop(0.6f, 0.3f), Pop(0.6f, 0.25f));
  // This shape keeps its raycast setting, while the glow and shine on top of it turn theirs off,
  // so a touch there still reaches the button.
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

  // Invisible until the nitro feedback in BuildEffects raises its alpha, and faded out again by
  // nitroOut.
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
  // Negative insets let the glow reach 40 units beyond the pedal on each side, so its band shows
  // around the plate.
  Shape* glow = ui::CreateStretched(pedal->gameObject(), "PromptGlow", {-40, -40, -40, -40})->gameObject()->AddComponent<Shape>();
  // The fill stays clear; LaunchPrompt changes only the border's alpha, so nothing tints the pedal
  // itself.
  glow->color = glm::vec4(0.0f);
  glow->cornerRadius = 80;
  glow->borderColor = WithAlpha(t.accent, 0);
  glow->borderWidth = 30;
  glow->softness = 30;
  glow->additive = true;
  glow->raycastTarget = false;

  // A child of the pedal, so it comes and goes with it. BuildLayout looks it up as
  // "GasPedal/PromptBubble", so the name has to match.
  RectTransform* bubble = ui::CreateNode(pedal->gameObject(), "PromptBubble", {300, 112}, {-25, 270});
  Shape* plate = bubble->gameObject()->AddComponent<Shape>();
  plate->color = glm::vec4(0.02f, 0.03f, 0.07f, 0.85f);
  plate->cornerRadius = 28;
  plate->borderColor = WithAlpha(t.accent, 0.9f);
  plate->borderWidth = 4;
  plate->raycastTarget = false;
  Text(bubble->gameObject(), "Hold", "HOLD GAS", 44, {290, 54}, {0, 20}, t.accent);
  Text(bubble->gameObject(), "How", "Up key or touch", 26, {290, 34}, {0, -26}, t.text, false);
  // LaunchPrompt starts as not shown and its Update returns early in that state, so the bubble has
  // to be switched off here.
  bubble->gameObject()->SetActive(false);

  LaunchPrompt* prompt = pedal->gameObject()->AddComponent<LaunchPrompt>();
  prompt->glow = R(glow);
  prompt->bubble = R(bubble);
  parts.hud.launchPrompt = prompt;
}

void BuildGasPedal(Parts& parts) {
  RectTransform* node = Corner(parts.root, "GasPedal", {1, 0}, {250, 380}, {-50, 40});
  AddView(node->gameObject(), "GasPedal", true, Slide({1, 0}, kHudEntrance), Fade(0.25f));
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
    // Six ridges run from y 70 down to -130 in steps of 40, which leaves the top of the pedal to
    // the caption at 140.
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
  // The press event belongs to the class and not to this pedal, so the handler holds a reference
  // and tests it, in case the shape has gone.
  Ref<Shape> edge(lit);
  GasPedal::IsPressed.Subscribe(parts.hud.gasPedal->SharedFromThis<GasPedal>(), [edge](bool pressed) {
    if (!edge) return;
    // Ends the fade still running, or a quick tap would leave press and release pulling at the
    // same alpha. Light comes up in 0.08 s and dies in 0.25 s.
    Tweens::KillTweensOf(edge.get());
    TweenBorderAlpha(edge.get(), pressed ? 0.9f : 0, pressed ? 0.08f : 0.25f);
  });

  BuildLaunchPrompt(parts, node);
}

// ---- Progress ----

void BuildProgress(Parts& parts) {
  const ui::Theme& t = ui::theme();
  RectTransform* node = Corner(parts.root, "RaceProgress", {0.5f, 1}, {980, 130}, {0, -26});
  AddView(node->gameObject(), "RaceProgress", true, Slide({0, 1}, kHudEntrance), Fade(0.25f));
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
      // Fifteen squares of 16 units fill the 48 by 80 flag. An even x + y is white, so the top
      // left corner is white and its neighbours are dark.
      Shape* sq = ui::CreateShape(flag->gameObject(), "Square", Shape::Kind::Rect, {16, 16},
                                  (x + y) % 2 ? glm::vec4(0.1f, 0.1f, 0.1f, 1) : glm::vec4(1.0f),
                                  {-16 + x * 16.0f, 32 - y * 16.0f});
      sq->raycastTarget = false;
    }

  // Builds one lane from a stock slider that only displays: the slider moves its handle, and the
  // handle carries the car.
  auto lane = [&](const std::string& name, float y) {
    Slider* s = ui::CreateSlider(node->gameObject(), name, {700, 10}, 0, 1, false);
    // A lane 700 long centred at 40 runs from -310 to 390, between the "START" caption ending at
    // -368 and the flag beginning at 416.
    s->GetComponent<RectTransform>()->anchoredPosition = {40, y};
    s->interactable = false;
    // A white tint keeps the colours as they are although the slider is not interactable.
    s->disabledTint = glm::vec4(1.0f);
    s->GetComponent<Shape>()->raycastTarget = false;
    s->fillRect->GetComponent<Shape>()->color = glm::vec4(1, 1, 1, 0.35f);
    s->fillRect->GetComponent<Shape>()->gradient = false;
    // The car marker replaces the round handle.
    GameObject* handle = s->handleRect->gameObject();
    // Only the round shape is switched off. The handle object has to stay active, since the slider
    // moves it and the car images hang on it.
    handle->GetComponent<Shape>()->SetEnabled(false);
    s->handleRect->sizeDelta = {84, 42};
    // 8 wider and 6 higher than the paint above it, so a dark rim of 4 and 3 units keeps the car
    // readable on the bar.
    Image* outline = ui::CreateImage(handle, "Outline", {92, 48}, hud_art::CarMarker(), glm::vec4(0, 0, 0, 0.65f));
    outline->raycastTarget = false;
    // White at first, so the tint set later through carPaint appears as the pure car colour.
    Image* paint = ui::CreateImage(handle, "CarPaint", {84, 42}, hud_art::CarMarker(), glm::vec4(1.0f));
    paint->raycastTarget = false;
    RaceProgressSlider* marker = s->gameObject()->AddComponent<RaceProgressSlider>();
    marker->slider = R(s);
    marker->carPaint = R(paint);
    return marker;
  };
  // The upper lane. By the naming in RaceHud this one carries the player's own car, and the lower
  // one the rival's.
  parts.hud.opponentProgress = lane("OpponentProgress", 26);
  parts.hud.playerProgress = lane("PlayerProgress", -26);
}

// ---- Messages ----

void BuildMessages(Parts& parts) {
  // Stretched over the whole HUD, so moving this one node shifts the countdown and both message
  // lines together, as BuildLayout does.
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
  // "GO!" has three characters and stays without a plate, while the warning sentence passes the
  // limit of four.
  warningBack->minLength = 4;
  LabelPunch* pop = timer->gameObject()->AddComponent<LabelPunch>();
  pop->punch = 0.45f;
  pop->duration = 0.4f;
  // Switching this frame off takes the shade, the countdown text and the warning plate away in one
  // go.
  parts.hud.preGameTimeFrame = frame->gameObject();
  parts.hud.preGameTimer = timer;

  // Makes a plate of 10 by 10 with alpha 0; LabelBackdrop gives it size and opacity once its label
  // has text. Both plates are created before the labels, so they lie behind the words.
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
  // Has to equal the written message letter for letter. LabelPunch then doubles its default 0.3,
  // so the line pops to about 160 % instead of 130 %.
  punch->bigText = "Perfect Shift";
  parts.hud.reactionTimer = message;

  Label* falstart = Text(node->gameObject(), "FalstartTimer", "", 76, {1400, 100}, {0, 150}, ui::theme().stop);
  falstart->gameObject()->AddComponent<LabelPunch>();
  falstartBack->label = R(falstart);
  parts.hud.falstartTimer = falstart;
}

// ---- Result banner ----

void BuildResult(Parts& parts) {
  RectTransform* node = ui::CreateNode(parts.root, "ResultBanner", {1100, 260}, {0, 130});
  AddView(node->gameObject(), "ResultBanner", true, Pop(0.3f, 0.45f), Fade(0.3f));
  // A warm burst behind the ribbon.
  Shape* glow = ui::CreateShape(node->gameObject(), "Glow", Shape::Kind::Circle, {1300, 440}, glm::vec4(1, 0.85f, 0.5f, 0.22f));
  glow->softness = 180;
  glow->additive = true;
  glow->raycastTarget = false;
  // Begins with the winning art; the view below holds this image and both sprites, so it can
  // change the picture to suit the result.
  Image* banner = ui::CreateImage(node->gameObject(), "Banner", {1100, 260}, hud_art::ResultBanner(true));
  banner->raycastTarget = false;
  // The margin on its plate above the ribbon, coloured by the result: below it stands the car.
  Shape* plate = ui::CreateShape(node->gameObject(), "MarginBackdrop", Shape::Kind::Rect, {10, 10},
                                 glm::vec4(0.02f, 0.03f, 0.07f, 0), {0, 190});
  plate->softness = 6;
  plate->raycastTarget = false;
  // While the margin is empty its plate stays faded out, since LabelBackdrop asks for at least one
  // character.
  Label* margin = Text(node->gameObject(), "Margin", "", 60, {600, 80}, {0, 190});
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
  // A frame of light with a clear middle: the fill has no alpha, and only the soft border, 150
  // wide, takes the colour. It starts at alpha 0 and is lit by the feedbacks.
  Shape* s = ui::CreateStretched(parent, name, {-40, -40, -40, -40})->gameObject()->AddComponent<Shape>();
  s->color = glm::vec4(0.0f);
  s->borderColor = WithAlpha(colour, 0);
  s->borderWidth = 150;
  s->softness = 150;
  // The glow spans the whole HUD, so as a raycast target it would catch touches meant for the
  // pedals.
  s->raycastTarget = false;
  return s;
}

// Lights a border glow at `alpha` and lets it die away.
void FlashEdges(Shape* s, float alpha, float seconds) {
  // Whatever still animates this border has to stop first, the endless nitro loop included, or it
  // would go on writing the alpha. The ease drops fast at first: from 1.0 over 1.2 s, 0.25 is left
  // after 0.6 s.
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
  // An empty draw is allowed and leaves a player with only its haptic and shake, as the gear
  // change uses it.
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
  // This pointer, the countdown frame and the nitro pedal are used here unchecked, so their
  // sections have to run before this one.
  Tachometer* tach = parts.hud.tachometer.get();
  Ref<Shape> glow(parts.dialGlow), red(parts.redEdges), blue(parts.blueEdges), flash(parts.whiteFlash),
      nitroGlow(parts.nitroGlow);
  Ref<RectTransform> dial(parts.dial), widgets(parts.root->GetComponent<RectTransform>()),
      frame(RectTransform::Of(parts.hud.preGameTimeFrame.get()));
  Ref<Label> gear(tach->gear);

  // Sets the one shared flash shape to a colour and fades it out. A new flash replaces the running
  // one, colour and all. The handlers keep copies of this lambda, because the local one ends with
  // this method.
  auto flashOf = [flash](glm::vec4 colour, float seconds) {
    if (!flash) return;
    Tweens::KillTweensOf(flash.get());
    flash->color = colour;
    TweenFade(*flash, 0, seconds);
  };

  parts.hud.perfectChangeGearFeedback = NewFeedback(holder, "PerfectShift", "success", 0, [glow, dial, gear] {
    // All three nodes or nothing: the effect is skipped as a whole once one of them has gone.
    if (!glow || !dial || !gear) return;
    Tweens::KillTweensOf(glow.get());
    glow->color.a = 0.9f;
    TweenFade(*glow, 0, 0.6f).SetEase(Ease::OutQuad);
    PunchScale(dial.get(), 0.12f, 0.45f);
    // Stops an earlier fade to white, which would otherwise wash out the new green. The pop from
    // LabelPunch targets the RectTransform, not the label, so its tween is a separate one.
    Tweens::KillTweensOf(gear.get());
    gear->color = ui::theme().go;
    // The number stays green for 0.2 s and is white again 0.8 s after the shift.
    TweenColor(*gear, glm::vec4(1.0f), 0.6f).SetDelay(0.2f);
  });
  // A perfect shift and a nitro burst punch the view too: a small kick wider and a shake.
  parts.hud.perfectChangeGearFeedback->cameraShake = {0.05f, 22, 0.35f, 5};
  parts.hud.perfectChangeGearFeedback->sound = SoundBank::Load("Sounds/perfect shift");
  parts.hud.perfectChangeGearFeedback->soundVolume = 0.5f;
  // A light buzz without any drawing; the gear label's own LabelPunch already makes the number
  // pop.
  parts.hud.changeGearFeedback = NewFeedback(holder, "GearChange", "light", 0, nullptr);
  parts.hud.startFeedback = NewFeedback(holder, "Start", "medium", 0.05f, [dial, flashOf] {
    if (dial) PunchScale(dial.get(), 0.08f, 0.35f);
    flashOf(glm::vec4(1, 1, 1, 0.18f), 0.3f);
  });

  // The edge loop has no end of its own and the button's glow stays at 0.8, so something has to
  // put both out. That is nitroOut, hooked below to the feedback's stop and to the pedal's hiding.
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
    // Fades from the present alpha, so the light does not jump wherever the breathing had got to.
    // If both hooks fire, the second call only fades what is left.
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
  nitro->cameraShake = {0.035f, 18, 0.6f, 7};
  parts.hud.startNitroFeedback = nitro;

  parts.hud.flipFeedback = NewFeedback(holder, "Flip", "failure", 0.35f, [red, widgets, flashOf] {
    if (red) FlashEdges(red.get(), 1.0f, 1.2f);
    // Moves parts.root, and with it every widget below it, the edge glows and the flash included.
    if (widgets) Shake(widgets.get(), 30, 0.7f);
    flashOf(glm::vec4(1, 0.25f, 0.2f, 0.45f), 0.5f);
  });
  parts.hud.rolloverWarningFeedback = NewFeedback(holder, "RolloverWarning", "", 0, [red] {
    if (!red) return;
    // Swings between 0 and 1 about 2.9 times a second, so the edges go between 0.45 and 0.85.
    // Played each frame, the 0.3 s fade keeps being restarted and runs out only when the warning
    // ends.
    const float beat = 0.5f + 0.5f * std::sin(Time::realtimeSinceStartup() * 18.0f);
    FlashEdges(red.get(), 0.45f + 0.4f * beat, 0.3f);
  });
  parts.hud.falstartFeedback = NewFeedback(holder, "Falstart", "warning", 0.1f, [red, frame] {
    if (red) FlashEdges(red.get(), 0.9f, 0.8f);
    // Only the countdown frame shakes here, unlike the rollover, which shakes all the widgets.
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

// ---- Window shapes ----

// The portrait places of the widgets (a canvas 1080 units across and 1920 or more high): the
// pedals and the dial stay in the bottom corners with the nitro button over the gas, the progress
// bar and the lamps drop below the pause button, and the messages and the banner rise to the band
// above the cars.
void BuildLayout(Parts& parts, Canvas* canvas) {
  HudLayout* layout = canvas->gameObject()->AddComponent<HudLayout>();
  // Both canvases are listed, so the loading screen has to exist before this method runs.
  layout->canvases = {R(canvas), parts.hud.loadingCanvas};
  // Finds nodes by the names the sections gave them; renaming a widget there means changing its
  // path here.
  auto node = [](GameObject* root, const char* path) { return RectTransform::Of(root->Find(path)); };
  GameObject* w = parts.root;
  constexpr float kMessagesUp = 254;
  layout->Add(node(w, "RaceProgress"), {{}, {0, -176}, 1});
  layout->Add(node(w, "ShiftLights"), {{}, {0, -330}, 1});
  layout->Add(node(w, "Tachometer"), {{}, {20, 20}, 0.78f});
  layout->Add(node(w, "GasPedal"), {{}, {-40, 40}, 1});
  // With the nitro button now over the gas pedal, the bubble moves to the pedal's left.
  layout->Add(node(w, "GasPedal/PromptBubble"), {{}, {-290, 0}, 1});
  // Ring and button get the same place, or the button would slip out of its gauge.
  layout->Add(node(w, "NitroBar"), {{}, {-165, 600}, 1});
  layout->Add(node(w, "NitroPedal"), {{}, {-165, 600}, 1});
  layout->Add(node(w, "RaceMessages"), {{}, {0, kMessagesUp}, 1});
  // 130 is the banner's usual height. Adding the messages' rise of 254 gives 384, so both go up by
  // the same amount.
  layout->Add(node(w, "ResultBanner"), {{}, {0, 130 + kMessagesUp}, 0.9f});
  layout->FitWidth(node(w, "RaceMessages/ReactionTimer"));
  layout->FitWidth(node(w, "RaceMessages/FalstartTimer"));
  // The early-press warning is a sentence written into the countdown's line, on its plate.
  LabelBackdrop* warning = w->Find("RaceMessages/PreGameTimeFrame/WarningBackdrop")->GetComponent<LabelBackdrop>();
  // The plate adds its padding left and right of the text, 60 each by default, so 120 units are
  // passed along with the label.
  layout->FitText(node(w, "RaceMessages/PreGameTimeFrame"), parts.hud.preGameTimer.get(), warning->padding.x * 2);

  GameObject* loading = parts.hud.loadingView->gameObject();
  layout->playerCard = R(node(loading, "PlayerPanel"));
  layout->opponentCard = R(node(loading, "OpponentPanel"));
  layout->versus = R(node(loading, "Versus"));
  // Player above, opponent below: -20 for the "versus" node is the midpoint between 420 and -460.
  layout->Add(layout->playerCard.get(), {{}, {0, 420}, 1});
  layout->Add(layout->opponentCard.get(), {{}, {0, -460}, 1});
  layout->Add(layout->versus.get(), {{}, {0, -20}, 1});
  layout->Add(node(loading, "Hint"), {glm::vec2(0.5f, 0), {0, 50}, 1});
}

}  // namespace

// Sets up the canvas and its safe area, runs the sections in the order they depend on each other
// and returns the filled RaceHud.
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
  parts.hud.startTree = BuildStartTree(parts.root);
  // Comes after the widgets, whose nodes the feedbacks take hold of, and adds its glows as later
  // children of the same root.
  BuildEffects(parts);
  BuildPausePanel(parts, canvas->gameObject());
  BuildLoadingScreen(parts);
  // Needs the loading canvas and loading view from the call before, and the widgets' nodes in
  // place.
  BuildLayout(parts, canvas);
  parts.hud.flow = BuildFlow(canvas->gameObject());
  // Only the references leave this method. The other handles in Parts end here, which is why the
  // effects captured their own.
  return parts.hud;
}

}  // namespace td
