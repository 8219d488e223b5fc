#include "game/modes/driver_portrait.h"

namespace td {

namespace {

// Adds a shape in the portrait's own frame: x and y in fractions of its box from the bottom left.
DrawCommand& Part(DrawContext& ctx, DrawCommand::Type type, glm::vec4 box, glm::vec4 color, float radius = 0) {
  DrawCommand c;
  c.type = type;
  c.color = ctx.Color(color);
  c.cornerRadius = radius * ctx.rect.size.y;
  const UIRect& r = ctx.rect;
  UIRect at;
  at.min = r.min + glm::vec2(box.x, box.y) * r.size;
  at.size = glm::vec2(box.z, box.w) * r.size;
  return ctx.Add(c, at);
}

glm::vec4 Darker(glm::vec4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

void DriverPortrait::Draw(DrawContext& ctx) {
  using T = DrawCommand::Type;
  const OpponentPortrait face = portrait.value_or(OpponentPortrait{
      {0.42f, 0.45f, 0.5f, 1}, {0.32f, 0.34f, 0.38f, 1}, {0.16f, 0.19f, 0.24f, 1}, 3, 0});
  Part(ctx, T::Rect, {0, 0, 1, 1}, WithAlpha(face.backgroundColor, face.backgroundColor.a * color.a), 0.12f);
  // Shoulders and neck.
  Part(ctx, T::Rect, {0.16f, -0.05f, 0.68f, 0.34f}, Darker(face.backgroundColor, 0.55f), 0.16f);
  Part(ctx, T::Rect, {0.42f, 0.2f, 0.16f, 0.16f}, Darker(face.skinColor, 0.85f));
  // Hair behind the head (long hair and the bun).
  if (face.hairStyle == 1) Part(ctx, T::Rect, {0.27f, 0.22f, 0.46f, 0.5f}, face.hairColor, 0.16f);
  if (face.hairStyle == 5) Part(ctx, T::Circle, {0.41f, 0.78f, 0.18f, 0.18f}, face.hairColor);
  Part(ctx, T::Circle, {0.31f, 0.3f, 0.38f, 0.46f}, face.skinColor);
  switch (face.hairStyle) {
    case 0: case 1: case 5: Part(ctx, T::Rect, {0.3f, 0.6f, 0.4f, 0.17f}, face.hairColor, 0.09f); break;
    case 2: Part(ctx, T::Rect, {0.33f, 0.66f, 0.34f, 0.08f}, face.hairColor, 0.04f); break;
    case 4: Part(ctx, T::Rect, {0.45f, 0.62f, 0.1f, 0.24f}, face.hairColor, 0.04f); break;
    default: break;
  }
  if (!portrait) {
    // The unknown driver: a question mark where the face would be.
    Part(ctx, T::Circle, {0.42f, 0.36f, 0.16f, 0.06f}, {0.85f, 0.88f, 0.92f, 1});
    Part(ctx, T::Arc, {0.38f, 0.5f, 0.24f, 0.2f}, {0.85f, 0.88f, 0.92f, 1}).thickness = 0.05f * ctx.rect.size.y;
    return;
  }
  // Eyes, then the accessory over them.
  Part(ctx, T::Circle, {0.4f, 0.5f, 0.05f, 0.05f}, {0.1f, 0.1f, 0.12f, 1});
  Part(ctx, T::Circle, {0.55f, 0.5f, 0.05f, 0.05f}, {0.1f, 0.1f, 0.12f, 1});
  Part(ctx, T::Rect, {0.44f, 0.38f, 0.12f, 0.025f}, Darker(face.skinColor, 0.6f), 0.01f);
  switch (face.accessory) {
    case 1: Part(ctx, T::Rect, {0.34f, 0.48f, 0.32f, 0.08f}, {0.05f, 0.05f, 0.07f, 1}, 0.03f); break;
    case 2: Part(ctx, T::Rect, {0.28f, 0.66f, 0.5f, 0.12f}, {0.85f, 0.25f, 0.2f, 1}, 0.05f); break;
    case 3: Part(ctx, T::Rect, {0.31f, 0.6f, 0.38f, 0.05f}, {0.95f, 0.95f, 0.95f, 1}); break;
    case 4: Part(ctx, T::Rect, {0.36f, 0.29f, 0.28f, 0.1f}, face.hairColor, 0.05f); break;
    default: break;
  }
}

}  // namespace td
