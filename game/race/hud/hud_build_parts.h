#pragma once
// What the race HUD's builders share while they put the HUD together: the parts handed from one
// section to the next, and the small helpers every section uses. Only the HUD's builder files
// include this.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_view.h"
#include "game/race/hud/race_hud_builder.h"
#include "game/race/hud/shift_light.h"

namespace td::hud_build {

constexpr const char* kCategory = "Race";

// What the builder hands from one section to the next.
struct Parts {
  RaceHud hud;
  GameObject* root = nullptr;      // the safe area of the HUD canvas
  GameObject* effects = nullptr;   // full-screen overlays, above the widgets
  RectTransform* dial = nullptr;   // the tachometer face (punched on shifts)
  Shape* dialGlow = nullptr;
  Shape* nitroGlow = nullptr;
  Shape* redEdges = nullptr;
  Shape* blueEdges = nullptr;
  Shape* whiteFlash = nullptr;
  ShiftLight* shiftLight = nullptr;  // the dial's own, read by the lamps above the car
};

// How long the slowest HUD widgets (the dial, the gas pedal, the progress bar) take to come in; the
// loading screen holds opaque over them that long.
constexpr float kHudEntrance = 0.45f;

// A view of the race's category on `go`.
UIView* AddView(GameObject* go, const std::string& name, bool startHidden, UITransition show, UITransition hide);
UITransition Fade(float seconds);
UITransition Slide(glm::vec2 from, float seconds);
UITransition Pop(float from, float seconds);
// A node anchored and pivoted at `anchor` of its parent.
RectTransform* Corner(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset);
// A one-line label.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 pos, glm::vec4 colour = glm::vec4(1.0f), bool bold = true);
// A point on a dial of radius r, at a needle rotation (0 = up, counter-clockwise).
glm::vec2 OnDial(float rotation, float r);
void PunchScale(RectTransform* rt, float amount, float seconds);
void Shake(RectTransform* rt, float amount, float seconds);
// The alpha of a shape's border (the edge glows).
Tween TweenBorderAlpha(Shape* s, float alpha, float seconds);

template <class T>
Ref<T> R(T* p) {
  return Ref<T>(p);
}

// The screens around the widgets (race_hud_screens.cpp).
void BuildPauseButton(Parts& parts);
void BuildPausePanel(Parts& parts, GameObject* canvasRoot);
void BuildLoadingScreen(Parts& parts);
NavigationController* BuildFlow(GameObject* parent);

}  // namespace td::hud_build
