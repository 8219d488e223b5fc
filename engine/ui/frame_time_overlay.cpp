#include "engine/ui/frame_time_overlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/ui_factory.h"

namespace td {

namespace {
// Above the popups (100) and the focus ring (1000): the figures stay readable over anything.
constexpr int kOverlaySortOrder = 2000;
constexpr size_t kLongestShownName = 32;
constexpr float kPlateWidth = 380;

std::string Milliseconds(std::optional<double> seconds) {
  if (!seconds) return "--";
  char out[32];
  std::snprintf(out, sizeof out, "%.1f ms", *seconds * 1000.0);
  return out;
}
}  // namespace

std::string ShortRendererName(const std::string& glRenderer) {
  std::string name = glRenderer.substr(0, std::min(glRenderer.find(" ("), glRenderer.find('/')));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.size() <= kLongestShownName ? name : std::string();
}

FrameTimeOverlay::FrameTimeOverlay(std::string rendererInUse) : renderer(std::move(rendererInUse)) {}

void FrameTimeOverlay::SetShown(bool show) {
  showing = show;
  if (Canvas* c = canvas.get()) c->gameObject()->SetActive(show);
  if (show) Refresh();
}

std::string FrameTimeOverlay::Summary() const {
  char span[64];
  std::snprintf(span, sizeof span, " over the last %.0f s (%zu frames); ", kWindowSeconds, window.count());
  return "p50 " + Milliseconds(window.Percentile(50)) + ", p99 " + Milliseconds(window.Percentile(99)) + span +
         renderer;
}

std::string FrameTimeOverlay::OverlayText() const {
  return "p50 " + Milliseconds(window.Percentile(50)) + "   p99 " + Milliseconds(window.Percentile(99)) + "\n" +
         renderer;
}

void FrameTimeOverlay::BeginFrame() {
  Engine& engine = Engine::Current();
  const double now = engine.time.realtimeSinceStartup;
  // The first frame's time is the boot, not a frame.
  if (frameStart) window.Add(now - *frameStart);
  frameStart = now;
  if (toggleKey && Input::GetKeyDown(*toggleKey)) SetShown(!showing);
  if (showing && (!text || now - lastRefresh >= kRefreshSeconds)) Refresh();
}

void FrameTimeOverlay::Refresh() {
  lastRefresh = frameStart.value_or(0);
  Label* l = text.get();
  if (!l) {
    // Made on first use, in whichever scene is up; it then survives every scene load.
    if (!Engine::Current().scenes.GetActiveScene()) return;
    Canvas* made = ui::CreateCanvas("FrameTimeCanvas", kOverlaySortOrder);
    DontDestroyOnLoad(made->gameObject());
    canvas = Ref<Canvas>(made);
    RectTransform* safe = ui::CreateStretched(made->gameObject(), "Safe");
    safe->gameObject()->AddComponent<SafeArea>();
    // Top right, as low as the menus' top bar is deep: clear of the bar's buttons and of the race's
    // pause button and progress strip.
    RectTransform* plate = ui::CreateNode(safe->gameObject(), "FrameTimes", {kPlateWidth, 76}, {-16, -150});
    plate->anchorMin = plate->anchorMax = plate->pivot = {1, 1};
    Shape* back = plate->gameObject()->AddComponent<Shape>();
    back->color = {0.02f, 0.03f, 0.05f, 0.72f};
    back->cornerRadius = 10;
    back->raycastTarget = false;
    l = ui::CreateLabel(plate->gameObject(), "Text", "", 24, {0, 0});
    l->GetComponent<RectTransform>()->Stretch({16, 6, 16, 6});
    l->align = TextAlign::Left;
    l->wrap = false;
    l->color = {0.92f, 0.96f, 1.0f, 1.0f};
    text = Ref<Label>(l);
  }
  l->SetText(OverlayText());
  // The plate fits the text (a GL's name can be longer than the figures), never narrower than the
  // figures' usual width, so it does not twitch as they change.
  const glm::vec2 textSize = l->preferredSize();
  RectTransform* plate = RectTransform::Of(l->gameObject()->parent());
  plate->sizeDelta = glm::max(glm::vec2(kPlateWidth, 0.0f), textSize + glm::vec2(32, 12));
}

}  // namespace td
