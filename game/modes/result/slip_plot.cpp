/*
 * Turns a recorded race into draw commands in two stages. SetTrace copies the trace and derives
 * the three scale maxima; Draw then maps each sample through At into the node's rect and emits
 * strokes and dots. The maxima are shared by both cars, so their lines compare directly, and they
 * must be set for the trace being drawn, since At clamps what exceeds them.
 */
#include "game/modes/result/slip_plot.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace td {

namespace {

// The result is at least one step, so a scale is never zero and At can divide by it. With step 5,
// 12.3 gives 15 and 0 gives 5.
float RoundUp(float value, float step) { return std::max(step, std::ceil(value / step) * step); }

// A straight stroke from a to b (node frame, y up), drawn as a thin rotated rectangle.
void Stroke(DrawContext& ctx, glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
  const glm::vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A stroke of almost no length is dropped; two neighbouring samples can land on the same point.
  if (length < 1e-3f) return;
  DrawCommand c;
  c.type = DrawCommand::Type::Rect;
  c.color = ctx.Color(color);
  c.cornerRadius = width * 0.5f;
  // Half a width is added at each end so that joined segments overlap at their rounded corners. A
  // stroke 100 long and 5 wide becomes a 105 by 5 box starting 2.5 before a.
  c.size = {length + width, width};
  const float degrees = std::atan2(d.y, d.x) * 57.29578f;
  // Local box: x along the stroke, y across it (down), centred on the line; the node frame is y up.
  c.transform = ctx.toScreen * ui::Translate(a) * ui::Rotate(degrees) * ui::Translate({-width * 0.5f, width * 0.5f}) *
                ui::Scale({1, -1});
  // The command is pushed straight onto the list and not through ctx.Add, so the clip has to be
  // copied here by hand.
  if (ctx.clip) {
    c.clip = true;
    c.clipRect = ctx.clipRect;
  }
  ctx.list->commands.push_back(std::move(c));
}

void Dot(DrawContext& ctx, glm::vec2 at, float size, glm::vec4 color, float ring = 0) {
  DrawCommand c;
  c.type = DrawCommand::Type::Circle;
  c.color = ctx.Color(color);
  c.thickness = ring;
  UIRect box;
  box.min = at - glm::vec2(size * 0.5f);
  box.size = glm::vec2(size);
  ctx.Add(std::move(c), box);
}

}  // namespace

void SlipPlot::SetTrace(const RaceTrace& race) {
  trace = race;
  float time = 0, speed = 0;
  int rpm = 0;
  // Both cars feed the same maxima, so the quicker or higher-revving one sets the scale for both.
  for (const DriverTrace* car : {&trace.player, &trace.opponent})
    for (const TraceSample& s : car->Samples()) {
      time = std::max(time, s.time);
      speed = std::max(speed, s.speed);
      rpm = std::max(rpm, s.rpm);
    }
  maxTime = RoundUp(time, 5);
  maxSpeed = RoundUp(speed, 50);
  maxRpm = RoundUp(static_cast<float>(rpm), 2000);
}

glm::vec2 SlipPlot::At(const DrawContext& ctx, float time, float value, float scale) const {
  const UIRect& r = ctx.rect;
  // With maxTime 15, a time of 6 lies 0.4 of the way across. Clamping keeps every point inside the
  // rect.
  return {r.min.x + r.size.x * std::clamp(time / maxTime, 0.0f, 1.0f),
          r.min.y + r.size.y * std::clamp(value / scale, 0.0f, 1.0f)};
}

void SlipPlot::DrawLine(DrawContext& ctx, const DriverTrace& car, bool rpm, glm::vec4 lineColor, float width) const {
  const std::vector<TraceSample>& samples = car.Samples();
  if (samples.size() < 2) return;
  // Long traces are thinned by stride: 1200 samples at 240 points give step 5. The inner max keeps
  // the divisor at 2 or more even if maxPointsPerLine is set to 0.
  const size_t step = std::max<size_t>(1, samples.size() / static_cast<size_t>(std::max(2, maxPointsPerLine)));
  auto point = [&](const TraceSample& s) {
    return At(ctx, s.time, rpm ? static_cast<float>(s.rpm) : s.speed, rpm ? maxRpm : maxSpeed);
  };
  glm::vec2 last = point(samples.front());
  for (size_t i = step;; i += step) {
    // Capping the index makes the last sample the final point whatever the step. With 11 samples
    // and step 3 the points are 0, 3, 6, 9 and 10.
    const size_t j = std::min(i, samples.size() - 1);
    const glm::vec2 next = point(samples[j]);
    Stroke(ctx, last, next, width, lineColor);
    last = next;
    if (j == samples.size() - 1) break;
  }
}

void SlipPlot::DrawShifts(DrawContext& ctx, const DriverTrace& car, glm::vec4 lineColor) const {
  const std::vector<TraceSample>& samples = car.Samples();
  for (const ShiftMark& shift : car.Shifts()) {
    // The mark sits on the speed line at the moment of the shift.
    float speed = 0;
    for (const TraceSample& s : samples) {
      // Relies on samples being in time order: the speed kept is that of the latest sample at or
      // before the shift, or 0 if there is none.
      if (s.time > shift.time) break;
      speed = s.speed;
    }
    const glm::vec2 at = At(ctx, shift.time, speed, maxSpeed);
    switch (shift.judgement) {
      case CarHelper::ShiftJudgement::Perfect:
        Dot(ctx, at, 26, perfectColor, 6);
        break;
      case CarHelper::ShiftJudgement::Bad:
        Stroke(ctx, at - glm::vec2(11), at + glm::vec2(11), 6, badColor);
        Stroke(ctx, at + glm::vec2(-11, 11), at + glm::vec2(11, -11), 6, badColor);
        break;
      case CarHelper::ShiftJudgement::Regular:
        // The smaller dot in the car's line colour goes over the white one, leaving a white rim 3
        // wide that tells whose shift it is.
        Dot(ctx, at, 14, glm::vec4(1));
        Dot(ctx, at, 8, lineColor);
        break;
    }
  }
}

void SlipPlot::Draw(DrawContext& ctx) {
  const UIRect& r = ctx.rect;
  const glm::vec4 grid{1, 1, 1, 0.1f};
  // Six lines each way, both edges included, bound the five divisions.
  for (int i = 0; i <= 5; ++i) {
    const float f = static_cast<float>(i) / 5;
    Stroke(ctx, {r.min.x + r.size.x * f, r.min.y}, {r.min.x + r.size.x * f, r.min.y + r.size.y}, 2, grid);
    Stroke(ctx, {r.min.x, r.min.y + r.size.y * f}, {r.min.x + r.size.x, r.min.y + r.size.y * f}, 2, grid);
  }
  const glm::vec4 dimPlayer{playerColor.r, playerColor.g, playerColor.b, 0.55f};
  const glm::vec4 dimOpponent{opponentColor.r, opponentColor.g, opponentColor.b, 0.55f};
  // Order sets what covers what: RPM lines first, then speed lines, then shift marks, with the
  // player after the opponent in each pair.
  DrawLine(ctx, trace.opponent, true, dimOpponent, 2.5f);
  DrawLine(ctx, trace.player, true, dimPlayer, 2.5f);
  DrawLine(ctx, trace.opponent, false, opponentColor, 5);
  DrawLine(ctx, trace.player, false, playerColor, 5);
  DrawShifts(ctx, trace.opponent, opponentColor);
  DrawShifts(ctx, trace.player, playerColor);
}

}  // namespace td
