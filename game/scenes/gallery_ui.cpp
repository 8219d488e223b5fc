/*
 * Fills one canvas with sample widgets: a top bar, a panel of controls, a list of opponents above
 * a tachometer, a card that slides in and out, and a popup. BuildGalleryUi registers the popup's
 * template, runs the builders under a node kept inside the safe area, and finally attaches
 * GalleryDriver. The driver gets its card and button by looking up object names, so the names
 * given in the builders are part of how the parts connect. Once started it shows the popup, holds
 * the button down and keeps the card going round. The texts and amounts are fixed samples, apart
 * from the bet caption, which follows its slider.
 */
#include "game/scenes/gallery_ui.h"

// Sections: top bar, controls panel, opponents list and tachometer, transition card, popup, driver.
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/icon.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/data/strip_rules.h"
#include "game/shell/animated_toggle_button.h"
#include "game/shell/game_icons.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

namespace {

using ui::theme;
using widgets::AddIcon;
using widgets::Caption;
using widgets::Place;

// ---- Top bar ----

void CurrencyPill(GameObject* bar, const std::string& name, IconKind kind, glm::vec4 tint, const std::string& value,
                  float x) {
  // The anchor is the middle of the bar's right edge, so x is negative and the pills keep their
  // distance from that edge at any bar width.
  Place(widgets::CreateCurrencyPill(bar, name, kind, tint, value).pill, {1, 0.5f}, {x, 0});
}

void BuildTopBar(GameObject* root) {
  Shape* bar = ui::CreatePanel(root, "TopBar", {0, 120});
  RectTransform* rt = bar->GetComponent<RectTransform>();
  // The anchors span the parent's full width, which makes the width in sizeDelta relative: -40
  // leaves 20 on either side. Vertically they coincide, so 120 is the real height.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -16};
  rt->sizeDelta = {-40, 120};
  bar->cornerRadius = 30;

  GameObject* b = bar->gameObject();
  Shape* avatar = ui::CreateShape(b, "Avatar", Shape::Kind::Circle, {92, 92}, theme().blue);
  avatar->gradient = true;
  avatar->colorBottom = theme().blueDark;
  Place(avatar, {0, 0.5f}, {70, 0});
  Shape* ring = ui::CreateShape(avatar->gameObject(), "LevelRing", Shape::Kind::Arc, {108, 108}, theme().gold);
  ring->thickness = 7;
  // Covers 65 per cent of the circle: from 90 - 234 = -144 degrees up to 90, the top of the
  // avatar.
  ring->startAngle = 90 - 360 * 0.65f;
  ring->endAngle = 90;
  // The ring is larger than the avatar and is there for show, so it must not catch the pointer.
  ring->raycastTarget = false;
  Caption(avatar->gameObject(), "Level", "12", 40, {92, 92}, {0, 0}, true, theme().text, TextAlign::Center);
  // Place replaces the position given to Caption, which is why that one is left at zero.
  Place(Caption(b, "Name", "ALEX RIVERA", 34, {300, 44}, {0, 0}, true), {0, 0.5f}, {280, 18});
  Place(Caption(b, "Rank", "STREET RACER", 24, {300, 34}, {0, 0}, false, theme().textDim), {0, 0.5f}, {280, -22});

  // Left of centre: the currency pills and the settings button take the right half of the bar.
  Caption(b, "Title", "TARMAC <b>DASH</b>", 46, {420, 80}, {-270, 0}, false, theme().text, TextAlign::Center);
  Shape* stripe = ui::CreateShape(b, "TitleStripe", Shape::Kind::Rect, {170, 6}, theme().accent, {-270, -36});
  stripe->cornerRadius = 3;

  // The three pills stand 270 apart; a wider pill needs the other offsets, and the settings
  // button's, moved with it.
  CurrencyPill(b, "Cash", IconKind::Cash, palette::cash, "17,000", -690);
  CurrencyPill(b, "Gems", IconKind::Gem, palette::gems, "100", -420);
  CurrencyPill(b, "Energy", IconKind::Energy, theme().gold, "8/10", -150);
  Place(widgets::IconButton(b, "SettingsButton", IconKind::Gear, 80), {1, 0.5f}, {-880, 0});
}

// ---- Controls panel ----

class GalleryTab : public AnimatedToggleButton {};

void BuildControls(GameObject* root) {
  Shape* panel = ui::CreatePanel(root, "Controls", {660, 880});
  // The offset goes to the panel's centre, so half of its 660 by 880 size is added to a margin of
  // 40 from the bottom left corner. Positions of the children count from that centre too.
  Place(panel, {0, 0}, {40 + 330, 40 + 440});
  GameObject* p = panel->gameObject();
  Caption(p, "Header", "CONTROLS", 34, {600, 50}, {0, 395}, true, theme().textDim);

  Button* race = ui::CreateButton(p, "RaceButton", "RACE", {290, 110});
  race->GetComponent<RectTransform>()->anchoredPosition = {-150, 300};
  race->gameObject()->AddComponent<ShineEffect>()->Play();
  Button* garage = ui::CreateButton(p, "GarageButton", "GARAGE", {290, 110}, theme().blue, theme().blueDark);
  garage->GetComponent<RectTransform>()->anchoredPosition = {150, 300};
  // An ordinary button: its pressed look comes from GalleryDriver, which finds it under the path
  // Controls/PressedButton. Renaming the button or the panel breaks that lookup.
  Button* pressed = ui::CreateButton(p, "PressedButton", "PRESSED", {290, 96}, theme().go, theme().goDark);
  pressed->GetComponent<RectTransform>()->anchoredPosition = {-150, 180};
  // The blanks before the word shift it to the right and make room for the padlock.
  Button* locked = ui::CreateButton(p, "LockedButton", "  LOCKED", {290, 96}, theme().stop, theme().stopDark);
  locked->GetComponent<RectTransform>()->anchoredPosition = {150, 180};
  locked->interactable = false;
  AddIcon(locked->gameObject(), "Padlock", IconKind::Lock, 44, theme().text, {-95, 2});

  // A toggle group: three tabs sharing one message; CAREER is selected.
  RectTransform* tabs = ui::CreateNode(p, "ModeTabs", {600, 84}, {0, 70});
  Shape* tabTrack = tabs->gameObject()->AddComponent<Shape>();
  tabTrack->color = {0, 0, 0, 0.35f};
  // Half the track's height of 84, which gives round ends. The tabs do the same with 34 for a
  // height of 68.
  tabTrack->cornerRadius = 42;
  auto* row = tabs->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Three tabs of 189 with two gaps and two margins of 8 take 599 of the 600 available. The same
  // margin above and below leaves 84 - 16 = 68 for the tabs' height.
  row->padding = {8, 8, 8, 8};
  row->spacing = 8;
  row->childAlignment = ChildAlignment::MiddleCenter;
  row->childControlCrossSize = true;
  const char* names[] = {"QUICK", "CAREER", "BET"};
  GalleryTab* selected = nullptr;
  for (const char* n : names) {
    // Both colours have zero alpha, so an unselected tab shows only its text on the track. The
    // animator below brings in the colour.
    Button* tab = ui::CreateButton(tabs->gameObject(), n, n, {189, 68}, {1, 1, 1, 0}, {1, 1, 1, 0});
    Shape* bg = tab->GetComponent<Shape>();
    bg->cornerRadius = 34;
    bg->shadow = false;
    bg->borderWidth = 0;
    tab->GetComponentInChildren<Label>()->fontSize = 30;
    auto* t = tab->gameObject()->AddComponent<GalleryTab>();
    t->onSelectedEventKey = "GalleryModeSelected";
    // The animator holds the shape through a Ref and tests it on each call, so a call that comes
    // after the shape is gone does nothing.
    Ref<Shape> look(bg);
    t->animator = [look](const std::string&, float v) {
      if (!look) return;
      // Blends from transparent white at v = 0 to the accent gradient at v = 1; at 0.5 each
      // channel is half-way. The name passed as the first argument is ignored.
      const glm::vec4 off{1, 1, 1, 0}, top = theme().accent, bottom = theme().accentDark;
      look->color = off + (top - off) * v;
      look->colorBottom = off + (bottom - off) * v;
    };
    // The name is turned into a string because comparing two char pointers would compare
    // addresses, not letters.
    if (std::string(n) == "CAREER") selected = t;
  }
  if (selected) {
    // The flag alone does not change the look, so the animator is called by hand with its end
    // value. The tab then appears selected from the first frame.
    selected->isSelected = true;
    selected->animator("Time", 1);
  }

  // Slider with its value.
  Caption(p, "BetCaption", "BET", 30, {200, 40}, {-180, -30}, true, theme().textDim);
  // The text has to match the slider's starting value further down, which is set without notifying
  // this label.
  Label* betValue = Caption(p, "BetValue", "750", 34, {200, 40}, {200, -30}, true, theme().gold, TextAlign::Right);
  Slider* bet = ui::CreateSlider(p, "BetSlider", {560, 18}, 1, 1500, true);
  bet->GetComponent<RectTransform>()->anchoredPosition = {0, -80};
  // The callback keeps a Ref, not a bare pointer, and checks it before writing. The cast to int
  // drops any fraction, so 750.9 would read 750.
  Ref<Label> betLabel(betValue);
  bet->onValueChanged.Subscribe(bet->SharedFromThis<Slider>(), [betLabel](float v) {
    if (betLabel) betLabel->SetText(std::to_string(static_cast<int>(v)));
  });
  // Sets the start without running the callback above.
  bet->SetValueWithoutNotify(750);

  // Progress bar.
  Caption(p, "XpCaption", "XP", 30, {200, 40}, {-180, -145}, true, theme().textDim);
  Caption(p, "XpValue", "650 / 1000", 28, {260, 40}, {170, -145}, false, theme().text, TextAlign::Right);
  ProgressBar* xp = ui::CreateProgressBar(p, "XpBar", {560, 26});
  xp->GetComponent<RectTransform>()->anchoredPosition = {0, -190};
  // Set before the value, so that 650 is measured against 1000 and fills 65 per cent of the bar.
  xp->maxValue = 1000;
  xp->SetValue(650);
  // The fill has a shape of its own; the gradient goes there and leaves the bar's background as it
  // is.
  xp->fillRect->GetComponent<Shape>()->gradient = true;
  xp->fillRect->GetComponent<Shape>()->colorBottom = theme().goDark;

  // Rich, wrapped text.
  Label* hint = Caption(p, "Hint",
                        "Release the gas in the <b>green zone</b> for a <b>Perfect Shift</b>. Win three races in a row "
                        "to unlock the <b>TOURNAMENT</b>.",
                        27, {580, 130}, {0, -275}, false, theme().text);
  // The text is wider than the label's 580, so without wrapping it would run on in one line.
  hint->wrap = true;

  // Icons.
  RectTransform* icons = ui::CreateNode(p, "Icons", {600, 70}, {0, -385});
  auto* iconRow = icons->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Twelve icons of 44 with eleven gaps of 6 take 594 of the row's 600. One more would not fit at
  // this size.
  iconRow->spacing = 6;
  iconRow->childAlignment = ChildAlignment::MiddleCenter;
  const std::pair<IconKind, glm::vec4> set[] = {
      {IconKind::Cash, theme().go},   {IconKind::Gem, {0.35f, 0.85f, 1, 1}}, {IconKind::Energy, theme().gold},
      {IconKind::Star, theme().gold}, {IconKind::Trophy, theme().gold},      {IconKind::Flag, theme().text},
      {IconKind::Lock, theme().text}, {IconKind::Gear, theme().textDim},     {IconKind::Play, theme().accent},
      {IconKind::Back, theme().text}, {IconKind::Close, theme().stop},       {IconKind::Check, theme().go}};
  // The position is left at zero because the layout group arranges the icons.
  for (const auto& [kind, color] : set) AddIcon(icons->gameObject(), "Icon", kind, 44, color, {0, 0});
}

// ---- Opponents list and tachometer ----

class GalleryOpponents : public Component, public ScrollListDataSource {
 public:
  int GetItemCount() override { return 20; }
  // The list reuses cells while scrolling, so every text and the avatar's colour are written on
  // each call; a skipped one would still show an earlier row. Index 7, for example, gives JETT in
  // a Marauder RS with a score of 380 + 161 = 541 and a reward of $1550. The looked-up names must
  // match those in OpponentCell, as the results are used unchecked.
  void SetCell(GameObject* cell, int index) override {
    static const char* drivers[] = {"VIPER", "NOVA", "BLAZE", "KNOX", "RAVEN", "DUKE", "SABLE", "JETT", "ONYX", "REX"};
    static const char* cars[] = {"Falcon GT", "Street Hornet", "Marauder RS", "Comet S", "Vortex R"};
    const std::string name = drivers[index % 10];
    cell->Find("Avatar/Initial")->GetComponent<Label>()->SetText(name.substr(0, 1));
    cell->Find("Name")->GetComponent<Label>()->SetText(name);
    cell->Find("Car")->GetComponent<Label>()->SetText(cars[index % 5]);
    cell->Find("Score")->GetComponent<Label>()->SetText(std::to_string(380 + index * 23));
    cell->Find("Reward")->GetComponent<Label>()->SetText("$" + std::to_string(500 + index * 150));
    const glm::vec4 colors[] = {theme().accent, theme().blue, theme().go, theme().stop, theme().gold};
    cell->Find("Avatar")->GetComponent<Shape>()->color = colors[index % 5];
  }
};

// Builds an empty cell once; the texts stay blank until GalleryOpponents::SetCell fills them for a
// row. The whole cell is a button.
GameObject* OpponentCell(GameObject* parent) {
  Button* cell = ui::CreateButton(parent, "Opponent", "", {560, 110}, {1, 1, 1, 0.08f}, {1, 1, 1, 0.03f});
  Shape* bg = cell->GetComponent<Shape>();
  bg->shadow = false;
  bg->borderColor = {1, 1, 1, 0.08f};
  bg->cornerRadius = 20;
  cell->pressedScale = 0.98f;
  GameObject* c = cell->gameObject();
  Shape* avatar = ui::CreateShape(c, "Avatar", Shape::Kind::Circle, {76, 76}, theme().accent);
  // Lets a press on the avatar go to the cell's button rather than stop here.
  avatar->raycastTarget = false;
  Place(avatar, {0, 0.5f}, {58, 0});
  Caption(avatar->gameObject(), "Initial", "", 38, {76, 76}, {0, 0}, true, theme().text, TextAlign::Center);
  Place(Caption(c, "Name", "", 32, {240, 40}, {0, 0}, true), {0, 0.5f}, {230, 18});
  Place(Caption(c, "Car", "", 24, {240, 34}, {0, 0}, false, theme().textDim), {0, 0.5f}, {230, -20});
  Place(AddIcon(c, "Star", IconKind::Star, 30, theme().gold, {0, 0}), {1, 0.5f}, {-170, 18});
  Place(Caption(c, "Score", "", 28, {110, 36}, {0, 0}, true, theme().text, TextAlign::Left), {1, 0.5f}, {-95, 18});
  Place(Caption(c, "Reward", "", 28, {180, 36}, {0, 0}, true, theme().go, TextAlign::Right), {1, 0.5f}, {-110, -20});
  return c;
}

void BuildTachometer(GameObject* parent, glm::vec2 pos) {
  Shape* dial = ui::CreateShape(parent, "Tachometer", Shape::Kind::Circle, {330, 330}, {0.05f, 0.06f, 0.1f, 0.95f}, pos);
  dial->gradient = true;
  dial->colorBottom = {0.02f, 0.02f, 0.05f, 0.95f};
  dial->borderColor = {1, 1, 1, 0.16f};
  dial->borderWidth = 3;
  dial->shadow = true;
  GameObject* d = dial->gameObject();
  // The needle runs from 135 degrees at standstill to -70 at the gear's top speed.
  auto arc = [&](const char* name, float from, float to, glm::vec4 color, float thickness, float size) {
    // Both angles are in degrees on the needle's scale, with zero pointing right and larger values
    // turning anticlockwise. Callers pass the lower angle first.
    Shape* a = ui::CreateShape(d, name, Shape::Kind::Arc, {size, size}, color);
    a->startAngle = from;
    a->endAngle = to;
    a->thickness = thickness;
    a->raycastTarget = false;
    return a;
  };
  arc("Track", -70, 135, {1, 1, 1, 0.14f}, 18, 280);
  // The zone limits come from the strip's rules, so the coloured arcs follow when those constants
  // change. Red begins at the needle's end position of -70.
  arc("RedZone", -70, strip::kBadShiftEarly, theme().stop, 18, 280);
  Shape* green = arc("GreenZone", strip::kPerfectShiftLate, strip::kPerfectShiftEarly, theme().go, 22, 284);
  green->softness = 2;
  // Spans the same angles as the green zone but is wider and softer, and is added to what lies
  // beneath, which makes the zone seem to shine.
  Shape* glow = arc("GreenGlow", strip::kPerfectShiftLate, strip::kPerfectShiftEarly, WithAlpha(theme().go, 0.35f), 40, 300);
  glow->softness = 14;
  glow->additive = true;
  for (int i = 0; i <= 8; ++i) {
    // Nine ticks divide the sweep of 205 degrees into eight steps of 25.625: the first is at 135,
    // the fifth at 32.5 and the last at -70.
    const float a = glm::radians(135.0f - 205.0f * static_cast<float>(i) / 8.0f);
    Shape* tick = ui::CreateShape(d, "Tick", Shape::Kind::Rect, {6, 18}, {1, 1, 1, 0.7f},
                                  glm::vec2(std::cos(a), std::sin(a)) * 112.0f);
    // The tick is taller than wide, so it points up when unrotated. Taking 90 from its angle turns
    // it along the radius; a tick at 90 degrees stays upright.
    tick->GetComponent<RectTransform>()->localRotation = glm::degrees(a) - 90;
    tick->cornerRadius = 3;
    tick->raycastTarget = false;
  }
  RectTransform* needle = ui::CreateNode(d, "Needle", {128, 10});
  // Moves the turning point close to the left end, about 8 of the needle's 128 units in, so a
  // short tail shows behind the hub.
  needle->pivot = {0.06f, 0.5f};
  // The needle lies along the x axis when unrotated, so it takes the dial's angle directly,
  // without the ticks' quarter turn. At -27 it has covered 162 of 205 degrees, about 79 per cent.
  needle->localRotation = -27;
  Shape* n = needle->gameObject()->AddComponent<Shape>();
  n->color = theme().accent;
  n->cornerRadius = 5;
  n->shadow = true;
  n->shadowBlur = 10;
  n->shadowOffset = {0, -3};
  ui::CreateShape(d, "Hub", Shape::Kind::Circle, {34, 34}, theme().text);
  Caption(d, "Gear", "3", 70, {120, 80}, {0, -70}, true, theme().text, TextAlign::Center);
  Caption(d, "Speed", "128 MPH", 26, {200, 36}, {0, -125}, true, theme().textDim, TextAlign::Center);
  Caption(d, "Verdict", "PERFECT SHIFT", 30, {300, 40}, {0, 205}, true, theme().go, TextAlign::Center);
}

void BuildRightColumn(GameObject* root) {
  Shape* panel = ui::CreatePanel(root, "Opponents", {620, 880});
  // The mirror image of the controls panel: half the width and the margin of 40 are taken off the
  // right edge.
  Place(panel, {1, 0}, {-40 - 310, 40 + 440});
  GameObject* p = panel->gameObject();
  Caption(p, "Header", "OPPONENTS", 34, {560, 50}, {0, 395}, true, theme().textDim);
  RectTransform* listNode = ui::CreateNode(p, "List", {600, 420}, {0, 150});
  auto* list = listNode->gameObject()->AddComponent<RecyclingScrollList>();
  // Cells of 110 with a gap of 14 repeat every 124, so a little over three rows show in the list's
  // height of 420, and the rest are reached by scrolling.
  list->cellSize = {560, 110};
  list->spacing = 14;
  list->padding = 8;
  // The sizes and the builder are set before the data source is handed over, so the list has
  // everything it needs to make cells when it learns of its rows.
  list->cellBuilder = OpponentCell;
  // The source sits on the list's own node and therefore lives as long as the list does.
  list->SetDataSource(listNode->gameObject()->AddComponent<GalleryOpponents>());
  BuildTachometer(p, {0, -240});
}

// ---- A view in the middle of its transition ----

void BuildTransitionCard(GameObject* root) {
  // This name is what BuildGalleryUi looks up to find the view for the driver.
  RectTransform* holder = ui::CreateNode(root, "QuickRace", {560, 250});
  // Anchor and pivot are both at the bottom centre, so the card keeps 40 units from the bottom
  // edge whatever the screen's height.
  holder->anchorMin = holder->anchorMax = {0.5f, 0};
  holder->pivot = {0.5f, 0};
  holder->anchoredPosition = {0, 40};
  auto* view = holder->gameObject()->AddComponent<UIView>();
  view->viewName = "QuickRace";
  // Shows by sliding in from below and hides by fading, so both kinds of transition can be seen in
  // turn.
  view->showTransition = {UITransition::Kind::Slide, 1.0f, {0, -0.35f}};
  view->hideTransition = {UITransition::Kind::Fade, 0.6f};
  // Starting hidden makes the driver's first Show play the slide instead of finding the card
  // already in place.
  view->startHidden = true;
  Shape* card = ui::CreatePanel(holder->gameObject(), "Card", {560, 250});
  // Fills the holder, so that the card follows whatever the view's transition does to it.
  card->GetComponent<RectTransform>()->Stretch();
  card->colorBottom = {0.30f, 0.09f, 0.02f, 0.96f};
  card->color = {0.55f, 0.18f, 0.04f, 0.94f};
  GameObject* c = card->gameObject();
  Caption(c, "Mode", "QUICK RACE", 44, {500, 60}, {0, 70}, true, theme().text, TextAlign::Center);
  Caption(c, "Length", "1/4 mile  ·  reward <b>$1,200</b>", 28, {500, 40}, {0, 20}, false, theme().text,
          TextAlign::Center);
  Button* go = ui::CreateButton(c, "RaceButton", "RACE", {260, 84}, theme().go, theme().goDark);
  go->GetComponent<RectTransform>()->anchoredPosition = {0, -60};
  AddIcon(go->gameObject(), "Play", IconKind::Play, 34, theme().text, {-80, 0});
}

// ---- Popup ----

void BuildUnlockPopup(UIPopup& popup) {
  RectTransform* box = popup.container();
  box->sizeDelta = {860, 470};
  box->anchoredPosition = {0, 150};
  Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", {860, 470});
  panel->GetComponent<RectTransform>()->Stretch();
  panel->borderColor = WithAlpha(theme().gold, 0.5f);
  GameObject* p = panel->gameObject();
  Shape* badge = ui::CreateShape(p, "Portrait", Shape::Kind::Circle, {170, 170}, theme().blue, {-300, 80});
  badge->gradient = true;
  badge->colorBottom = theme().blueDark;
  badge->borderColor = theme().gold;
  badge->borderWidth = 5;
  AddIcon(badge->gameObject(), "Star", IconKind::Trophy, 100, theme().gold, {0, 0});
  Label* title = Caption(p, "Title", "NEW MODE UNLOCKED!", 40, {600, 60}, {110, 170}, true, theme().gold);
  Label* name = Caption(p, "Name", "PARKER · MECHANIC", 26, {560, 36}, {90, 120}, true, theme().textDim);
  Label* text = Caption(p, "Text", "You drive better and better! You've unlocked the new mode <b>BET RACE</b>!", 32,
                        {560, 130}, {90, 30}, false, theme().text);
  text->verticalAlign = VerticalAlign::Top;
  // The order is name, title, text, which is not the order of creation. Code that picks a label by
  // its index depends on it, and the same goes for left before right in the buttons.
  popup.labels = {Ref<Label>(name), Ref<Label>(title), Ref<Label>(text)};
  Button* left = ui::CreateButton(p, "Left", "GO TO BET RACE", {420, 100}, theme().go, theme().goDark);
  left->GetComponent<RectTransform>()->anchoredPosition = {-185, -150};
  Button* right = ui::CreateButton(p, "Right", "OK", {300, 100}, theme().blue, theme().blueDark);
  right->GetComponent<RectTransform>()->anchoredPosition = {230, -150};
  popup.buttons = {Ref<Button>(left), Ref<Button>(right)};
  // An almost black tint at 45 per cent, which darkens the gallery behind the popup but leaves it
  // visible.
  popup.overlay()->GetComponent<Image>()->color = {0, 0, 0.03f, 0.45f};
}

// Keeps the gallery alive: the popup up, one button held down, the card sliding in and out.
class GalleryDriver : public Component {
 public:
  // Both references are set by BuildGalleryUi. An empty one is allowed and just skips its part of
  // the show.
  Ref<UIView> card;
  Ref<Button> held;
  void Start() override {
    if (UIPopup* p = UIPopup::GetPopup("GalleryUnlock")) p->Show(true);
    // Sends a press to the button's centre through the normal pointer route. No release follows,
    // so the button stays down.
    if (Button* b = held.get()) UISystem::Get().RoutePointer({PointerEvent::Type::Down, 7, ui::ScreenCenter(b->gameObject())});
    if (UIView* v = card.get()) v->Show();
  }
  // Every frame, on unscaled time.
  void Update() override {
    UIView* v = card.get();
    if (!v) return;
    // Time is added only while the card is visible, because the second condition is not evaluated
    // otherwise. After more than 1.5 s, about 90 frames at 60 a second, the card hides; once it
    // reports hidden it is shown again at once. While it is neither, nothing is done and the
    // transition can finish.
    if (v->IsVisible() && (shownFor += Time::unscaledDeltaTime()) > 1.5f) {
      // Cleared before hiding, so the next showing counts from zero.
      shownFor = 0;
      v->Hide();
    } else if (v->IsHidden()) {
      v->Show();
    }
  }

 private:
  // Seconds the card has been visible in the current round.
  float shownFor = 0;
};

}  // namespace

void BuildGalleryUi(Scene&) {
  // Has to come before the driver starts, since its Start asks for the popup by this name.
  UIPopup::RegisterTemplate("GalleryUnlock", BuildUnlockPopup);
  Canvas* canvas = ui::CreateCanvas("GalleryCanvas", 10);
  RectTransform* safe = ui::CreateStretched(canvas->gameObject(), "Safe");
  // Everything is built below this node, so the component keeps all the widgets within the part of
  // the screen that is free of notches and rounded corners.
  safe->gameObject()->AddComponent<SafeArea>();
  GameObject* root = safe->gameObject();
  BuildTopBar(root);
  BuildControls(root);
  BuildRightColumn(root);
  BuildTransitionCard(root);
  // Comes after the builders because the two lookups below need their objects. The results of Find
  // and GetComponent are used unchecked, so a renamed object would fail right here.
  auto* driver = root->AddComponent<GalleryDriver>();
  driver->card = Ref<UIView>(root->Find("QuickRace")->GetComponent<UIView>());
  driver->held = Ref<Button>(root->Find("Controls/PressedButton")->GetComponent<Button>());
}

}  // namespace td
