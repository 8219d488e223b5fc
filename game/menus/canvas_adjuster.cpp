/*
 * A one-off check in Awake: 2048 by 1536 gives 1.33 and is adjusted, while 1920 by 1080 gives 1.78
 * and returns early.
 */
#include "game/menus/canvas_adjuster.h"

#include "engine/ui/ui_system.h"

namespace td {

void CanvasAdjuster::Awake() {
  if (!canvas) canvas = Ref<Canvas>(GetComponent<Canvas>());
  const glm::vec2 screen = UISystem::Get().screenSize();
  if (screen.x / screen.y >= adjustingThreshold) return;
  if (Canvas* c = canvas.get()) c->matchWidthOrHeight = 0;
  for (const Ref<RectTransform>& rt : transformsToScaleUp)
    if (rt) rt->localScale = glm::vec2(1.25f);
}

}  // namespace td
