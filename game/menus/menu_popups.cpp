/*
 * Builds the settings and rating popups in code and registers the builders as templates. Each
 * builder gets a panel with a close button from PopupPanel, adds the component that handles the
 * taps to the popup's own object, and hands that component the widgets it works on. The settings
 * rows come from Row and are tied to SettingsView through OnClick. Popups are found by their
 * registered names, so RegisterMenuPopups has to run before either one is asked for.
 */
#include "game/menus/menu_popups.h"

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "game/menus/rate_me_popup.h"
#include "game/menus/settings_view.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

namespace {

using ui::theme;
using widgets::Caption;
using widgets::Place;

// Gives the container its size and stretches the panel over it, so the two stay equal. The result
// is the parent for the popup's own content.
Shape* PopupPanel(UIPopup& popup, glm::vec2 size) {
  RectTransform* box = popup.container();
  box->sizeDelta = size;
  Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", size);
  panel->GetComponent<RectTransform>()->Stretch();
  Button* close = widgets::IconButton(panel->gameObject(), "Close", IconKind::Close, 72);
  Place(close, {1, 1}, {-24, -24});
  // Holds the popup by reference, which works because the button sits inside that popup and is not
  // meant to outlive it.
  close->onClick.Subscribe(close->SharedFromThis<Button>(), [&popup] { popup.Hide(); });
  return panel;
}

// What BuildSettings needs from a row: two buttons to wire, and the switch's background and label
// for the view. The plain pointers serve only during the build; the view receives Refs.
struct SwitchRow {
  Button* icon;    // also the hidden debug tap area of its row
  Button* toggle;
  Shape* background;
  Label* text;
};

// Lays out one setting in a strip 110 tall around y. The callers step y by 120 (170, 50, -70),
// which leaves 10 between strips.
SwitchRow Row(GameObject* panel, const char* name, const char* caption, IconKind kind, float y) {
  RectTransform* row = ui::CreateNode(panel, name, {760, 110}, {0, y});
  GameObject* r = row->gameObject();
  // The icon is a button with no look of its own: the player never needs it, the debug entrance does.
  Button* icon = ui::CreateButton(r, "Icon", "", {96, 96}, WithAlpha(palette::experience, 0.22f),
                                  WithAlpha(palette::experience, 0.22f));
  Shape* disc = icon->GetComponent<Shape>();
  // Half of the button's 96, which turns the square into a disc.
  disc->cornerRadius = 48;
  disc->shadow = false;
  disc->borderWidth = 0;
  // With no shrinking here and no click sound below, a tap on the icon gives no sign of itself.
  icon->pressedScale = 1;
  icon->clickSoundName.clear();
  Place(icon, {0, 0.5f}, {60, 0});
  widgets::AddIcon(icon->gameObject(), "Symbol", kind, 58, palette::text);
  Place(Caption(r, "Caption", caption, 36, {360, 60}, {0, 0}, true, palette::text), {0, 0.5f}, {310, 0});
  // White and "ON" are starting values; the row returns the background and the label so that the
  // view can change them.
  Button* toggle = ui::CreateButton(r, "Switch", "ON", {200, 84}, {1, 1, 1, 1}, {1, 1, 1, 1});
  Place(toggle, {1, 0.5f}, {-100, 0});
  Label* text = toggle->GetComponentInChildren<Label>();
  return {icon, toggle, toggle->GetComponent<Shape>(), text};
}

// F is a pointer to a SettingsView method, called on view at each tap. The handler keeps view as a
// plain pointer, so the view must live as long as the button; both belong to the same popup.
template <class F>
void OnClick(Button* b, SettingsView* view, F call) {
  b->onClick.Subscribe(b->SharedFromThis<Button>(), [view, call] { (view->*call)(); });
}

void BuildSettings(UIPopup& popup) {
  GameObject* p = PopupPanel(popup, {900, 720})->gameObject();
  Caption(p, "Title", "SETTINGS", 48, {600, 70}, {0, 300}, true, palette::text, TextAlign::Center);
  auto* view = popup.gameObject()->AddComponent<SettingsView>();
  const SwitchRow sound = Row(p, "Sound", "SOUND", IconKind::Sound, 170);
  const SwitchRow music = Row(p, "Music", "MUSIC", IconKind::Music, 50);
  const SwitchRow vibration = Row(p, "Vibration", "VIBRATION", IconKind::Vibration, -70);
  view->soundBkg = Ref<Shape>(sound.background);
  view->soundText = Ref<Label>(sound.text);
  view->musicBkg = Ref<Shape>(music.background);
  view->musicText = Ref<Label>(music.text);
  view->vibrationBkg = Ref<Shape>(vibration.background);
  view->vibrationText = Ref<Label>(vibration.text);
  OnClick(sound.toggle, view, &SettingsView::ToggleSound);
  OnClick(music.toggle, view, &SettingsView::ToggleMusic);
  OnClick(vibration.toggle, view, &SettingsView::ToggleVibrations);
  // Only the sound and vibration icons get a handler; the music icon is left without one.
  OnClick(sound.icon, view, &SettingsView::SoundDebugButton);
  OnClick(vibration.icon, view, &SettingsView::VibrationsDebugButton);

  Button* reset = ui::CreateButton(p, "ResetButton", "RESET", {300, 96}, theme().blue, theme().blueDark);
  reset->GetComponent<RectTransform>()->anchoredPosition = {-170, -220};
  OnClick(reset, view, &SettingsView::ResetButton);
  Button* rate = ui::CreateButton(p, "RateButton", "RATE US", {300, 96}, palette::cash, {0.86f, 0.58f, 0.06f, 1});
  rate->GetComponent<RectTransform>()->anchoredPosition = {170, -220};
  rate->onClick.Subscribe(rate->SharedFromThis<Button>(), [] {
    // Looked up at the tap and not during the build, so "Settings" can be built before "RateMe" is
    // available. A null result does nothing.
    if (UIPopup* rateMe = UIPopup::GetPopup("RateMe")) rateMe->Show();
  });
  Label* version = Caption(p, "Version", "", 24, {300, 34}, {0, 0}, false, palette::textDim);
  Place(version, {0, 0}, {190, 34});
  view->buildInfo = Ref<Label>(version);
  // Passes the popup's show event on to the view. It comes last, when the view's widget fields are
  // already filled.
  popup.OnShowStarted.Subscribe(view->SharedFromThis<SettingsView>(), [view] { view->OnShowStarted(); });
}

void BuildRateMe(UIPopup& popup) {
  GameObject* p = PopupPanel(popup, {800, 560})->gameObject();
  auto* rateMe = popup.gameObject()->AddComponent<RateMePopup>();
  // The disc of 230 and the star of 170 share the centre {0, 130}, so the glow reaches 30 past the
  // icon's box on each side.
  Shape* glow = ui::CreateShape(p, "Glow", Shape::Kind::Circle, {230, 230}, WithAlpha(palette::cash, 0.25f), {0, 130});
  glow->softness = 30;
  rateMe->starImage = Ref<Graphic>(widgets::AddIcon(p, "Star", IconKind::Star, 170, palette::cash, {0, 130}));
  Caption(p, "Title", "ENJOYING TARMAC DASH?", 44, {720, 64}, {0, -20}, true, palette::text, TextAlign::Center);
  Caption(p, "Text", "Give us five stars in the store!", 30, {720, 50}, {0, -80}, false, palette::textDim,
          TextAlign::Center);
  Button* rate = ui::CreateButton(p, "RateUsButton", "RATE US", {380, 100}, theme().go, theme().goDark);
  rate->GetComponent<RectTransform>()->anchoredPosition = {0, -190};
  rate->onClick.Subscribe(rate->SharedFromThis<Button>(), [rateMe] { rateMe->RateUsButton(); });
}

}  // namespace

// Hands over the builder functions, not finished popups. The names are the keys for GetPopup, so
// renaming "RateMe" means changing the lookup in BuildSettings too.
void RegisterMenuPopups() {
  UIPopup::RegisterTemplate("Settings", BuildSettings);
  UIPopup::RegisterTemplate("RateMe", BuildRateMe);
}

}  // namespace td
