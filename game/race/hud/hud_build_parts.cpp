/*
 * Small helpers that create HUD nodes, views and labels and start short tweens on them. The
 * transition makers return plain values for AddView to store on the view. PunchScale and Shake
 * each stop a node's running tweens and put it back at rest before starting, so the two replace
 * each other on the same node.
 */
#include "game/race/hud/hud_build_parts.h"

#include <cmath>

#include "engine/ui/ui_factory.h"

namespace td::hud_build {

UIView* AddView(GameObject* go, const std::string& name, bool startHidden, UITransition show, UITransition hide) {
  UIView* v = go->AddComponent<UIView>();
  v->viewCategory = kCategory;
  v->viewName = name;
  v->startHidden = startHidden;
  v->showTransition = show;
  v->hideTransition = hide;
  return v;
}

// The third value is where a slide comes from, the fourth the scale a pop starts at; kinds that
// don't take one pass a fixed value.
UITransition Fade(float seconds) { return {UITransition::Kind::Fade, seconds, {0, -1}, 0.85f}; }
UITransition Slide(glm::vec2 from, float seconds) { return {UITransition::Kind::Slide, seconds, from, 0.85f}; }
UITransition Pop(float from, float seconds) { return {UITransition::Kind::Scale, seconds, {0, -1}, from}; }

RectTransform* Corner(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  RectTransform* rt = ui::CreateNode(parent, name, size, offset);
  rt->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, offset 0 sits flush in that corner.
  rt->pivot = anchor;
  return rt;
}

Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 pos, glm::vec4 colour, bool bold) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, colour);
  l->GetComponent<RectTransform>()->anchoredPosition = pos;
  l->wrap = false;
  return l;
}

glm::vec2 OnDial(float rotation, float r) {
  // Adds 90 because cosine and sine count from the right: rotation 0 at radius 100 gives (0, 100),
  // rotation 90 gives (-100, 0).
  const float a = glm::radians(rotation + 90);
  return {std::cos(a) * r, std::sin(a) * r};
}


// Tweens of one node die with it, so the lambdas may hold it plainly.
void PunchScale(RectTransform* rt, float amount, float seconds) {
  Tweens::KillTweensOf(rt);
  rt->localScale = glm::vec2(1.0f);
  Tweens::Punch([rt] { return rt->localScale; }, [rt](const glm::vec2& v) { rt->localScale = v; }, glm::vec2(amount),
                seconds, 3, 0.5f)
      .SetTarget(rt);
}

void Shake(RectTransform* rt, float amount, float seconds) {
  Tweens::KillTweensOf(rt);
  // Meant for nodes that rest at position 0, since any other placement is lost here.
  rt->anchoredPosition = glm::vec2(0.0f);
  Tweens::Punch([rt] { return rt->anchoredPosition; }, [rt](const glm::vec2& v) { rt->anchoredPosition = v; },
                glm::vec2(amount, amount * 0.6f), seconds, 24, 0.8f)
      .SetTarget(rt);
}

Tween TweenBorderAlpha(Shape* s, float alpha, float seconds) {
  return Tweens::To([s] { return s->borderColor.a; }, [s](const float& a) { s->borderColor.a = a; }, alpha, seconds)
      .SetTarget(s);
}

}  // namespace td::hud_build
