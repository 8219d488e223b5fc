/*
 * Builds the contents of the character popups and registers each builder under its template name.
 * A builder sizes the popup's container, creates the visuals and then fills the popup's labels,
 * images and buttons lists, whose order is the contract with the code that shows the popup. Four
 * of the templates share CharacterPanel and add their own buttons; the speech bubble and the
 * currency message lay themselves out. No click handlers are attached here.
 */
#include "game/modes/character_popups.h"

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

namespace {

using ui::theme;
using widgets::Caption;
using widgets::Place;

constexpr glm::vec2 kPanel{1000, 470};

// The popup's panel with the character's portrait standing at its left edge and the round icon
// beside the name. Returns the panel.
GameObject* CharacterPanel(UIPopup& popup, bool withTitle) {
  RectTransform* box = popup.container();
  box->sizeDelta = kPanel;
  Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", kPanel);
  // The panel fills the container, so it follows the container's size.
  panel->GetComponent<RectTransform>()->Stretch();
  panel->borderColor = WithAlpha(theme().gold, 0.45f);
  GameObject* p = panel->gameObject();

  Shape* halo = ui::CreateShape(p, "Halo", Shape::Kind::Circle, {330, 330}, WithAlpha(palette::experience, 0.25f));
  halo->raycastTarget = false;
  Place(halo, {0, 0.5f}, {120, 30});
  Image* portrait = ui::CreateImage(p, "Portrait", {340, 340});
  Place(portrait, {0, 0.5f}, {120, 40});
  Image* icon = ui::CreateImage(p, "Icon", {64, 64});
  Place(icon, {0, 1}, {350, -60});
  Label* name = Caption(p, "Name", "", 30, {300, 40}, {0, 0}, true, theme().gold);
  Place(name, {0, 1}, {550, -46});
  Label* job = Caption(p, "Job", "", 24, {300, 34}, {0, 0}, false, palette::textDim);
  Place(job, {0, 1}, {550, -80});
  Label* text = Caption(p, "Text", "", 32, {600, 170}, {0, 0}, false, theme().text);
  text->verticalAlign = VerticalAlign::Top;
  Place(text, {0, 1}, {650, withTitle ? -250 : -210});
  popup.labels = {Ref<Label>(name), Ref<Label>(job), Ref<Label>(text)};
  if (withTitle) {
    Label* title = Caption(p, "Title", "", 44, {600, 60}, {0, 0}, true, theme().text);
    title->wrap = false;
    Place(title, {0, 1}, {650, -135});
    popup.labels.emplace_back(title);
  }
  // The icon is slot 0 although the portrait is created first; the list order counts for callers,
  // the creation order does not.
  popup.images = {Ref<Image>(icon), Ref<Image>(portrait)};
  return p;
}

// Positions are measured from the middle of the parent's bottom edge, so a y of 80 lifts the
// button up from there.
Button* PopupButton(GameObject* parent, const char* name, const char* caption, glm::vec4 top, glm::vec4 bottom,
                    glm::vec2 size, glm::vec2 pos) {
  Button* b = ui::CreateButton(parent, name, caption, size, top, bottom);
  Place(b, {0.5f, 0}, pos);
  return b;
}

void BuildOneButton(UIPopup& popup) {
  GameObject* p = CharacterPanel(popup, true);
  popup.buttons = {Ref<Button>(PopupButton(p, "Button", "OK", theme().go, theme().goDark, {320, 100}, {150, 80}))};
}

// The consent question: the character's panel under a heading of its own (not a label slot, so the
// step's "Tutorial" title does not replace it) and one button to accept.
void BuildConsent(UIPopup& popup) {
  GameObject* p = CharacterPanel(popup, true);
  // The last label is the title CharacterPanel has just added. It must get its text before it
  // leaves the list, after which the slots are name, job and text.
  if (Label* heading = popup.labels.back().get()) heading->SetText("YOUR DATA");
  popup.labels.pop_back();
  // The back button must not close the question, which leaves the accept button as the way on.
  popup.hideOnBackButton = false;
  popup.buttons = {Ref<Button>(PopupButton(p, "Accept", "ACCEPT", theme().go, theme().goDark, {320, 100}, {150, 80}))};
}

void BuildDecision(UIPopup& popup) {
  GameObject* p = CharacterPanel(popup, true);
  // The left button spans x = -190 to 210 and the right one 240 to 480, which leaves a gap of 30
  // between them and 20 to the panel's right edge at 500.
  Button* left = PopupButton(p, "Left", "GO", theme().go, theme().goDark, {400, 100}, {10, 80});
  Button* right = PopupButton(p, "Right", "OK", theme().blue, theme().blueDark, {240, 100}, {360, 80});
  popup.buttons = {Ref<Button>(left), Ref<Button>(right)};
}

void BuildTapToContinue(UIPopup& popup) {
  // The whole screen is the button: a tap anywhere goes on.
  Button* screen = ui::CreateButton(popup.overlay(), "TapArea", "", {100, 100}, {0, 0, 0, 0}, {0, 0, 0, 0});
  // Stretching replaces the nominal size of 100 by 100 with the whole overlay.
  screen->GetComponent<RectTransform>()->Stretch();
  Shape* look = screen->GetComponent<Shape>();
  // With clear colours, no shadow, no border and no shrinking when pressed, the button has no
  // visible trace of its own.
  look->shadow = false;
  look->borderWidth = 0;
  screen->pressedScale = 1;
  GameObject* p = CharacterPanel(popup, false);
  // The panel lets the tap through to the screen behind it.
  p->GetComponent<Shape>()->raycastTarget = false;
  Label* hint = Caption(p, "Hint", "TAP TO CONTINUE", 24, {400, 34}, {0, 0}, true, palette::textDim, TextAlign::Center);
  Place(hint, {0.5f, 0}, {150, 50});
  // The one button slot is the full-screen area, so callers handle a tap anywhere like a press on
  // an ordinary button.
  popup.buttons = {Ref<Button>(screen)};
}

// A portrait with a speech bubble beside it. The bubble is itself the button, and the text is the
// only label, so slot 0 here is the text and not a name.
void BuildCircle(UIPopup& popup) {
  RectTransform* box = popup.container();
  box->sizeDelta = {900, 330};
  Image* portrait = ui::CreateImage(box->gameObject(), "Portrait", {300, 300});
  Place(portrait, {0, 0.5f}, {110, 0});
  Button* bubble = ui::CreateButton(box->gameObject(), "Bubble", "", {620, 230}, theme().panelTop, theme().panelBottom);
  bubble->GetComponent<Shape>()->cornerRadius = 40;
  bubble->pressedScale = 0.98f;
  RectTransform* brt = Place(bubble, {1, 0.5f}, {-310, 0});
  // With the pivot at the centre, an offset of -310, half the bubble's width of 620, puts its
  // right edge on the container's right edge.
  brt->pivot = {0.5f, 0.5f};
  Label* text = Caption(bubble->gameObject(), "Text", "", 32, {560, 200}, {0, 0}, false, theme().text,
                        TextAlign::Center);
  // The insets leave 620 - 60 = 560 by 230 - 30 = 200 for the text, the size given above, and keep
  // it inside the bubble if that changes.
  text->GetComponent<RectTransform>()->Stretch({30, 15, 30, 15});
  popup.labels = {Ref<Label>(text)};
  popup.images = {Ref<Image>(portrait)};
  popup.buttons = {Ref<Button>(bubble)};
}

// Has no character, so the images list is left alone and the labels begin with the title. The
// wording is a default that callers can replace through the two label slots.
void BuildNoCurrency(UIPopup& popup) {
  RectTransform* box = popup.container();
  box->sizeDelta = {760, 420};
  Shape* panel = ui::CreatePanel(box->gameObject(), "Panel", {760, 420});
  panel->GetComponent<RectTransform>()->Stretch();
  panel->borderColor = WithAlpha(palette::bad, 0.6f);
  GameObject* p = panel->gameObject();
  Label* title = Caption(p, "Title", "NOT ENOUGH CASH", 44, {680, 64}, {0, 130}, true, palette::bad, TextAlign::Center);
  Label* text = Caption(p, "Text", "GO TO STORE AND BUY SOME CASH", 30, {640, 100}, {0, 30}, false, theme().text,
                        TextAlign::Center);
  Button* store = PopupButton(p, "Store", "GO TO STORE", theme().go, theme().goDark, {420, 100}, {0, 80});
  Button* close = widgets::IconButton(p, "Close", IconKind::Close, 72);
  // Anchored to the top right corner, 20 in from both edges.
  Place(close, {1, 1}, {-20, -20});
  popup.labels = {Ref<Label>(title), Ref<Label>(text)};
  popup.buttons = {Ref<Button>(store), Ref<Button>(close)};
}

}  // namespace

// The names are the keys by which popups are requested, so they must match the callers' strings
// exactly.
void RegisterCharacterPopups() {
  UIPopup::RegisterTemplate("Tutorial_1_oneButton", BuildOneButton);
  UIPopup::RegisterTemplate("Tutorial_2_circle", BuildCircle);
  UIPopup::RegisterTemplate("Tutorial_3_tapToContinue", BuildTapToContinue);
  UIPopup::RegisterTemplate("Tutorial_GDPR", BuildConsent);
  UIPopup::RegisterTemplate("DecisionPopup", BuildDecision);
  UIPopup::RegisterTemplate("NoCurrency", BuildNoCurrency);
}

}  // namespace td
