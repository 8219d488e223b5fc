/*
 * Builds widgets by layering small steps: CreateNode makes the object and its RectTransform,
 * CreateShape adds a drawn shape, and panels, buttons, sliders and bars start from that shape and
 * add their behaviour to the same object. Parts such as a caption, fill or handle become child
 * objects. Colours and radii are read from the shared theme while a widget is built, so changing
 * the theme later does not restyle widgets that already exist.
 */
#include "engine/ui/ui_factory.h"

namespace td::ui {

Theme& theme() {
  // Built on first use, so default arguments that call theme() can rely on it; callers share and
  // may change this one instance.
  static Theme t;
  return t;
}

Canvas* CreateCanvas(std::string name, int sortOrder) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>();
  Canvas* c = go->AddComponent<Canvas>();
  c->sortOrder = sortOrder;
  return c;
}

RectTransform* CreateNode(GameObject* parent, std::string name, glm::vec2 size, glm::vec2 anchoredPosition) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->anchoredPosition = anchoredPosition;
  return rt;
}

RectTransform* CreateStretched(GameObject* parent, std::string name, glm::vec4 insets) {
  RectTransform* rt = CreateNode(parent, std::move(name));
  rt->Stretch(insets);
  return rt;
}

Shape* CreateShape(GameObject* parent, std::string name, Shape::Kind kind, glm::vec2 size, glm::vec4 color,
                   glm::vec2 anchoredPosition) {
  RectTransform* rt = CreateNode(parent, std::move(name), size, anchoredPosition);
  Shape* s = rt->gameObject()->AddComponent<Shape>();
  s->kind = kind;
  s->color = color;
  return s;
}

Shape* CreatePanel(GameObject* parent, std::string name, glm::vec2 size, glm::vec2 anchoredPosition) {
  const Theme& t = theme();
  // The panel's main colour is the top of its gradient; the bottom colour is set separately below.
  Shape* s = CreateShape(parent, std::move(name), Shape::Kind::Rect, size, t.panelTop, anchoredPosition);
  s->gradient = true;
  s->colorBottom = t.panelBottom;
  s->cornerRadius = t.panelRadius;
  s->borderColor = t.panelBorder;
  s->borderWidth = 2;
  s->shadow = true;
  return s;
}

Image* CreateImage(GameObject* parent, std::string name, glm::vec2 size, Sprite sprite, glm::vec4 color) {
  RectTransform* rt = CreateNode(parent, std::move(name), size);
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  return img;
}

Label* CreateLabel(GameObject* parent, std::string name, std::string text, float fontSize, glm::vec2 size, bool bold,
                   glm::vec4 color) {
  RectTransform* rt = CreateNode(parent, std::move(name), size);
  Label* l = rt->gameObject()->AddComponent<Label>();
  l->text = std::move(text);
  l->fontSize = fontSize;
  l->bold = bold;
  l->color = color;
  return l;
}

Button* CreateButton(GameObject* parent, std::string name, std::string caption, glm::vec2 size, glm::vec4 top,
                     glm::vec4 bottom) {
  const Theme& t = theme();
  Shape* bg = CreateShape(parent, std::move(name), Shape::Kind::Rect, size, top);
  bg->gradient = true;
  bg->colorBottom = bottom;
  // Half the height is the most a corner can round: a button 40 high gets at most 20, whatever the
  // theme asks for.
  bg->cornerRadius = std::min(t.buttonRadius, size.y * 0.5f);
  bg->borderColor = {1, 1, 1, 0.22f};
  bg->borderWidth = 2;
  bg->shadow = true;
  bg->shadowBlur = 18;
  bg->shadowOffset = {0, -6};
  Button* b = bg->gameObject()->AddComponent<Button>();
  // An empty caption makes no "Label" child, so code that looks one up must expect none.
  if (!caption.empty()) {
    // The text grows with the button up to a cap: a height of 100 gives 42, while 130 would give
    // 54.6 and gets 52.
    Label* l = CreateLabel(bg->gameObject(), "Label", std::move(caption), std::min(size.y * 0.42f, 52.0f),
                           size, true, t.text);
    l->GetComponent<RectTransform>()->Stretch({12, 0, 12, 0});
    l->wrap = false;
  }
  return b;
}

Slider* CreateSlider(GameObject* parent, std::string name, glm::vec2 size, float minValue, float maxValue,
                     bool wholeNumbers) {
  const Theme& t = theme();
  Shape* track = CreateShape(parent, std::move(name), Shape::Kind::Rect, size, t.track);
  track->cornerRadius = size.y * 0.5f;
  Slider* s = track->gameObject()->AddComponent<Slider>();
  s->pressedScale = 1;
  Shape* fill = CreateShape(track->gameObject(), "Fill", Shape::Kind::Rect, size, t.blue);
  fill->gradient = true;
  fill->colorBottom = t.blueDark;
  fill->cornerRadius = size.y * 0.5f;
  // The fill and the handle ignore the pointer, so a press on them reaches the track, which
  // carries the Slider.
  fill->raycastTarget = false;
  // The handle is a circle twice as wide as the track is high: a track of 20 gets a handle of 40.
  Shape* handle = CreateShape(track->gameObject(), "Handle", Shape::Kind::Circle, glm::vec2(size.y * 2.0f), t.text);
  handle->shadow = true;
  handle->shadowBlur = 14;
  handle->shadowOffset = {0, -4};
  handle->raycastTarget = false;
  s->fillRect = fill->GetComponent<RectTransform>();
  s->handleRect = handle->GetComponent<RectTransform>();
  s->minValue = minValue;
  s->maxValue = maxValue;
  s->wholeNumbers = wholeNumbers;
  // Comes last because the range and both rects must be in place before a value is set; no
  // listener is told of this starting value.
  s->SetValueWithoutNotify(minValue);
  return s;
}

ProgressBar* CreateProgressBar(GameObject* parent, std::string name, glm::vec2 size, glm::vec4 fillColor) {
  const Theme& t = theme();
  Shape* track = CreateShape(parent, std::move(name), Shape::Kind::Rect, size, t.track);
  track->cornerRadius = size.y * 0.5f;
  // Neither the track nor the fill takes the pointer, so a bar does not block what lies under it.
  track->raycastTarget = false;
  ProgressBar* bar = track->gameObject()->AddComponent<ProgressBar>();
  Shape* fill = CreateShape(track->gameObject(), "Fill", Shape::Kind::Rect, size, fillColor);
  fill->cornerRadius = size.y * 0.5f;
  fill->raycastTarget = false;
  bar->fillRect = fill->GetComponent<RectTransform>();
  // Set once the fill is attached, so the bar starts at zero rather than at the full size its fill
  // was created with.
  bar->SetValue(0);
  return bar;
}

}  // namespace td::ui
