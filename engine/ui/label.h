#pragma once
// A text label: font size in canvas units, regular or bold, `<b>` rich text, alignment inside the
// node's box, word wrapping at the box's width, and the number of lines the current text occupies.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_renderer.h"

namespace td {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;

  void SetText(std::string value) { text = std::move(value); }
  // Lines of the current text at the node's current width (reference units).
  int lineCount() const;
  // The size the text needs on one line per paragraph, in canvas units.
  glm::vec2 preferredSize() const;

  void Draw(DrawContext& ctx) override;

 private:
  TextStyle StyleAt(float pixelScale, float boxWidth) const;
  struct Cache {
    std::string text;
    TextStyle style;
    std::shared_ptr<const GlyphRun> glyphs;
    std::shared_ptr<Bitmap> atlas;  // the page the glyphs are on
  };
  Cache cache;
};

}  // namespace td
