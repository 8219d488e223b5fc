#pragma once
// The plot of the Details page: speed (solid) and RPM (thin) of both cars against the race clock,
// with every upshift marked on the speed line, a perfect shift as a green ring and a bad one as a
// red cross (shape and colour differ), a regular one as a small white dot. Speed reads on the left
// scale, RPM on the right; the grid has five divisions each way.
#include "engine/ui/graphic.h"
#include "game/race/race_trace.h"

namespace td {

class SlipPlot : public Graphic {
 public:
  SlipPlot() { raycastTarget = false; }

  // What is drawn, and the scales (set by SetTrace from the data, rounded up to whole steps).
  RaceTrace trace;
  float maxTime = 10, maxSpeed = 200, maxRpm = 8000;
  glm::vec4 playerColor{0.15f, 0.83f, 1.0f, 1};
  glm::vec4 opponentColor{1.0f, 0.54f, 0.24f, 1};
  glm::vec4 perfectColor{0.24f, 0.86f, 0.52f, 1};
  glm::vec4 badColor{1.0f, 0.3f, 0.31f, 1};
  // A line keeps at most this many points however long the race (a long race's samples are thinned).
  int maxPointsPerLine = 240;

  void SetTrace(const RaceTrace& race);
  void Draw(DrawContext& ctx) override;

 private:
  void DrawLine(DrawContext& ctx, const DriverTrace& car, bool rpm, glm::vec4 color, float width) const;
  void DrawShifts(DrawContext& ctx, const DriverTrace& car, glm::vec4 lineColor) const;
  glm::vec2 At(const DrawContext& ctx, float time, float value, float scale) const;
};

}  // namespace td
