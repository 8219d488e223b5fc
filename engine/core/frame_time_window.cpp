#include "engine/core/frame_time_window.h"

#include <algorithm>

namespace td {

FrameTimeWindow::FrameTimeWindow(double seconds, size_t maxFrames)
    : window(seconds), ring(std::max<size_t>(1, maxFrames)) {}

void FrameTimeWindow::Add(double frameSeconds) {
  frameSeconds = std::max(0.0, frameSeconds);
  if (size == ring.size()) DropOldest();
  ring[(first + size) % ring.size()] = frameSeconds;
  ++size;
  total += frameSeconds;
  while (size > 1 && total > window) DropOldest();
}

void FrameTimeWindow::DropOldest() {
  total -= ring[first];
  first = (first + 1) % ring.size();
  --size;
  // Rounding in the running sum must not outlive the frames: an empty window is an exact zero.
  total = size == 0 ? 0.0 : std::max(0.0, total);
}

void FrameTimeWindow::Clear() {
  first = size = 0;
  total = 0;
}

std::optional<double> FrameTimeWindow::Percentile(int percent) const {
  if (size == 0) return std::nullopt;
  percent = std::clamp(percent, 0, 100);
  scratch.resize(size);
  for (size_t i = 0; i < size; ++i) scratch[i] = ring[(first + i) % ring.size()];
  // Rank ceil(percent * n / 100), counted from 1, in whole numbers so 99 % of 100 frames is the 99th.
  const size_t rank = std::max<size_t>(1, (static_cast<size_t>(percent) * size + 99) / 100);
  const auto nth = scratch.begin() + static_cast<std::ptrdiff_t>(rank - 1);
  std::nth_element(scratch.begin(), nth, scratch.end());
  return *nth;
}

}  // namespace td
