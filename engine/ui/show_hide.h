#pragma once
// The visibility state machine shared by views and popups: hidden -> showing -> visible -> hiding
// -> hidden, with a transition (slide, fade, scale or instant) on unscaled time, so that it runs
// while the game is paused. Show() raises "show started" at once and "show finished" when the
// transition ends (in the same call when instant); Hide() likewise with the hide notifications.
// Showing while hiding (or hiding while showing) turns the running transition round from where it is;
// an instant call during its own transition ends that transition at once.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace td {

enum class VisibilityState { Visible, Showing, Hiding, Hidden };

struct UITransition {
  enum class Kind { Instant, Fade, Slide, Scale };
  Kind kind = Kind::Fade;
  float duration = 0.3f;           // seconds of real time
  glm::vec2 slideFrom{0, -1};      // Slide: the side it enters from / leaves to, in boxes of the canvas
  float scaleFrom = 0.85f;         // Scale: the size it grows from / shrinks to (also fades)
  float delay = 0;                 // seconds it holds still before moving, when it starts from rest
};

class UIShowHide : public Component {
 public:
  UITransition showTransition;
  UITransition hideTransition;
  // Hidden (without notifications) until the first Show().
  bool startHidden = false;

  Event<> OnShowStarted;
  Event<> OnShowFinished;
  Event<> OnHideStarted;
  Event<> OnHideFinished;

  void Show(bool instant = false);
  void Hide(bool instant = false);
  VisibilityState state() const { return current; }
  bool IsVisible() const { return current == VisibilityState::Visible; }
  bool IsShowing() const { return current == VisibilityState::Showing; }
  bool IsHiding() const { return current == VisibilityState::Hiding; }
  bool IsHidden() const { return current == VisibilityState::Hidden; }
  // How far shown: 0 hidden, 1 visible.
  float visibility() const { return amount; }

  // Used by the draw and hit passes.
  float TransitionAlpha() const;
  glm::mat3 TransitionMatrix(glm::vec2 canvasSize) const;

  // When created and again before the first Update (startHidden may be set after creation).
  void Awake() override { ApplyStartState(); }
  void Start() override { ApplyStartState(); }
  // Every frame, on unscaled time (transitions run while the game is paused).
  void Update() override;

 protected:
  virtual void ShowStartedHook() {}
  virtual void ShowFinishedHook() {}
  virtual void HideStartedHook() {}
  virtual void HideFinishedHook() {}

 private:
  void Finish();
  void ApplyStartState();
  const UITransition& active() const { return current == VisibilityState::Hiding ? hideTransition : showTransition; }
  VisibilityState current = VisibilityState::Visible;
  float amount = 1;
  bool touched = false;  // Show or Hide was called
  float held = 0;        // seconds of the running transition's delay gone by
};

}  // namespace td
