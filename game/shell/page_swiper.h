#pragma once
// A horizontal strip of full-screen pages that the player swipes through (the career's city maps).
// A drag moves the strip with the finger; letting go past percentThreshold of a page turns one page
// (never past the first or the last), otherwise the strip snaps back. Every move eases in and out
// over `easing` seconds; the dots under the pages mark the current one in green and the label names
// it. The page survives hiding and showing; SetupSwiper recomputes the sizes and keeps it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace td {

class PageSwiper : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> rectTransform;  // the strip that moves
  std::vector<Ref<Graphic>> bottomDots;
  float percentThreshold = 0.2f;
  float easing = 0.5f;  // seconds
  int totalPages = 1;
  Ref<Label> mapNameLabel;
  std::vector<std::string> mapNames;
  std::vector<Ref<RectTransform>> panels;
  glm::vec3 panelLocation{0.0f};
  int currentPage = 1;  // from 1
  bool initialized = false;
  float panelWidth = 0;
  float posDiff = 0;
  glm::vec4 currentDotColor{0.24f, 0.86f, 0.52f, 1};

  void SetupSwiper();
  // From 0.
  void ScrollToPage(int pageIndex);
  void SetMapName();

  void OnBeginDrag(PointerEventData& e) override { OnDrag(e); }
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  void ColorDots();
  void MoveTo(glm::vec3 target);
  Routine SmoothMove(glm::vec2 start, glm::vec2 end, float seconds);
  RoutineHandle moving;
};

}  // namespace td
