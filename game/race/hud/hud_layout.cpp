#include "game/race/hud/hud_layout.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace td {

namespace {
// The portrait canvas: as many units across as the landscape one has from top to bottom, so type
// keeps its size on a phone held upright.
constexpr glm::vec2 kPortraitReference{1080, 1920};
constexpr glm::vec2 kLandscapeReference{1920, 1080};
}  // namespace

void HudLayout::Add(RectTransform* node, Portrait portrait) {
  if (!node) return;
  entries.push_back({Ref<RectTransform>(node),
                     {node->anchorMin, node->anchorMax, node->pivot, node->anchoredPosition, node->localScale,
                      node->sizeDelta},
                     portrait});
}

void HudLayout::FitWidth(RectTransform* node, float margin) {
  if (node) fitted.push_back({Ref<RectTransform>(node), node->sizeDelta.x, margin});
}

void HudLayout::FitText(RectTransform* node, Label* label, float padding, float margin) {
  if (node && label) fittedTexts.push_back({Ref<RectTransform>(node), Ref<Label>(label), padding, margin, {}, false});
}

void HudLayout::Start() { Apply(UISystem::Get().screenSize()); }

void HudLayout::LateUpdate() {
  const glm::vec2 screen = UISystem::Get().screenSize();
  if (screen != appliedFor) Apply(screen);
  for (FittedText& f : fittedTexts) {
    RectTransform* rt = f.node.get();
    const Label* l = f.label.get();
    if (!rt || !l || (f.fresh && l->text == f.measured)) continue;
    f.measured = l->text;
    f.fresh = true;
    const float wide = l->text.empty() ? 0 : l->preferredSize().x + f.padding;
    const float room = canvasWidth - 2 * f.margin;
    rt->localScale = glm::vec2(wide > room ? room / wide : 1.0f);
  }
}

void HudLayout::Apply(glm::vec2 screen) {
  appliedFor = screen;
  isPortrait = screen.y > screen.x;
  canvasWidth = isPortrait ? kPortraitReference.x : kLandscapeReference.x;
  for (const Ref<Canvas>& c : canvases) {
    if (!c) continue;
    c->referenceResolution = isPortrait ? kPortraitReference : kLandscapeReference;
    // Portrait fixes the width, landscape the height: a wider or taller window shows more.
    c->matchWidthOrHeight = isPortrait ? 0.0f : 1.0f;
    canvasWidth = c->size().x;
  }
  for (Entry& e : entries) {
    RectTransform* rt = e.node.get();
    if (!rt) continue;
    const Placement& l = e.landscape;
    rt->anchorMin = l.anchorMin;
    rt->anchorMax = l.anchorMax;
    rt->pivot = l.pivot;
    rt->anchoredPosition = l.offset;
    rt->localScale = l.scale;
    rt->sizeDelta = l.size;
    if (!isPortrait) continue;
    if (e.portrait.anchor) {
      rt->SetAnchors(*e.portrait.anchor, *e.portrait.anchor);
      rt->pivot = *e.portrait.anchor;
    }
    rt->anchoredPosition = e.portrait.offset;
    rt->localScale = glm::vec2(e.portrait.scale);
  }
  for (const Fitted& f : fitted)
    if (RectTransform* rt = f.node.get()) rt->sizeDelta.x = std::min(f.width, canvasWidth - 2 * f.margin);
  if (!isPortrait) FitCards(canvasWidth);
  // The texts are measured again for the new width.
  for (FittedText& f : fittedTexts) f.fresh = false;
}

void HudLayout::FitCards(float canvasWidth) {
  RectTransform* cards[] = {playerCard.get(), opponentCard.get()};
  if (!cards[0] || !cards[1] || !versus) return;
  const float half = canvasWidth * 0.5f;
  const float card = cards[0]->sizeDelta.x;
  const float around = versus->sizeDelta.x * 0.5f + cardGap;
  // Side by side as built while they fit; else smaller, between the "VS" and the screen's sides.
  if (std::abs(cards[1]->anchoredPosition.x) + card * 0.5f <= half - cardGap) return;
  const float scale = std::clamp((half - cardGap - around) / card, 0.3f, 1.0f);
  const float centre = around + card * scale * 0.5f;
  for (RectTransform* rt : cards) {
    rt->localScale = glm::vec2(scale);
    rt->anchoredPosition.x = rt->anchoredPosition.x < 0 ? -centre : centre;
  }
}

}  // namespace td
