/*
 * Plays a scripted film by laying out a whole timeline first and then sampling it. BuildSequence
 * fills a list of segments for each animated quantity and a list of timed cues for changes of text
 * and visibility; Update moves the clock and Apply writes the state at that moment to the widgets.
 * The popup template builds those widgets, hands them to the film component and ties the popup's
 * two show events to it: the first resets the picture, the second starts the clock. The rest value
 * given to Tween must equal the one Apply uses for that channel, or the picture would jump.
 */
#include "game/tutorial/how_to_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/icon.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "game/services/analytics_manager.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"
#include "game/tutorial/tutorial_hand.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

namespace {
constexpr float kHandRest = 1.3f;  // the finger lifted
// Each row is one gear change: seconds of climbing, seconds of the drop after it, the speed
// reached and the gear that follows. The first row climbs to 50 in 0.5 s, then shows gear 3 while
// the speed eases to 45 in 0.25 s.
constexpr float kGearSteps[][4] = {{0.5f, 0.25f, 50, 3}, {0.45f, 0.25f, 70, 4}, {0.4f, 0.2f, 90, 5}, {0.35f, 0.2f, 120, 6}};
}  // namespace

// ---- The film ----

float TutorialComponentSteeringIntroduction::ValueAt(const std::vector<Segment>& channel, float t, float rest) {
  // A channel holds its rest value until its first segment starts, and between segments it keeps
  // the end value of the last one.
  float value = rest;
  for (const Segment& s : channel) {
    // The last segment to have started wins, even over one still running, so segments must lie in
    // order of start.
    if (t < s.start) break;
    // A segment with no duration jumps straight to its end value instead of dividing by zero.
    const float f = s.duration > 0 ? std::clamp((t - s.start) / s.duration, 0.0f, 1.0f) : 1.0f;
    value = s.from + (s.to - s.from) * f;
  }
  return value;
}

void TutorialComponentSteeringIntroduction::Tween(std::vector<Segment>& channel, float start, float duration, float to,
                                                  float rest) {
  // The starting value is sampled before the new segment is added, so calls for one channel must
  // come in order of time. The needle's first fall, at 3.95 s, thus begins at kNeedleGreen, where
  // the climb ended at 3.9 s.
  channel.push_back({start, duration, ValueAt(channel, start, rest), to});
}

void TutorialComponentSteeringIntroduction::BuildSequence() {
  // A replay builds the timeline afresh: old segments would break the order of starts, and a
  // nextCue left at the end would keep the cues from firing.
  for (auto* channel : {&needle, &speed, &hand, &circle, &pedal, &gas, &glow, &gearPulse, &timerValue}) channel->clear();
  cues.clear();
  nextCue = 0;
  // The glow swells and fades over 0.4 s, while the gear's digit grows to 1.4 times its size and
  // back in half that time.
  auto pulse = [this](float at) {
    Tween(glow, at, 0.2f, 1.4f, 0);
    Tween(glow, at + 0.2f, 0.2f, 0, 0);
    Tween(gearPulse, at, 0.1f, 1.4f, 1);
    Tween(gearPulse, at + 0.1f, 0.1f, 1, 1);
  };
  // A digit can't be blended like the channels, so it changes by a cue at the moment of the shift.
  auto gear = [this](float at, int value) {
    cues.push_back({at, [this, value] {
                      if (Label* g = gearText.get()) g->SetText(std::to_string(value));
                    }});
  };

  // t is the cursor that the steps below push forward: the countdown spans 0.1 to 3.1 s and the
  // film ends at about 8.08 s.
  float t = 0.1f;
  Tween(timerValue, t, 3, 0, 3);
  t += 3;
  cues.push_back({t, [this] {
                    if (Label* l = timer.get()) l->SetText("GO!");
                    if (Label* l = introText.get()) l->SetText("RELEASE and HOLD quickly to shift gear");
                  }});
  // The finger takes 0.2 s to come down from 1.3 to 1; the pedal, the ring and the needle wait for
  // it and start at 3.3 s.
  Tween(hand, t, 0.2f, 1, kHandRest);
  t += 0.2f;
  Tween(gas, t, 0.2f, 0.6f, 1);
  Tween(needle, t, 0.6f, kNeedleGreen, kNeedleRest);
  Tween(speed, t, 0.6f, 30, 0);
  Tween(circle, t, 0.3f, 1.8f, 0);
  Tween(pedal, t, 0.3f, 30, 0);
  t += 0.6f;
  cues.push_back({t, [this] {
                    if (Label* l = timer.get()) l->SetText("");
                  }});
  t += 0.05f;
  gear(t, 2);
  Tween(speed, t, 0.25f, 25, 0);
  Tween(gas, t, 0.1f, 1, 1);
  pulse(t);
  Tween(circle, t, 0.1f, 0, 0);
  Tween(hand, t, 0.1f, kHandRest, kHandRest);
  Tween(pedal, t, 0.1f, 0, 0);
  Tween(needle, t, 0.25f, kNeedleDrop, kNeedleRest);
  t += 0.25f + 0.05f;
  for (const auto& step : kGearSteps) {
    const float accelerate = step[0], slow = step[1], top = step[2];
    Tween(speed, t, accelerate, top, 0);
    Tween(needle, t, accelerate, kNeedleGreen, kNeedleRest);
    Tween(pedal, t, 0.1f, 30, 0);
    Tween(hand, t, 0.1f, 1, kHandRest);
    Tween(gas, t, 0.1f, 0.6f, 1);
    Tween(circle, t, 0.2f, 1.8f, 0);
    // The needle stands in the green for the extra 0.1 s before the shift. The first row starts at
    // 4.25 s, shifts at 4.85 s and ends at 5.12 s.
    t += accelerate + 0.1f;
    gear(t, static_cast<int>(step[3]));
    Tween(speed, t, slow, top - 5, 0);
    pulse(t);
    Tween(circle, t, 0.1f, 0, 0);
    Tween(hand, t, 0.1f, kHandRest, kHandRest);
    Tween(pedal, t, 0.1f, 0, 0);
    Tween(needle, t, slow, kNeedleDrop, kNeedleRest);
    t += slow + 0.02f;
  }
  t += 0.5f;
  cues.push_back({t, [this] {
                    if (Label* l = introText.get()) l->SetText("");
                  }});
  Tween(hand, t, backToStartTime, 1.2f, kHandRest);
  Tween(gas, t, backToStartTime, 1, 1);
  Tween(circle, t, backToStartTime, 0, 0);
  Tween(pedal, t, backToStartTime, 0, 0);
  // The needle, the speed and the pedal end on their rest values, so a replay begins without a
  // jump in them.
  Tween(needle, t, backToStartTime, kNeedleRest, kNeedleRest);
  Tween(speed, t, backToStartTime, 0, 0);
  gear(t, 1);
  t += backToStartTime;
  cues.push_back({t, [this] {
                    if (GameObject* b = continueButton.get()) b->SetActive(true);
                    if (GameObject* b = repeatButton.get()) b->SetActive(true);
                  }});
  length = t;
}

void TutorialComponentSteeringIntroduction::RestartSequence() {
  // The picture is set by hand here, since Update does nothing until the popup has finished
  // opening. afterTutorial is read now, so SetMainMenuMode has to be called before the show
  // starts.
  isPlaying = false;
  clock = 0;
  if (Label* l = rightButtonText.get()) l->SetText(afterTutorial ? "CLOSE" : "LET'S GO!");
  if (Label* l = introText.get()) l->SetText("WAIT!");
  if (Label* l = timer.get()) l->SetText("3");
  if (Label* l = speedText.get()) l->SetText("0");
  if (Label* l = gearText.get()) l->SetText("1");
  if (GameObject* b = continueButton.get()) b->SetActive(afterTutorial);
  if (GameObject* b = repeatButton.get()) b->SetActive(afterTutorial);
  if (RectTransform* n = arrowTransform.get()) n->localRotation = kNeedleRest;
  if (RectTransform* g = gradient.get()) g->localScale = glm::vec2(0);
}

void TutorialComponentSteeringIntroduction::OnShowFinished() {
  BuildSequence();
  clock = 0;
  isPlaying = true;
  // Draws the first frame at once; no cue is due yet, the earliest being at 3.1 s.
  Apply(0);
}

void TutorialComponentSteeringIntroduction::Restart() {
  // The timeline, the cue index and the clock go back to the start together, whether or not the
  // film is still running. The buttons keep the visibility they have.
  BuildSequence();
  clock = 0;
  isPlaying = true;
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogCustomEvent("repeat-introduction", 1);
}

void TutorialComponentSteeringIntroduction::SendFakeButtonEvent() {
  // The tap is only logged; the film's timeline isn't touched.
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogCustomEvent("tut-video", "pedalGas-click");
}

void TutorialComponentSteeringIntroduction::Update() {
  if (!isPlaying) return;
  clock += Time::unscaledDeltaTime();
  Apply(clock);
  // Testing after Apply lets a late frame still fire the last cue, which sits exactly at length
  // and shows the buttons.
  if (clock >= length) isPlaying = false;
}

// Cues fire first and in order of time, so a long frame that passes several of them still runs
// each one once.
void TutorialComponentSteeringIntroduction::Apply(float t) {
  while (nextCue < cues.size() && cues[nextCue].at <= t) cues[nextCue++].what();
  // From 3.1 s on the label belongs to the cues, or this would overwrite "GO!". Rounding up shows
  // 2 when 1.5 is left, at 1.6 s; the tiny subtraction keeps a value a hair above a whole number
  // from showing the next one up.
  if (t < 3.1f)
    if (Label* l = timer.get()) l->SetText(std::to_string(static_cast<int>(std::ceil(ValueAt(timerValue, t, 3) - 1e-4f))));
  if (RectTransform* n = arrowTransform.get()) n->localRotation = ValueAt(needle, t, kNeedleRest);
  if (Label* l = speedText.get()) l->SetText(std::to_string(static_cast<int>(std::lround(ValueAt(speed, t, 0)))));
  if (RectTransform* h = handTransform.get()) h->localScale = glm::vec2(ValueAt(hand, t, kHandRest));
  if (RectTransform* c = circleTransform.get()) c->localScale = glm::vec2(ValueAt(circle, t, 0));
  // The pedal tips forward as it is pressed: seen from the front, it gets shorter.
  if (RectTransform* p = gasPedalTransform.get())
    p->localScale = {1, std::cos(glm::radians(ValueAt(pedal, t, 0)))};
  if (Graphic* g = gasIcon.get()) g->color.a = ValueAt(gas, t, 1);
  if (RectTransform* g = gradient.get()) g->localScale = glm::vec2(ValueAt(glow, t, 0));
  if (Label* g = gearText.get()) g->GetComponent<RectTransform>()->localScale = glm::vec2(ValueAt(gearPulse, t, 1));
}

// ---- The popup ----

void TutorialComponentSteeringIntroduction::RegisterPopup() {
  UIPopup::RegisterTemplate("Tutorial_HowToDrive", [](UIPopup& popup) {
    const glm::vec2 size{1240, 680};
    RectTransform* box = popup.container();
    box->sizeDelta = size;
    Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", size);
    panel->GetComponent<RectTransform>()->Stretch();
    panel->borderColor = WithAlpha(theme().gold, 0.45f);
    GameObject* p = panel->gameObject();
    // The cues and Apply reach the widgets only through the Refs filled in below, and check each
    // one before use.
    auto* film = p->AddComponent<TutorialComponentSteeringIntroduction>();

    Label* title = Caption(p, "Title", "HOW TO DRIVE", 40, {800, 56}, {0, 290}, true, theme().gold, TextAlign::Center);
    title->wrap = false;
    film->introText = Caption(p, "Intro", "WAIT!", 40, {1100, 60}, {0, 220}, true, theme().text, TextAlign::Center);
    film->timer = Caption(p, "Timer", "3", 120, {400, 140}, {0, 20}, true, theme().accent, TextAlign::Center);

    // The dial: a dark disc, its green zone, the needle on a hub, the gear in the middle.
    RectTransform* dial = ui::CreateNode(p, "Dial", {380, 380}, {-360, -20});
    ui::CreateShape(dial->gameObject(), "Face", Shape::Kind::Circle, {380, 380}, {0.05f, 0.06f, 0.10f, 1})->raycastTarget = false;
    Shape* green = ui::CreateShape(dial->gameObject(), "GreenZone", Shape::Kind::Arc, {350, 350}, theme().go);
    green->thickness = 18;
    // The added 90 turns a needle angle, where zero points straight up, into an angle of the arc.
    // The zone runs from 60.408 to 76.408, 8 degrees either side of where the needle stops.
    green->startAngle = 90 + kNeedleGreen - 8;
    green->endAngle = 90 + kNeedleGreen + 8;
    green->raycastTarget = false;
    Shape* glowShape = ui::CreateShape(dial->gameObject(), "Glow", Shape::Kind::Circle, {150, 150}, WithAlpha(theme().go, 0.55f));
    glowShape->softness = 30;
    glowShape->raycastTarget = false;
    // RestartSequence scales the glow to zero, so it is seen only during a pulse.
    film->gradient = glowShape->GetComponent<RectTransform>();
    RectTransform* needleNode = ui::CreateNode(dial->gameObject(), "Needle", {12, 160});
    // Pivoted at its lower end, the needle swings about that end and not about its own middle.
    needleNode->pivot = {0.5f, 0};
    Shape* needleShape = needleNode->gameObject()->AddComponent<Shape>();
    needleShape->color = theme().accent;
    needleShape->cornerRadius = 6;
    needleShape->raycastTarget = false;
    film->arrowTransform = needleNode;
    ui::CreateShape(dial->gameObject(), "Hub", Shape::Kind::Circle, {110, 110}, {0.12f, 0.14f, 0.2f, 1})->raycastTarget = false;
    film->gearText = Caption(dial->gameObject(), "Gear", "1", 72, {110, 90}, {0, 0}, true, theme().text, TextAlign::Center);
    film->speedText = Caption(dial->gameObject(), "Speed", "0", 48, {200, 60}, {0, -95}, true, theme().text, TextAlign::Center);
    Caption(dial->gameObject(), "Unit", "MPH", 22, {200, 30}, {0, -135}, true, palette::textDim, TextAlign::Center);

    // The pedal, the ring that pulses as it is pressed, and the finger on it.
    Shape* ring = ui::CreateShape(p, "Circle", Shape::Kind::Circle, {200, 200}, WithAlpha(theme().accent, 0.9f), {360, 0});
    ring->thickness = 8;
    ring->raycastTarget = false;
    film->circleTransform = ring->GetComponent<RectTransform>();
    Button* pedalButton = ui::CreateButton(p, "Pedal", "GAS", {180, 270}, {0.30f, 0.32f, 0.38f, 1}, {0.16f, 0.17f, 0.21f, 1});
    // Pressed, it tips forward about its foot.
    pedalButton->GetComponent<RectTransform>()->pivot = {0.5f, 0};
    Place(pedalButton, {0.5f, 0.5f}, {360, -150});
    // Apply squashes the height by the cosine of the tilt: at 30 degrees the 270 units shrink to
    // about 234, with the foot staying in place.
    film->gasPedalTransform = pedalButton->GetComponent<RectTransform>();
    film->gasIcon = pedalButton->GetComponent<Graphic>();
    // It is part of the picture, not a control: the keyboard's first focus goes to the film's own
    // buttons (LET'S GO! or CLOSE) instead.
    pedalButton->takesFocus = false;
    pedalButton->onClick.Subscribe(pedalButton->SharedFromThis<Button>(), [film = Ref(film)] {
      if (auto* f = film.get()) f->SendFakeButtonEvent();
    });
    RectTransform* handNode = ui::CreateNode(p, "Hand", {170, 170});
    // Scaling about the top edge keeps that edge still while the hand shrinks to press. The pedal
    // reaches from -150 up to 120, so the edge at -20 lies on its face.
    handNode->pivot = {0.5f, 1};
    Place(handNode, {0.5f, 0.5f}, {380, -20});
    Icon* handIcon = handNode->gameObject()->AddComponent<Icon>();
    handIcon->icon = TutorialHandIcon();
    handIcon->color = {1.0f, 0.93f, 0.82f, 1.0f};
    film->handTransform = handNode;

    Button* go = ui::CreateButton(p, "ContinueButton", "LET'S GO!", {400, 130}, theme().go, theme().goDark);
    Place(go, {0.5f, 0}, {0, 70});
    // The main action is the largest button, so the keyboard's focus lands on it first.
    film->continueButton = go->gameObject();
    film->rightButtonText = go->GetComponentInChildren<Label>();
    Button* again = ui::CreateButton(p, "RepeatButton", "REPEAT", {260, 90}, theme().blue, theme().blueDark);
    Place(again, {0, 0}, {180, 70});
    again->onClick.Subscribe(again->SharedFromThis<Button>(), [film = Ref(film)] {
      if (auto* f = film.get()) f->Restart();
    });
    film->repeatButton = again->gameObject();
    // Only the main button goes into the popup's list; REPEAT has its own handler above and
    // restarts the film.
    popup.buttons = {Ref<Button>(go)};

    // The reset belongs to the start of the show, so the popup opens on a clean first picture; the
    // film itself waits for the end of the opening.
    popup.OnShowStarted.Subscribe(popup.SharedFromThis<UIPopup>(), [film = Ref(film)] {
      if (auto* f = film.get()) f->OnShowStarted();
    });
    popup.OnShowFinished.Subscribe(popup.SharedFromThis<UIPopup>(), [film = Ref(film)] {
      if (auto* f = film.get()) f->OnShowFinished();
    });
  });
}

}  // namespace td
