#pragma once
// The last few seconds of frame times, and their percentiles. The window holds the newest frames
// whose lengths add up to at most `seconds` (always the newest one, however long), and never more
// than `maxFrames`, so a headless run at thousands of frames a second keeps a bounded buffer.
#include <cstddef>
#include <optional>
#include <vector>

namespace td {

class FrameTimeWindow {
 public:
  explicit FrameTimeWindow(double seconds = 5.0, size_t maxFrames = 16384);

  void Add(double frameSeconds);
  void Clear();

  // The nearest-rank percentile (0..100) of the frames in the window: the shortest frame time that
  // at least `percent` % of the frames do not exceed. Empty when no frame was added.
  std::optional<double> Percentile(int percent) const;

  size_t count() const { return size; }
  // The time the frames in the window cover.
  double coveredSeconds() const { return total; }
  double windowSeconds() const { return window; }

 private:
  void DropOldest();
  double window;
  std::vector<double> ring;
  size_t first = 0;  // the oldest frame's slot
  size_t size = 0;
  double total = 0;
  mutable std::vector<double> scratch;
};

}  // namespace td
