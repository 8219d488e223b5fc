/*
 * Turns drags and page requests into positions of one strip on which the pages lie side by side.
 * SetupSwiper has to run first: it sets panelWidth and posDiff, from which page targets are
 * computed. panelLocation is the strip's resting place, which drags are measured from and snaps
 * return to, while MoveTo eases the strip there and the map name follows once it arrives.
 */
#include "game/shell/page_swiper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace td {

void PageSwiper::SetupSwiper() {
  RectTransform* strip = rectTransform.get();
  const Canvas* canvas = strip ? strip->canvas() : nullptr;
  if (!canvas) return;
  const UISystem& ui = UISystem::Get();
  const glm::vec2 canvasSize = canvas->size();
  // The safe area in canvas units.
  const glm::vec2 safe = glm::vec2(ui.safeArea().z, ui.safeArea().w) / canvas->scaleFactor();
  const bool notched = ui.screenSize() != glm::vec2(ui.safeArea().z, ui.safeArea().w);
  panelWidth = std::max(canvasSize.x, safe.x);
  const glm::vec2 page(panelWidth, canvasSize.x > safe.x ? canvasSize.y : safe.y);
  strip->SetSize(page);
  // Shifts the strip when the safe area differs from the screen. With a canvas 2000 wide and a
  // safe width of 1900, pages are 2000 wide and posDiff is (1900 - 2000) / 2 = -50; page targets
  // include it.
  posDiff = notched ? (safe.x - strip->size().x) * 0.5f : 0.0f;
  strip->anchoredPosition = {posDiff, strip->anchoredPosition.y};
  for (size_t i = 0; i < panels.size(); ++i)
    if (RectTransform* panel = panels[i].get()) {
      panel->SetSize(page);
      panel->anchoredPosition = {panelWidth * static_cast<float>(i), 0};
    }
  ColorDots();
}

void PageSwiper::ColorDots() {
  for (size_t i = 0; i < bottomDots.size(); ++i)
    if (Graphic* dot = bottomDots[i].get())
      dot->color = static_cast<int>(i) + 1 == currentPage ? currentDotColor : glm::vec4(1.0f);
}

void PageSwiper::OnDrag(PointerEventData& e) {
  RectTransform* strip = rectTransform.get();
  if (!strip) return;
  // The first drag takes the strip's place on screen as its resting place.
  if (!initialized) {
    panelLocation = glm::vec3(strip->anchoredPosition, 0);
    initialized = true;
  }
  // An ease still running would overwrite the dragged position each frame.
  StopRoutine(moving);
  strip->anchoredPosition = glm::vec2(panelLocation) - glm::vec2(e.pressPosition.x - e.position.x, 0);
}

void PageSwiper::OnEndDrag(PointerEventData& e) {
  if (panelWidth <= 0) return;
  // Positive when the finger went left, towards the next page. With pages 1000 wide, a press at
  // 700 released at 450 gives 0.25, past the threshold of 0.2, so page 1 turns to page 2.
  const float f = (e.pressPosition.x - e.position.x) / panelWidth;
  if (std::abs(f) >= percentThreshold) {
    // On the first or last page neither branch below applies, and the strip eases back to where it
    // rested.
    glm::vec3 target = panelLocation;
    if (f > 0 && currentPage < totalPages) {
      // currentPage counts from 1, so before the increment it is already the next page's index
      // from 0.
      target = {posDiff - panelWidth * static_cast<float>(currentPage), 0, 0};
      currentPage += 1;
    } else if (f < 0 && currentPage > 1) {
      currentPage -= 1;
      target = {posDiff - panelWidth * static_cast<float>(currentPage - 1), 0, 0};
    }
    MoveTo(target);
    panelLocation = target;
  } else {
    MoveTo(panelLocation);
  }
  ColorDots();
}

// The index is not clamped to totalPages, so the caller must pass an existing page.
void PageSwiper::ScrollToPage(int pageIndex) {
  currentPage = pageIndex + 1;
  const glm::vec3 target{posDiff - panelWidth * static_cast<float>(pageIndex), 0, 0};
  MoveTo(target);
  panelLocation = target;
  ColorDots();
}

void PageSwiper::SetMapName() {
  Label* label = mapNameLabel.get();
  const int index = currentPage - 1;
  if (label && index >= 0 && index < static_cast<int>(mapNames.size())) label->SetText(mapNames[index]);
}

void PageSwiper::MoveTo(glm::vec3 target) {
  RectTransform* strip = rectTransform.get();
  // While hidden the strip does not move, though the callers still update the page and
  // panelLocation.
  if (!strip || !gameObject()->activeInHierarchy()) return;
  StopRoutine(moving);
  moving = StartRoutine(SmoothMove(strip->anchoredPosition, glm::vec2(target), easing));
}

Routine PageSwiper::SmoothMove(glm::vec2 start, glm::vec2 end, float seconds) {
  float s = 0;
  while (s <= 1) {
    // A duration of zero or less jumps s past 1, so the strip lands on its target in the first
    // pass.
    s += seconds > 0 ? Time::deltaTime() / seconds : 2.0f;
    const float t = std::clamp(s, 0.0f, 1.0f);
    // Smoothstep: slow at both ends, so t 0.25 gives about 0.16 and 0.5 gives 0.5. Since the loop
    // ends only after s passes 1 and t is clamped, the last pass lands exactly on the end.
    const float smooth = t * t * (3 - 2 * t);
    if (RectTransform* strip = rectTransform.get()) strip->anchoredPosition = start + (end - start) * smooth;
    co_await NextFrame();
  }
  // Reached only when the move finishes; one stopped by a drag or a newer move leaves the name as
  // it was.
  SetMapName();
}

}  // namespace td
