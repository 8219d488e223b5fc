#pragma once
// The frame-time overlay: the frame time's p50 and p99 over the last five seconds and the renderer
// in use, in the window's top-right corner over every scene (its canvas survives scene loads and
// sits above the popups and the focus ring). A frame's time is the real time from the start of the
// previous frame to the start of this one, as the frame clock reads it: what the player waits.
//
// The figures are collected while the system exists, shown or not, so a `--verbose` run can print
// them on quit (Summary). The label's text changes twice a second, not every frame, so showing the
// overlay does not add a text rasterisation to every frame. Headless the label is there and kept
// up to date, and nothing draws it.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/frame_time_window.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace td {

class FrameTimeOverlay : public EngineSystem {
 public:
  static constexpr double kWindowSeconds = 5;
  static constexpr double kRefreshSeconds = 0.5;

  // `renderer` names what draws the frames ("software profile, llvmpipe"; "no GL" headless).
  explicit FrameTimeOverlay(std::string renderer);

  void SetShown(bool show);
  bool shown() const { return showing; }
  // A key that shows and hides the overlay; none by default.
  std::optional<Key> toggleKey;

  const FrameTimeWindow& frames() const { return window; }
  // "p50 16.7 ms, p99 18.3 ms over the last 5 s (300 frames); software profile, llvmpipe".
  std::string Summary() const;
  // The label's two lines.
  std::string OverlayText() const;
  // The label, while the overlay is shown.
  Label* label() const { return text.get(); }

  // After input has made this frame's key edges.
  void BeginFrame() override;
  int order() const override { return -40; }

 private:
  void Refresh();
  std::string renderer;
  FrameTimeWindow window{kWindowSeconds};
  std::optional<double> frameStart;
  double lastRefresh = 0;
  bool showing = false;
  Ref<Canvas> canvas;
  Ref<Label> text;
};

// A GL renderer's name as the overlay shows it: the part before any " (" or "/" detail
// ("llvmpipe (LLVM 15.0.6, 256 bits)" is "llvmpipe"), or nothing when that is still over 32
// characters long.
std::string ShortRendererName(const std::string& glRenderer);

}  // namespace td
