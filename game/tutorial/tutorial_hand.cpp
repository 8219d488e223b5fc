/*
 * Draws the pointing hand and keeps it on a control that lives on another canvas. Create builds
 * the hidden hand, SetPosition picks a target and an animation, and Update then finds the target
 * again on each frame and adds the animation's offset. The resting point is kept apart from the
 * animated position, so PointsAt gives a steady answer while the picture swings.
 */
#include "game/tutorial/tutorial_hand.h"

#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon.h"
#include "engine/ui/ui_factory.h"

namespace td {

namespace {

using namespace icon_shapes;

constexpr float kSize = 150;

}  // namespace

std::shared_ptr<const VectorIcon> TutorialHandIcon() {
  static const auto icon = std::make_shared<const VectorIcon>(std::vector<IconPrim>{
      Box({0.40f, 0.02f}, {0.56f, 0.58f}, 0.08f, 0.95f),  // index finger
      Box({0.26f, 0.42f}, {0.78f, 0.92f}, 0.14f, 0.95f),  // palm and fist
      Box({0.56f, 0.34f}, {0.70f, 0.60f}, 0.07f, 0.9f),   // middle finger, folded
      Box({0.66f, 0.40f}, {0.80f, 0.64f}, 0.07f, 0.85f),  // ring finger, folded
      Box({0.14f, 0.54f}, {0.34f, 0.74f}, 0.09f, 0.9f),   // thumb
      Box({0.43f, 0.05f}, {0.53f, 0.14f}, 0.04f, 0.7f),   // nail
  });
  return icon;
}

TutorialHand* TutorialHand::Create() {
  Canvas* canvas = ui::CreateCanvas("TutorialHandCanvas", 900);
  TutorialHand* handComponent = canvas->gameObject()->AddComponent<TutorialHand>();
  RectTransform* node = ui::CreateNode(canvas->gameObject(), "Hand", {kSize, kSize});
  node->anchorMin = node->anchorMax = {0, 0};
  // The finger box starts at 0.02 of the icon's height, so at size 150 the drawn tip lies 3 units
  // below this pivot.
  node->pivot = {0.5f, 1.0f};  // the finger tip
  Icon* picture = node->gameObject()->AddComponent<Icon>();
  picture->icon = TutorialHandIcon();
  picture->color = {1.0f, 0.93f, 0.82f, 1.0f};
  handComponent->hand = node;
  // Only the picture's node is switched off; the component sits on the canvas object.
  node->gameObject()->SetActive(false);
  return handComponent;
}

bool TutorialHand::shown() const { return hand && hand->gameObject()->activeSelf(); }

// Goes from the target's local space to its canvas, on to the screen, and from there into the
// hand's canvas, since the two canvases may differ in scale. On failure "at" is left untouched, so
// the hand stays where it last was.
bool TutorialHand::Locate(glm::vec2& at) const {
  const RectTransform* node = hand.get();
  const Canvas* own = node ? node->canvas() : nullptr;
  const RectTransform* of = target.get();
  const Canvas* theirs = of ? of->canvas() : nullptr;
  if (!own || !theirs) return false;
  // The middle of the control, wherever its pivot sits.
  const glm::vec3 middle = of->LocalToCanvas() * glm::vec3(of->rect().center(), 1);
  at = own->ScreenToCanvas(theirs->CanvasToScreen({middle.x, middle.y}));
  return true;
}

void TutorialHand::SetPosition(const RectTransform* to, bool isHorizontalMove) {
  RectTransform* node = hand.get();
  if (!node || !node->canvas()) return;
  target = to;
  Locate(rest);
  node->anchoredPosition = rest;
  trigger = isHorizontalMove ? horizontalMoveAnimationTrigger : clickAnimationTrigger;
  // Each new placement starts the animation from the beginning of its cycle.
  clock = 0;
  node->gameObject()->SetActive(true);
}

glm::vec2 TutorialHand::PointsAt() const {
  const RectTransform* node = hand.get();
  const Canvas* own = node ? node->canvas() : nullptr;
  return own ? own->CanvasToScreen(rest) : rest;
}

void TutorialHand::HideHand() {
  if (RectTransform* node = hand.get()) node->gameObject()->SetActive(false);
}

void TutorialHand::Update() {
  RectTransform* node = hand.get();
  if (!node || !node->gameObject()->activeSelf()) return;
  clock += Time::unscaledDeltaTime();
  Locate(rest);
  const float wave = 0.5f - 0.5f * std::cos(clock * 2 * 3.14159265f / 1.1f);  // 0..1, 1.1 s a cycle
  if (trigger == horizontalMoveAnimationTrigger) {
    // Swings from 80 units left of the target to 80 right of it.
    node->anchoredPosition = rest + glm::vec2{(wave - 0.5f) * 160, 0};
    node->localScale = glm::vec2(1);
  } else {
    // Presses down onto the control and lifts off.
    node->anchoredPosition = rest + glm::vec2{0, -18 * (1 - wave)};
    // At wave 0 the tip is 18 units off the target at normal size; at wave 1, 0.55 s in, it is on
    // the target at 1.12 times the size.
    node->localScale = glm::vec2(1.0f + 0.12f * wave);
  }
}

}  // namespace td
