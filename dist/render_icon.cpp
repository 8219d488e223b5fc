// render_icon: draws the game's icon with the game's own 2D renderer and writes one PNG per size into
// DIR/SIZExSIZE/apps/tarmacdash.png, the layout of a desktop icon theme. It needs a GL context but no
// screen: the build runs it with SDL's offscreen video driver (EGL).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"

namespace td {
namespace {

glm::vec4 Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Window pixels are y down: a positive turn is clockwise on screen.
glm::mat3 Move(glm::vec2 by) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(by, 1.0f);
  return m;
}

glm::mat3 Turn(float degrees) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  glm::mat3 m(1.0f);
  m[0] = {c, s, 0};
  m[1] = {-s, c, 0};
  return m;
}

DrawCommand Shape(DrawCommand::Type type, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
  DrawCommand c;
  c.type = type;
  c.transform = Move(at);
  c.size = size;
  c.color = color;
  return c;
}

// A dark tile holding a tachometer whose needle rests in the green shift zone: the moment the game
// is about. The colours are the theme's (surfaces, green, red, amber, text).
DrawList Icon(float s) {
  DrawList list;
  list.windowSize = {s, s};
  DrawCommand tile = Shape(DrawCommand::Type::Rect, glm::vec2(0.04f * s), glm::vec2(0.92f * s), Hex(0x2A3340));
  tile.gradient = true;
  tile.colorBottom = Hex(0x0E1116);
  tile.cornerRadius = 0.2f * s;
  list.commands.push_back(tile);

  const glm::vec2 centre(0.5f * s, 0.56f * s);
  const float radius = 0.33f * s;
  const auto band = [&](float from, float to, unsigned colour) {
    DrawCommand arc = Shape(DrawCommand::Type::Arc, centre - radius, glm::vec2(2 * radius), Hex(colour));
    arc.thickness = 0.085f * s;
    arc.startAngle = from;
    arc.endAngle = to;
    list.commands.push_back(arc);
  };
  band(70, 225, 0xA8B0BC);
  band(10, 70, 0x3DDC84);
  band(-45, 10, 0xFF4D4F);

  // The needle points at 40 degrees (counter-clockwise from the right), inside the green band.
  const glm::vec2 needle(0.3f * s, 0.06f * s);
  DrawCommand hand = Shape(DrawCommand::Type::Rect, {}, needle, Hex(0xFFB020));
  hand.cornerRadius = needle.y / 2;
  hand.transform = Move(centre) * Turn(-40) * Move(glm::vec2(-needle.y / 2));
  list.commands.push_back(hand);
  const float hub = 0.13f * s;
  list.commands.push_back(Shape(DrawCommand::Type::Circle, centre - hub / 2, glm::vec2(hub), Hex(0xF2F4F7)));
  return list;
}

// The renderer draws onto an opaque back buffer, so the icon is drawn twice, over black and over
// white; how far a pixel follows the backdrop is its transparency: alpha = 1 - (white - black),
// colour = black / alpha.
std::shared_ptr<Bitmap> DrawWithAlpha(Renderer& renderer, int size) {
  renderer.SetScreenSize({size, size});
  const DrawList icon = Icon(static_cast<float>(size));
  renderer.SubmitOverlay(icon);
  renderer.Render();
  const auto overBlack = renderer.ReadScreen();
  DrawList onWhite;
  onWhite.windowSize = icon.windowSize;
  onWhite.commands.push_back(Shape(DrawCommand::Type::Rect, {}, icon.windowSize, glm::vec4(1.0f)));
  onWhite.commands.insert(onWhite.commands.end(), icon.commands.begin(), icon.commands.end());
  renderer.SubmitOverlay(onWhite);
  renderer.Render();
  const auto overWhite = renderer.ReadScreen();

  auto out = std::make_shared<Bitmap>(*overBlack);
  for (size_t i = 0; i < out->pixels.size(); i += 4) {
    int spread = 0;
    for (int c = 0; c < 3; ++c) spread += overWhite->pixels[i + c] - overBlack->pixels[i + c];
    const int alpha = std::clamp(255 - spread / 3, 0, 255);
    for (int c = 0; c < 3; ++c)
      out->pixels[i + c] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, overBlack->pixels[i + c] * 255 / alpha));
    out->pixels[i + 3] = static_cast<uint8_t>(alpha);
  }
  return out;
}

}  // namespace
}  // namespace td

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_icon DIR SIZE...\n");
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 2048) {
      std::fprintf(stderr, "render_icon: a size between 8 and 2048, not %s\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  const int largest = *std::max_element(sizes.begin(), sizes.end());
  auto window = td::Window::Create({.width = largest, .height = largest, .hidden = true, .vsync = false});
  if (!window) {
    std::fprintf(stderr, "render_icon: no GL context to draw the icon with\n");
    return 1;
  }
  // The build's output is no place for the renderer's note about drawing in software.
  td::Log::SetQuiet(true);
  td::Renderer renderer(true);
  td::Log::SetQuiet(false);
  for (int size : sizes) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    if (!td::WritePng((dir / "tarmacdash.png").string(), *td::DrawWithAlpha(renderer, size))) return 1;
  }
  return 0;
}
