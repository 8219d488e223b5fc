/*
 * Draws a tilted additive band whose place comes from a running clock. Play() restarts the clock,
 * Update() advances it, and phase() turns it into a position that Draw() uses, or a negative value
 * that makes it skip the pause.
 */
#include "engine/ui/shine_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace td {

ShineEffect::ShineEffect() {
  raycastTarget = false;
  color = {1, 1, 1, 0.45f};
}

void ShineEffect::Play() {
  isPlaying = true;
  elapsed = 0;
}

void ShineEffect::Stop() { isPlaying = false; }

float ShineEffect::phase() const {
  const float cycle = sweepSeconds + pauseSeconds;
  // With a 0.7 s sweep and a 1.3 s pause, 2.35 s elapsed leaves 0.35 s in the cycle, so the phase
  // is 0.5.
  const float t = std::fmod(elapsed, cycle);
  return t < sweepSeconds ? t / sweepSeconds : -1.0f;
}

void ShineEffect::Update() {
  if (!isPlaying) return;
  elapsed += Time::unscaledDeltaTime();
  if (!loop && elapsed >= sweepSeconds) isPlaying = false;
}

void ShineEffect::Draw(DrawContext& ctx) {
  const float p = phase();
  if (!isPlaying || p < 0) return;
  const UIRect& r = ctx.rect;
  const float w = r.size.x * bandWidth;
  const float h = r.size.y * 1.8f + w;
  // The centre runs from one band width before the box to one past it: for a box 200 wide and w =
  // 44, from -44 to 244.
  const float x = r.min.x - w + (r.size.x + 2 * w) * p;
  DrawCommand c;
  c.type = DrawCommand::Type::Rect;
  c.color = ctx.Color(color);
  c.softness = w * 0.45f;
  c.additive = true;
  c.size = {w, h};
  // A tilted band centred on (x, centre), cut to the node's box on screen.
  c.transform = ctx.toScreen * ui::Translate({x, r.center().y}) * ui::Rotate(-angle) *
                ui::Translate({-w * 0.5f, h * 0.5f}) * ui::Scale({1, -1});
  // All four corners are needed because the screen transform may flip or rotate the box; the clip
  // is their bounding box.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 corner : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)}) {
    const glm::vec2 s = ui::Apply(ctx.toScreen, corner);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  glm::vec4 box{lo.x, lo.y, hi.x, hi.y};
  if (ctx.clip)
    box = {std::max(box.x, ctx.clipRect.x), std::max(box.y, ctx.clipRect.y), std::min(box.z, ctx.clipRect.z),
           std::min(box.w, ctx.clipRect.w)};
  c.clip = true;
  c.clipRect = box;
  ctx.list->commands.push_back(std::move(c));
}

}  // namespace td
