// The screens around the race HUD's widgets: the pause button and panel, the loading screen with
// both drivers, and the navigation that switches them.
#include "game/race/hud/hud_build_parts.h"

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

namespace td::hud_build {

namespace {
// The button is a square whose corner radius is half its side, so it comes out round: size 116
// gives radius 58. The icon takes 62% of the side (150 gives 93) and ignores raycasts, so a press
// on the picture reaches the button. BuildPausePanel finds the picture again by its child name
// "Icon", so the two have to be renamed together.
Button* RoundButton(GameObject* parent, const std::string& name, hud_art::IconKind icon, float size, glm::vec2 pos) {
  Button* b = ui::CreateButton(parent, name, "", {size, size}, HexColor("#39425A"), HexColor("#1A2030"));
  RectTransform* rt = b->GetComponent<RectTransform>();
  rt->anchoredPosition = pos;
  b->GetComponent<Shape>()->cornerRadius = size * 0.5f;
  Image* img = ui::CreateImage(b->gameObject(), "Icon", glm::vec2(size * 0.62f), hud_art::Icon(icon));
  img->raycastTarget = false;
  return b;
}

// A clear picture for a car image waiting for its thumbnail (an image without one is a solid box).
Sprite NoPicture() {
  // Built on the first call and shared by every card after that, so the bitmap must not be drawn
  // into. Its single pixel has zero alpha, which is what makes the image invisible.
  static const Sprite clear = [] {
    auto b = std::make_shared<Bitmap>();
    b->width = b->height = 1;
    b->pixels = {0, 0, 0, 0};
    Sprite s;
    s.bitmap = b;
    s.name = "no car picture yet";
    return s;
  }();
  return clear;
}

// Positions inside the card are measured from its centre. The returned component sits on the card
// object itself and holds references to the parts that change; BuildLoadingScreen makes one card
// for each driver and hands both to the LoadingView.
LoadingPlayerPanel* DriverCard(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec4 helmet,
                               glm::vec4 visor, glm::vec4 accent) {
  const ui::Theme& t = ui::theme();
  Shape* card = ui::CreatePanel(parent, name, {620, 640}, pos);
  GameObject* c = card->gameObject();
  // The band lies flush with the top of the card: its centre at 314 plus half its height of 12
  // gives 320, half of the card's 640.
  Shape* band = ui::CreateShape(c, "Band", Shape::Kind::Rect, {620, 12}, accent, {0, 314});
  band->cornerRadius = 6;
  // The car on a pool of light, the driver's helmet as a badge on its corner. The picture comes
  // from the car thumbnails (at once when the garage drew it before); until then nothing shows.
  Shape* pool = ui::CreateShape(c, "CarLight", Shape::Kind::Circle, {440, 90}, WithAlpha(accent, 0.3f), {0, 85});
  pool->softness = 40;
  Image* car = ui::CreateImage(c, "CarPicture", {580, 290}, NoPicture());
  car->GetComponent<RectTransform>()->anchoredPosition = {0, 150};
  car->preserveAspect = true;
  car->raycastTarget = false;
  Image* portrait = ui::CreateImage(c, "Portrait", {130, 130}, hud_art::Portrait(helmet, visor));
  portrait->GetComponent<RectTransform>()->anchoredPosition = {-225, 235};
  portrait->raycastTarget = false;
  // The ring shares the portrait's centre and is 10 units wider, 5 on each side, the same as its
  // thickness. Move the two together.
  Shape* ring = ui::CreateShape(c, "PortraitRing", Shape::Kind::Circle, {140, 140}, accent, {-225, 235});
  ring->thickness = 5;

  LoadingPlayerPanel* panel = c->AddComponent<LoadingPlayerPanel>();
  // The name, car and score labels start empty, and the car image starts with the clear picture;
  // these references are how the panel reaches them later.
  panel->carPicture = R(car);
  panel->nameLabel = R(Text(c, "Name", "", 60, {580, 76}, {0, -12}));
  panel->carLabel = R(Text(c, "Car", "", 38, {580, 50}, {0, -76}, t.textDim, false));
  Text(c, "ScoreCaption", "CAR SCORE", 24, {300, 30}, {0, -130}, t.textDim);
  panel->carScore = R(Text(c, "Score", "", 56, {300, 64}, {0, -172}, t.gold));

  Shape* frame = ui::CreateShape(c, "TournamentFrame", Shape::Kind::Rect, {360, 92}, glm::vec4(0, 0, 0, 0.35f),
                                 {0, -256});
  frame->cornerRadius = 46;
  // The slots sit at x = -110, 0 and 110. Marks are pushed in the same order, so index i in
  // tournamentIndicators belongs to slot i, counted from the left.
  for (int i = 0; i < 3; ++i) {
    // An empty slot for every race of the phase; the mark covers it once the race is run.
    Shape* slot = ui::CreateShape(frame->gameObject(), "Slot" + std::to_string(i), Shape::Kind::Circle, {66, 66},
                                  glm::vec4(1, 1, 1, 0.08f), {-110 + i * 110.0f, 0});
    slot->borderColor = glm::vec4(1, 1, 1, 0.2f);
    slot->borderWidth = 3;
    // At 72 across, the mark reaches 3 units past the 66 slot on each side and hides its border
    // too. All three start with the TournamentMark(true) picture; the panel also gets both
    // pictures below, so either can be put in.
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

}  // namespace

// The view name has to agree with "Race/PauseButton" in BuildFlow, since the navigation graph
// refers to views by text and a mismatch would not show up when compiling.
void BuildPauseButton(Parts& parts) {
  RectTransform* node = Corner(parts.root, "PauseButton", {0, 1}, {116, 116}, {44, -34});
  AddView(node->gameObject(), "PauseButton", true, Pop(0.5f, 0.3f), Fade(0.2f));
  Button* b = RoundButton(node->gameObject(), "Button", hud_art::IconKind::Pause, 116, {0, 0});
  PauseButton* pause = node->gameObject()->AddComponent<PauseButton>();
  // The callback captures a Ref and tests it before use, so a click does nothing once the
  // component is gone.
  Ref<PauseButton> ref(pause);
  b->onClick.Subscribe(pause->SharedFromThis<PauseButton>(), [ref] {
    if (ref) ref->PauseTheGame();
  });
  parts.hud.pauseButton = pause;
}

// The panel goes under canvasRoot, not under parts.root where the pause button is. The dimming
// shape and the PausePanel component share the full-screen node that is the view, while the
// visible controls sit on the inner 980 x 660 panel.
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
  // The callbacks capture ref and not owner: a captured owner would be a strong reference held
  // inside the button's own event.
  auto owner = pause->SharedFromThis<PausePanel>();

  Button* sound = RoundButton(p, "SoundButton", hud_art::IconKind::SoundOn, 150, {-110, 60});
  Button* vibration = RoundButton(p, "VibrationButton", hud_art::IconKind::VibrationOn, 150, {110, 60});
  Text(p, "SoundCaption", "SOUND", 26, {200, 36}, {-110, -36}, t.textDim);
  Text(p, "VibrationCaption", "VIBRATION", 26, {220, 36}, {110, -36}, t.textDim);
  // The lookup depends on RoundButton naming its picture "Icon", and the result is used without a
  // check, so that child must exist.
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

  // This button is an image with a Button added, not a ui::CreateButton, because its whole look is
  // a picture that gets swapped between two states.
  Image* restartLook = ui::CreateImage(p, "RestartButton", {420, 120}, hud_art::RestartButton(true));
  restartLook->GetComponent<RectTransform>()->anchoredPosition = {220, -140};
  Button* restart = restartLook->gameObject()->AddComponent<Button>();
  restart->onClick.Subscribe(owner, [ref] {
    if (ref) ref->RestartRaceButton();
  });
  pause->restartButtonImage = R(restartLook);
  // The order matters: index 0 is the RestartButton(true) look the image starts with, index 1 the
  // RestartButton(false) one.
  pause->restartButtonSprites = {hud_art::RestartButton(true), hud_art::RestartButton(false)};

  // The bubble over the restart button that says why it is greyed.
  RectTransform* bubble = ui::CreateNode(p, "RestartBubble", {520, 96}, {220, -30});
  // The group lets the background, tail and text fade as one. It must not block raycasts, because
  // the bubble overlaps live buttons: it spans y from -78 to 18, while the vibration button
  // reaches down to -15 and its x range of 35 to 185 lies within the bubble's.
  CanvasGroup* group = bubble->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Shape* bubbleBg = bubble->gameObject()->AddComponent<Shape>();
  bubbleBg->cornerRadius = 26;
  bubbleBg->color = HexColor("#FFF4D6");
  bubbleBg->shadow = true;
  bubbleBg->raycastTarget = false;
  Shape* tail = ui::CreateShape(bubble->gameObject(), "Tail", Shape::Kind::Rect, {30, 30}, HexColor("#FFF4D6"), {0, -46});
  // Turned by 45 degrees, the 30-unit square becomes a diamond reaching about 21 units from its
  // centre. Centred at -46 it ends near -67, some 19 below the bubble's edge at -48, and so points
  // at the restart button. It shares the bubble's colour so that the two read as one shape.
  tail->GetComponent<RectTransform>()->localRotation = 45;
  tail->raycastTarget = false;
  Label* bubbleText = Text(bubble->gameObject(), "Text", "", 32, {500, 80}, {0, 0}, HexColor("#3A2A10"));
  pause->restartBubbleCanvasGroup = R(group);
  pause->restartBubbleText = R(bubbleText);

  Button* exit = ui::CreateButton(p, "ExitButton", "EXIT RACE", {420, 100}, t.stop, t.stopDark);
  // The fit is tight: the button spans y from -318 to -218, leaving 18 units below the resume and
  // restart buttons and 12 above the panel's edge at -330.
  exit->GetComponent<RectTransform>()->anchoredPosition = {0, -268};
  exit->onClick.Subscribe(owner, [] { race_links::PauseExit(); });

  parts.hud.pausePanel = pause;
}

void BuildLoadingScreen(Parts& parts) {
  const ui::Theme& t = ui::theme();
  // The loading screen has a canvas of its own, apart from the HUD's, so it can lie above the HUD
  // and leave independently of it.
  Canvas* canvas = ui::CreateCanvas("RaceLoading", 20);
  parts.hud.loadingCanvas = canvas;
  RectTransform* root = ui::CreateStretched(canvas->gameObject(), "LoadingScreen");
  // It stays opaque while the HUD comes in under it, then lifts away whole: the HUD is never seen
  // through a half-faded card.
  UITransition lift = Slide({0, 1}, 0.3f);
  // The slide takes 0.3 seconds after this delay, so the screen is gone kHudEntrance + 0.3 seconds
  // after its hiding begins. Lengthening the HUD's entrance through that constant moves the lift
  // with it.
  lift.delay = kHudEntrance;
  AddView(root->gameObject(), "LoadingScreen", false, Fade(0.2f), lift);
  LoadingView* view = root->gameObject()->AddComponent<LoadingView>();

  Image* background = ui::CreateImage(root->gameObject(), "Background", {100, 100},
                                      hud_art::LoadingBackground(hud_art::Backdrop::Career));
  // Stretching to the root replaces the 100 x 100 size given at creation.
  background->GetComponent<RectTransform>()->Stretch();
  view->backgroundImage = R(background);
  // All three backdrops are handed over up front, so the view can change the picture to suit the
  // mode; the career one is showing until then.
  view->careerBackground = hud_art::LoadingBackground(hud_art::Backdrop::Career);
  view->tournamentBackground = hud_art::LoadingBackground(hud_art::Backdrop::Tournament);
  view->betRaceBackground = hud_art::LoadingBackground(hud_art::Backdrop::BetRace);

  RectTransform* top = Corner(root->gameObject(), "Mode", {0.5f, 1}, {900, 130}, {0, -40});
  view->modeLabel = R(Text(top->gameObject(), "ModeLabel", "QUICK RACE", 84, {900, 100}, {0, 10}));
  Shape* underline = ui::CreateShape(top->gameObject(), "Underline", Shape::Kind::Rect, {260, 8}, t.accent, {0, -50});
  underline->cornerRadius = 4;

  // The cards mirror each other at x = -470 and 470. Each is 620 wide, so their inner edges are at
  // -160 and 160, and the 320 gap holds the 300-wide glow of the "VS" badge with 10 to spare on
  // each side.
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

  // The list takes in both cards and the badge between them, but not the background, mode title or
  // hint, which stay when these are switched off.
  view->objectToDeactivateOnTutorial = {R(player->gameObject()), R(opponent->gameObject()), R(vs->gameObject())};
  parts.hud.loadingView = view;
}

// ---- UI flow ----

NavigationController* BuildFlow(GameObject* parent) {
  // A widget added to this list shows both in the race and while paused, because the paused list
  // is copied from it. Finish has its own list and needs a separate entry.
  const std::vector<std::string> race = {"Race/Tachometer", "Race/ShiftLights", "Race/NitroBar", "Race/GasPedal",
                                         "Race/PauseButton", "Race/RaceProgress", "Race/RaceMessages"};
  std::vector<std::string> paused = race;
  paused.push_back("Race/PausePanel");
  NavigationGraph g;
  g.name = "Gameplay";
  g.startNode = "Loading";
  // Each node gives its name, the views it shows and the views it hides. Finish leaves the gas
  // pedal, pause button and shift lights out of its shown views. The nitro pedal is in no node's
  // shown list, so Finish has to name it among the hidden ones.
  g.nodes = {
      {"Loading", {"Race/LoadingScreen"}, {}},
      // Every race node also takes the loading screen away, however it was reached.
      {"Race", race, {"Race/LoadingScreen"}},
      {"Paused", paused, {"Race/LoadingScreen"}},
      {"Finish", {"Race/Tachometer", "Race/NitroBar", "Race/RaceProgress", "Race/RaceMessages", "Race/ResultBanner"},
       {"Race/NitroPedal", "Race/LoadingScreen"}},
  };
  // Each message leads to a node by name, so the last field must match a name in the node list
  // exactly.
  g.transitions = {
      {"ShowHUD", "", "Race"},
      {"Pause", "", "Paused"},
      {"Unpause", "", "Race"},
      {"Finish", "", "Finish"},
  };
  NavigationController* nav = ui::CreateNode(parent, "Flow", {0, 0})->gameObject()->AddComponent<NavigationController>();
  // The graph is moved into the controller, so g must not be read after this.
  nav->graph = std::move(g);
  return nav;
}

}  // namespace td::hud_build
