#include "engine/ui/focus_navigation.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/show_hide.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"

namespace td {

namespace {

constexpr int kRingSortOrder = 1000;

bool Pressed(const InputAction* action) { return action && action->Pressed(); }

// The button's box on the window, in pixels (y down): min and max corners.
bool ScreenBox(const Button& b, glm::vec2& lo, glm::vec2& hi) {
  const RectTransform* rt = b.GetComponent<RectTransform>();
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return false;
  const UIRect r = rt->rect();
  const glm::mat3 toCanvas = rt->LocalToCanvas();
  lo = glm::vec2(std::numeric_limits<float>::max());
  hi = glm::vec2(std::numeric_limits<float>::lowest());
  for (glm::vec2 c : {r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)}) {
    const glm::vec2 p = canvas->CanvasToScreen(ui::Apply(toCanvas, c));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return true;
}

std::vector<Ref<KeyboardNavigationScope>>& Scopes() {
  static std::vector<Ref<KeyboardNavigationScope>> scopes;
  return scopes;
}

bool AnyTransitionRunning() {
  for (UIShowHide* v : FindObjectsOfType<UIShowHide>())
    if (v->IsShowing() || v->IsHiding()) return true;
  return false;
}

}  // namespace

void KeyboardNavigationScope::Awake() {
  std::erase_if(Scopes(), [](const Ref<KeyboardNavigationScope>& r) { return !r; });
  Scopes().emplace_back(this);
}

bool KeyboardNavigationScope::AnyActive() {
  for (const Ref<KeyboardNavigationScope>& r : Scopes())
    if (r && !r->destroyed() && r->isActiveAndEnabled()) return true;
  return false;
}

FocusNavigation& FocusNavigation::Get() {
  Engine& e = Engine::Current();
  if (FocusNavigation* f = e.GetSystem<FocusNavigation>()) return *f;
  UISystem::Get();
  return *e.AddSystem(std::make_unique<FocusNavigation>());
}

bool FocusNavigation::CanFocus(const Button& button) {
  if (button.destroyed() || !button.takesFocus || !button.isActiveAndEnabled() || !button.IsInteractable()) return false;
  const GameObject* hit = UISystem::Get().Raycast(ui::ScreenCenter(button.gameObject()));
  // The hit may be a child of the button (its label or icon when they take hits).
  for (const GameObject* g = hit; g; g = g->parent()) {
    if (g == button.gameObject()) return true;
    if (g->GetComponent<Button>()) return false;
  }
  return false;
}

bool FocusNavigation::ringVisible() const { return showing && focus && CanFocus(*focus); }

void FocusNavigation::Focus(Button* button) {
  focus = Ref<Button>(button);
  previous = Ref<Button>();
  showing = button != nullptr;
}

void FocusNavigation::BeginFrame() {
  if (!Input::Get().pointerEvents().empty()) showing = false;
  if (!KeyboardNavigationScope::AnyActive()) {
    showing = false;
    return;
  }
  if (Pressed(actions.back) && UISystem::Get().backKeyEnabled) BackButton::Execute();
  const glm::vec2 dirs[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  const InputAction* keys[] = {actions.up, actions.down, actions.left, actions.right};
  for (int i = 0; i < 4; ++i)
    if (Pressed(keys[i])) Move(dirs[i]);
  if (Pressed(actions.press)) {
    Button* current = focus.get();
    if (showing && current && CanFocus(*current))
      current->Press();
    else
      Focus(Default());
  }
}

void FocusNavigation::Move(glm::vec2 direction) {
  Button* current = focus.get();
  if (!showing || !current || !CanFocus(*current)) {
    Focus(Default());
    return;
  }
  if (Button* next = Best(direction)) Focus(next);
}

// The nearest focusable button whose centre lies in the direction (screen y points down, the
// direction up): distance along the direction, with sideways distance counting double.
Button* FocusNavigation::Best(glm::vec2 direction) const {
  const glm::vec2 d(direction.x, -direction.y);
  const glm::vec2 from = ui::ScreenCenter(focus->gameObject());
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : FindObjectsOfType<Button>()) {
    if (b == focus.get() || !CanFocus(*b)) continue;
    const glm::vec2 delta = ui::ScreenCenter(b->gameObject()) - from;
    const float along = glm::dot(delta, d);
    if (along <= 1) continue;
    const float score = along + 2 * std::abs(d.x * delta.y - d.y * delta.x);
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

Button* FocusNavigation::Default() const {
  Button* best = nullptr;
  float bestArea = 0;
  for (Button* b : FindObjectsOfType<Button>()) {
    glm::vec2 lo, hi;
    if (!CanFocus(*b) || !ScreenBox(*b, lo, hi)) continue;
    const float area = (hi.x - lo.x) * (hi.y - lo.y);
    if (area > bestArea) {
      bestArea = area;
      best = b;
    }
  }
  return best;
}

Shape* FocusNavigation::Ring() {
  if (ring) return ring.get();
  Scene* active = Engine::Current().scenes.GetActiveScene();
  if (!active) return nullptr;
  Canvas* canvas = ui::CreateCanvas("FocusRingCanvas", kRingSortOrder);
  DontDestroyOnLoad(canvas->gameObject());
  RectTransform* node = ui::CreateNode(canvas->gameObject(), "FocusRing");
  node->anchorMin = node->anchorMax = {0, 0};
  Shape* s = node->gameObject()->AddComponent<Shape>();
  s->color = glm::vec4(0.0f);
  s->raycastTarget = false;
  ring = Ref<Shape>(s);
  return s;
}

void FocusNavigation::Refocus() {
  Button* back = previous.get();
  if (back && CanFocus(*back)) {
    focus = previous;
    previous = Ref<Button>();
    return;
  }
  if (Button* next = Default()) {
    previous = focus;
    focus = Ref<Button>(next);
  }
}

void FocusNavigation::LateFrame() {
  // The ringed button went away under a popup or with its view: the ring moves to what can be
  // used now, and back once the popup has gone.
  // It waits for views and popups to finish moving, so that it lands on the screen that arrives.
  if (showing && (!focus || !CanFocus(*focus)) && !AnyTransitionRunning()) Refocus();
  const bool visible = ringVisible();
  if (!visible && !ring) return;
  Shape* s = Ring();
  if (!s) return;
  s->gameObject()->SetActive(visible);
  if (!visible) return;
  glm::vec2 lo, hi;
  if (!ScreenBox(*focus, lo, hi)) return;
  const Canvas* canvas = s->GetComponent<RectTransform>()->canvas();
  const glm::vec2 a = canvas->ScreenToCanvas(lo), b = canvas->ScreenToCanvas(hi);
  RectTransform* rt = s->GetComponent<RectTransform>();
  rt->sizeDelta = glm::abs(b - a) + glm::vec2(2 * ringPadding);
  rt->anchoredPosition = (a + b) * 0.5f;
  const Shape* look = focus->GetComponent<Shape>();
  s->cornerRadius = (look ? look->cornerRadius : 0) + ringPadding;
  s->borderWidth = ringWidth;
  // A slow breath, so the ring is found at a glance and never mistaken for a pressed state.
  const float breath = 0.75f + 0.25f * std::sin(Time::unscaledTime() * 5.0f);
  s->borderColor = glm::vec4(glm::vec3(ringColor), ringColor.a * breath);
}

}  // namespace td
