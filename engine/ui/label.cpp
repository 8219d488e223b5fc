/*
 * Lays out text and draws it as glyphs from the text renderer's atlas. Draw lays out in screen
 * pixels and keeps the glyphs until the text, style or atlas changes, while lineCount and
 * preferredSize measure afresh at scale 1. StyleAt builds the style for all three.
 */
#include "engine/ui/label.h"

#include <cmath>

namespace td {

TextStyle Label::StyleAt(float pixelScale, float boxWidth) const {
  TextStyle s;
  s.pixelSize = static_cast<int>(std::lround(fontSize * pixelScale));
  s.bold = bold;
  s.richText = richText;
  // Held at 1 or more because 0 means no wrapping, which a box of zero width would otherwise ask
  // for.
  s.wrapWidth = wrap ? std::max(1.0f, boxWidth * pixelScale) : 0.0f;
  s.align = align;
  s.lineSpacing = lineSpacing;
  return s;
}

int Label::lineCount() const {
  if (text.empty()) return 0;
  const RectTransform* rt = GetComponent<RectTransform>();
  const float width = rt ? rt->rect().size.x : 0;
  return static_cast<int>(TextRenderer::Get().Layout(text, StyleAt(1, width)).lines.size());
}

glm::vec2 Label::preferredSize() const {
  TextStyle s = StyleAt(1, 0);
  // With wrap on, StyleAt turns the zero width into 1, so wrapping is switched off here.
  s.wrapWidth = 0;
  const TextLayout l = TextRenderer::Get().Layout(text, s);
  return {l.width, l.height};
}

namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  // Wrap widths under half a pixel apart count as equal, which spares a new layout for rounding
  // noise.
  return a.pixelSize == b.pixelSize && a.bold == b.bold && a.richText == b.richText &&
         std::abs(a.wrapWidth - b.wrapWidth) < 0.5f && a.align == b.align && a.lineSpacing == b.lineSpacing;
}
}  // namespace

void Label::Draw(DrawContext& ctx) {
  if (text.empty() || ctx.pixelScale <= 0) return;
  TextRenderer& tr = TextRenderer::Get();
  if (!tr.available()) return;
  const TextStyle style = StyleAt(ctx.pixelScale, ctx.rect.size.x);
  if (!cache.glyphs || cache.text != text || !SameStyle(cache.style, style) || cache.atlas != tr.glyphAtlas()) {
    cache.text = text;
    cache.style = style;
    cache.glyphs = tr.Glyphs(tr.Layout(text, style), style);
    cache.atlas = tr.glyphAtlas();
  }
  // Back from pixels to canvas units: 90 pixels at scale 1.5 are 60 units.
  const glm::vec2 size = cache.glyphs->size / ctx.pixelScale;
  UIRect box;
  box.size = size;
  const UIRect& r = ctx.rect;
  box.min.x = align == TextAlign::Left ? r.min.x : align == TextAlign::Right ? r.max().x - size.x
                                                                             : r.center().x - size.x * 0.5f;
  box.min.y = verticalAlign == VerticalAlign::Top      ? r.max().y - size.y
              : verticalAlign == VerticalAlign::Bottom ? r.min.y
                                                       : r.center().y - size.y * 0.5f;
  DrawCommand c;
  c.type = DrawCommand::Type::Image;
  c.bitmap = cache.atlas;
  c.glyphs = cache.glyphs;
  c.color = ctx.Color(color);
  DrawCommand& added = ctx.Add(std::move(c), box);
  // Unrotated text lands on whole pixels so that it stays crisp.
  glm::mat3& m = added.transform;
  // Both terms are zero without rotation; column 2 holds the translation.
  if (m[0][1] == 0 && m[1][0] == 0) {
    m[2][0] = std::round(m[2][0]);
    m[2][1] = std::round(m[2][1]);
  }
}

}  // namespace td
