/*
 * Builds each icon as a list of primitives in a unit square, x to the right and y downwards, and
 * caches the finished icon per kind. Order in a list matters: later shapes lie over earlier ones,
 * and a Cut removes only what was put down before it. GameIcon runs Shapes once for a kind, on the
 * first request, and hands out the same shared icon afterwards.
 */
#include "game/shell/game_icons.h"

#include <array>
#include <cmath>
#include <vector>

namespace td {

namespace {
using namespace icon_shapes;

std::vector<IconPrim> Shapes(IconKind kind) {
  switch (kind) {
    case IconKind::Cash:
      return {Box({0.06f, 0.24f}, {0.94f, 0.76f}, 0.08f), Box({0.14f, 0.32f}, {0.86f, 0.68f}, 0.05f, 0.72f),
              Circle({0.5f, 0.5f}, 0.14f, 1), Circle({0.5f, 0.5f}, 0.07f, 0.72f)};
    case IconKind::Gem:
      return {Poly({{0.18f, 0.36f}, {0.34f, 0.14f}, {0.66f, 0.14f}, {0.82f, 0.36f}, {0.5f, 0.88f}}, 0.78f),
              Poly({{0.18f, 0.36f}, {0.34f, 0.14f}, {0.66f, 0.14f}, {0.82f, 0.36f}}, 1),
              Poly({{0.36f, 0.36f}, {0.64f, 0.36f}, {0.5f, 0.84f}}, 0.9f)};
    case IconKind::Energy:
      return {Poly({{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.82f, 0.40f}, {0.54f, 0.40f},
                    {0.66f, 0.04f}})};
    case IconKind::Star: {
      // Ten points 36 degrees apart, starting straight up (-90 degrees), alternate between outer
      // radius 0.46 and inner radius 0.2. Point 0 lands at (0.5, 0.08) and point 5 at (0.5, 0.74).
      // The centre sits at 0.54 because the lower tips reach down less far than the top one
      // reaches up.
      std::vector<glm::vec2> pts;
      for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 ? 0.2f : 0.46f;
        pts.push_back({0.5f + r * std::cos(a), 0.54f + r * std::sin(a)});
      }
      return {Poly(pts)};
    }
    case IconKind::Lock: {
      IconPrim shackle = Ring({0.5f, 0.42f}, 0.2f, 0.09f);
      // Keeps just the upper arc. The two bars at x 0.3 and 0.7 (centre 0.5 plus or minus the
      // radius 0.2) carry it down, and the body, drawn after them, covers their ends.
      shackle.clipBelowY = 0.46f;
      return {shackle, Bar({0.3f, 0.42f}, {0.3f, 0.5f}, 0.09f), Bar({0.7f, 0.42f}, {0.7f, 0.5f}, 0.09f),
              Box({0.18f, 0.46f}, {0.82f, 0.92f}, 0.08f), Circle({0.5f, 0.64f}, 0.07f, 0.35f),
              Bar({0.5f, 0.66f}, {0.5f, 0.8f}, 0.06f, 0.35f)};
    }
    case IconKind::Gear: {
      std::vector<IconPrim> g{Circle({0.5f, 0.5f}, 0.3f)};
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.7853982f;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Teeth stand 45 degrees apart. Each starts at 0.22 from the centre, inside the disc of
        // radius 0.3, so no gap shows at its root.
        g.push_back(Bar(glm::vec2(0.5f) + d * 0.22f, glm::vec2(0.5f) + d * 0.45f, 0.14f));
      }
      // The hole comes last so that it goes through the disc; its radius of 0.12 stays clear of
      // the teeth's roots.
      g.push_back(Cut(Circle({0.5f, 0.5f}, 0.12f)));
      return g;
    }
    case IconKind::Trophy:
      return {Ring({0.5f, 0.3f}, 0.28f, 0.07f, 0.85f), Poly({{0.24f, 0.08f}, {0.76f, 0.08f}, {0.7f, 0.4f}, {0.5f, 0.56f},
                                                          {0.3f, 0.4f}}),
              Bar({0.5f, 0.5f}, {0.5f, 0.76f}, 0.1f), Box({0.28f, 0.76f}, {0.72f, 0.92f}, 0.04f)};
    case IconKind::Flag: {
      std::vector<IconPrim> f{Bar({0.16f, 0.06f}, {0.16f, 0.96f}, 0.07f)};
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
          const glm::vec2 a{0.2f + x * 0.14f, 0.1f + y * 0.12f};
          // The parity of x + y makes the chequer: cell (0, 0) gets 1, its neighbours 0.25. The
          // cells touch, filling x 0.2 to 0.9 and y 0.1 to 0.58 beside the pole.
          f.push_back(Box(a, a + glm::vec2(0.14f, 0.12f), 0.0f, (x + y) % 2 ? 0.25f : 1.0f));
        }
      return f;
    }
    case IconKind::Play: return {Poly({{0.28f, 0.14f}, {0.86f, 0.5f}, {0.28f, 0.86f}})};
    case IconKind::Back:
      return {Poly({{0.1f, 0.5f}, {0.5f, 0.14f}, {0.5f, 0.36f}, {0.9f, 0.36f}, {0.9f, 0.64f}, {0.5f, 0.64f}, {0.5f, 0.86f}})};
    case IconKind::Close: return {Bar({0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f), Bar({0.8f, 0.2f}, {0.2f, 0.8f}, 0.16f)};
    case IconKind::Check: return {Bar({0.14f, 0.52f}, {0.4f, 0.78f}, 0.15f), Bar({0.34f, 0.78f}, {0.88f, 0.22f}, 0.15f)};
    case IconKind::Plus: return {Bar({0.5f, 0.14f}, {0.5f, 0.86f}, 0.18f), Bar({0.14f, 0.5f}, {0.86f, 0.5f}, 0.18f)};
    case IconKind::Sound: {
      // Two waves (rings cut to their right half), then the speaker over the cut.
      std::vector<IconPrim> s;
      for (float r : {0.2f, 0.34f}) s.push_back(Ring({0.52f, 0.5f}, r, 0.07f));
      s.push_back(Cut(Box({0.0f, 0.0f}, {0.56f, 1.0f}, 0.0f)));
      s.push_back(Box({0.1f, 0.36f}, {0.3f, 0.64f}, 0.03f));
      s.push_back(Poly({{0.26f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.26f, 0.64f}}));
      return s;
    }
    case IconKind::Music:
      // The beam runs from x 0.37 to 0.89, the outer edges of the two stems (0.41 - 0.04 and 0.85
      // + 0.04), so its ends are flush with them.
      return {Circle({0.3f, 0.76f}, 0.14f), Circle({0.74f, 0.66f}, 0.14f), Bar({0.41f, 0.76f}, {0.41f, 0.2f}, 0.08f),
              Bar({0.85f, 0.66f}, {0.85f, 0.1f}, 0.08f), Poly({{0.37f, 0.16f}, {0.89f, 0.04f}, {0.89f, 0.2f}, {0.37f, 0.32f}})};
    case IconKind::Vibration:
      return {Box({0.32f, 0.12f}, {0.68f, 0.88f}, 0.07f), Box({0.38f, 0.2f}, {0.62f, 0.74f}, 0.02f, 0.35f),
              Bar({0.16f, 0.3f}, {0.16f, 0.7f}, 0.06f), Bar({0.84f, 0.3f}, {0.84f, 0.7f}, 0.06f),
              Bar({0.04f, 0.38f}, {0.04f, 0.62f}, 0.05f), Bar({0.96f, 0.38f}, {0.96f, 0.62f}, 0.05f)};
  }
  // Reached only by a value outside the enum; gives an icon with no shapes.
  return {};
}
}  // namespace

std::shared_ptr<const VectorIcon> GameIcon(IconKind kind) {
  // Sized by the last enumerator: Vibration is 15, so there are 16 slots. A new kind has to go
  // before Vibration, or this size must change with it, else its index falls past the end.
  static std::array<std::shared_ptr<const VectorIcon>, static_cast<size_t>(IconKind::Vibration) + 1> icons;
  auto& icon = icons[static_cast<size_t>(kind)];
  if (!icon) icon = std::make_shared<VectorIcon>(Shapes(kind));
  return icon;
}

}  // namespace td
